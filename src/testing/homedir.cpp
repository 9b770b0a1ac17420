/*
 * Saves each listed environment variable, points it at a folder inside the temporary directory,
 * and puts the earlier state back on destruction.
 */
#include "testing/homedir.h"

#include <QtGlobal>

namespace varlenc::testing {

namespace {

constexpr const char* Variables[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                     "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR",
                                     "XDG_DATA_DIRS",  "XDG_CONFIG_DIRS"};

} // namespace

THomeDir::THomeDir() {
    for (const char* name : Variables) {
        // The flag tells a variable that was unset from one set to an empty value, so the
        // destructor can unset the former.
        Previous_[name] = {qEnvironmentVariableIsSet(name), qgetenv(name)};
        // HOME becomes the temporary folder itself; XDG_DATA_HOME becomes its subfolder of that
        // name.
        const std::filesystem::path folder =
            std::string(name) == "HOME" ? Dir_.Path() : Dir_.Path() / name;
        std::filesystem::create_directories(folder);
        qputenv(name, QByteArray::fromStdString(folder.string()));
    }
    // Qt wants a runtime folder that only its user can enter.
    std::filesystem::permissions(Dir_.Path() / "XDG_RUNTIME_DIR",
                                 std::filesystem::perms::owner_all);
}

THomeDir::~THomeDir() {
    for (const auto& [name, previous] : Previous_) {
        if (previous.first) {
            qputenv(name, previous.second);
        } else {
            qunsetenv(name);
        }
    }
}

} // namespace varlenc::testing
