/*
 * Turns errno values and file paths into the short texts that an EInOutError carries as its
 * what(), beside the code and the full path.
 */
#include "wordlists/ioerror.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace varlenc {

EInOutError::EInOutError(int errorCode, const std::string& message, std::filesystem::path file)
    : std::runtime_error(message), ErrorCode_(errorCode), File_(std::move(file)) {}

std::string IoErrorMessage(int errorCode) {
    switch (errorCode) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
        return "Access denied";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case ELOOP:
        // The system's "Too many levels of symbolic links" says nothing of a loop.
        return "Symbolic link loop";
    default:
        // The text is copied into the returned string at once, since a later strerror call may
        // overwrite its buffer.
        return std::strerror(errorCode);
    }
}

std::string NotRegularFileMessage(const std::filesystem::path& file) {
    // Only the last path component is shown: "/home/a/liste.txt" reads as "liste.txt".
    return "File \"" + file.filename().string() + "\" is not a regular file";
}

std::string FileTooLargeMessage(const std::filesystem::path& file) {
    // The shift gives whole MiB, 67108864 >> 20 = 64; a cap between two MiB would be shown rounded
    // down.
    return "File \"" + file.filename().string() + "\" is larger than " +
           std::to_string(MaxFileBytes >> 20) + " MiB";
}

std::string OutOfMemoryMessage(const std::filesystem::path& file) {
    return "Not enough memory to read \"" + file.filename().string() + "\"";
}

} // namespace varlenc
