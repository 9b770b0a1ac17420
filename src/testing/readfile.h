#pragma once
// A whole file as bytes, for comparing what the tests wrote or what a run left behind.

#include <filesystem>
#include <string>

namespace varlenc::testing {

// The file's bytes as stored; throws std::runtime_error naming the file when it cannot be opened,
// so that a missing fixture fails the test instead of reading as an empty list.
std::string ReadFile(const std::filesystem::path& file);

} // namespace varlenc::testing
