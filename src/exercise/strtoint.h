#pragma once
// The conversion of a typed number of questions to a 32-bit integer.

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace varlenc {

// A typed number of questions that is no 32-bit integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Optional blanks around, an optional sign, decimal digits, within 32 bits; anything else
// throws EConvertError with the message "TEXT" is an invalid integer.
std::int32_t StrToInt(std::string_view text);

} // namespace varlenc
