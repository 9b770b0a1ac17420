#pragma once
// The input/output error that the list readers raise, with the message a learner sees.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace varlenc {

// The largest file a reader takes: far above any real list (a million nouns take about 33 MB),
// far below what would exhaust memory.
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} << 20;

class EInOutError : public std::runtime_error {
public:
    EInOutError(int errorCode, const std::string& message, std::filesystem::path file = {});
    // The errno value behind the failure.
    int ErrorCode() const noexcept { return ErrorCode_; }
    // The file it concerns; empty when the failure came from a source that is not a file.
    const std::filesystem::path& File() const noexcept { return File_; }

private:
    int ErrorCode_;
    std::filesystem::path File_;
};

// "File not found", "Access denied", "Too many open files", "Symbolic link loop", else the
// system's own text.
std::string IoErrorMessage(int errorCode);

// For what a reader refuses before reading it, and for a read that ran out of memory; each names
// the file.
std::string NotRegularFileMessage(const std::filesystem::path& file);
std::string FileTooLargeMessage(const std::filesystem::path& file);
std::string OutOfMemoryMessage(const std::filesystem::path& file);

} // namespace varlenc
