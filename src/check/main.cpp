#include "check/checker.h"
#include "check/command.h"
#include "check/opendictionary.h"
#include "check/report.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Where the program lies, to find the words installed beside it: the running executable itself
// where the system tells it, else the path it was started by.
std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        self = std::filesystem::absolute(argv0, error);
    }
    return self.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = varlenc::CheckFailed;
    try {
        const std::filesystem::path bundled =
            varlenc::FindBundledAcceptFile(ExecutableDir(argv[0]), VARLENC_DATA_DIR);
        status = varlenc::RunCheckCommand(args, std::cout, std::cerr, bundled);
    } catch (const std::exception& error) {
        // Memory running out on a huge list, say: reported like an unreadable file, not a crash.
        // A system's message may quote a path, escaped as the report escapes names.
        std::string message = "varlenc-check: ";
        varlenc::AppendField(message, error.what());
        std::cerr << message << '\n';
    }
    std::cout.flush();
    return status;
}
