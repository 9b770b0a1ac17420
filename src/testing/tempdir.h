#pragma once
// A temporary directory for test fixtures, removed with its content when the test ends.

#include "text/utf8text.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace varlenc::testing {

class TTempDir {
public:
    TTempDir() {
        // Two draws make a name that parallel test processes do not share.
        std::random_device seed;
        Path_ = std::filesystem::temp_directory_path() /
                ("varlenc-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(Path_);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir() {
        std::error_code ignored;
        std::filesystem::permissions(Path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Path_, ignored);
    }

    const std::filesystem::path& Path() const { return Path_; }

    // Writes `bytes` exactly as given (binary) and returns the file's path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::path file = Path_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path Path_;
};

// A noun line: the noun padded with spaces to column 30, then the code in column 31.
inline std::string NounLine(std::string_view noun, std::string_view code) {
    std::string line(noun);
    const std::size_t chars = Utf8Length(noun);
    line.append(chars < 30 ? 30 - chars : 0, ' ');
    line.append(code);
    return line;
}

} // namespace varlenc::testing
