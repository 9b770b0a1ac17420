#include "testing/tempdir.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace varlenc::testing {

TTempDir::TTempDir() {
    // Random names rather than the process id, so that parallel test processes and the children
    // of death tests never share a folder, on any platform.
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    for (;;) {
        Path_ =
            std::filesystem::temp_directory_path() / ("varlenc-test-" + std::to_string(random()));
        if (std::filesystem::create_directories(Path_)) {
            break;
        }
    }
}

TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(Path_, ignored);
}

std::filesystem::path TTempDir::Write(const std::string& name, std::string_view bytes) const {
    // The name is UTF-8, which Windows would take for its ANSI code page.
    std::filesystem::path file = Path_ / std::u8string(name.begin(), name.end());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::filesystem::path TTempDir::CopyIn(const std::filesystem::path& file) const {
    std::filesystem::path copy = Path_ / file.filename();
    // MinGW's copy_file will not overwrite, whatever its options say.
    std::filesystem::remove(copy);
    std::filesystem::copy_file(file, copy);
    return copy;
}

} // namespace varlenc::testing
