#pragma once
// A temporary directory for test fixtures, removed with its content when the test ends.

#include "testing/nounline.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace varlenc::testing {

class TTempDir {
public:
    TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir();

    const std::filesystem::path& Path() const { return Path_; }

    // Writes `bytes` exactly as given (binary) and returns the file's path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const;
    // Copies `file` in under its own name, over a copy already there.
    std::filesystem::path CopyIn(const std::filesystem::path& file) const;

private:
    std::filesystem::path Path_;
};

} // namespace varlenc::testing
