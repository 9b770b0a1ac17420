#include "wordlists/ioerror.h"

#include <cerrno>
#include <cstring>

namespace varlenc {

EInOutError::EInOutError(int errorCode, const std::string& message)
    : std::runtime_error(message), ErrorCode_(errorCode) {}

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
    default:
        return std::strerror(errorCode);
    }
}

} // namespace varlenc
