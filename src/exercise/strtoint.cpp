/*
 * Reads a decimal number in one pass: two indexes trim the blanks at both ends, one sign is taken,
 * and what is left must be digits. Each failure throws with the text as typed, blanks included.
 */
#include "exercise/strtoint.h"

#include <limits>
#include <string>

namespace varlenc {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void ThrowInvalidInteger(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    std::size_t at = begin;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == end) {
        ThrowInvalidInteger(text);
    }
    // Accumulated as a negative number, whose range holds INT32_MIN.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; at < end; ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            ThrowInvalidInteger(text);
        }
        value = value * 10 - (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however many digits are
        // typed.
        if (value < Lowest) {
            ThrowInvalidInteger(text);
        }
    }
    if (!negative) {
        // "-2147483648" fits in 32 bits but "2147483648" does not; both reach Lowest here, so the
        // sign decides.
        if (value == Lowest) {
            ThrowInvalidInteger(text);
        }
        value = -value;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace varlenc
