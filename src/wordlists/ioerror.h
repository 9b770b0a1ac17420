#pragma once
// The input/output error that the list readers raise, with the message a learner sees.

#include <stdexcept>
#include <string>

namespace varlenc {

class EInOutError : public std::runtime_error {
public:
    EInOutError(int errorCode, const std::string& message);
    // The errno value behind the failure.
    int ErrorCode() const noexcept { return ErrorCode_; }

private:
    int ErrorCode_;
};

// "File not found", "Access denied", "Too many open files", else the system's own text.
std::string IoErrorMessage(int errorCode);

} // namespace varlenc
