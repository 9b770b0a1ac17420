/*
 * Tests byte strings against strict UTF-8 and searches them for overlong forms and combining
 * marks. IsUtf8 walks a text by the lengths WellFormedLength returns and stops at the first 0.
 * FindOverlong steps by CharBytes instead, whose looser cut keeps an overlong form in one piece,
 * so it can be recognised. The functions share no state.
 */
#include "text/utf8checks.h"

#include "text/utf8text.h"

#include <cstdint>
#include <cstring>

namespace varlenc {

// `at` must be below the text's size: the lead byte is read unchecked, and the count of bytes left
// would wrap.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t more = 0;
    // The range of the second byte narrows for the leads that could start an overlong form, a
    // surrogate or a code point above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out, as they could spell nothing above U+007F.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        // ED A0 80 would be U+D800, the first surrogate.
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // F4 90 80 80 would be U+110000.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at - 1 < more) {
        return 0;
    }
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return more + 1;
}

bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    for (; text.size() - i >= 8; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        // The mask takes the top bit of each byte, so the machine's byte order does not matter.
        if ((word & 0x8080808080808080ULL) != 0) {
            return false;
        }
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Eight ASCII bytes at a time: most of a list is its padding.
        if (text.size() - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t length = WellFormedLength(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::size_t FindOverlong(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharBytes(text, at)) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Passing over one-byte characters also keeps the read of the second byte inside the text.
        if (lead < 0xC0 || CharBytes(text, at) == 1) {
            continue;
        }
        const auto next = static_cast<unsigned char>(text[at + 1]);
        // E0 9F BF would spell U+07FF, which fits in two bytes.
        if (lead == 0xC0 || lead == 0xC1 || (lead == 0xE0 && next < 0xA0) ||
            (lead == 0xF0 && next < 0x90)) {
            return at;
        }
    }
    return std::string_view::npos;
}

unsigned FindCombiningMark(std::string_view text, std::size_t from, std::size_t& at) {
    // U+0300-U+036F is CC 80 - CD AF.
    for (at = from; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((lead == 0xCC || lead == 0xCD) && IsContinuation(next) &&
            (lead == 0xCC || next <= 0xAF)) {
            // CC 81 gives 0x0C << 6 | 0x01, which is 0x301.
            return ((lead & 0x1FU) << 6) | (next & 0x3FU);
        }
    }
    // Without a mark the loop can stop one byte short of the end.
    at = text.size();
    return 0;
}

unsigned FindCombiningMark(std::string_view text) {
    std::size_t at = 0;
    return FindCombiningMark(text, 0, at);
}

void AppendHexByte(std::string& out, unsigned char byte) {
    constexpr char Hex[] = "0123456789ABCDEF";
    out.push_back(Hex[byte >> 4]);
    out.push_back(Hex[byte & 0xF]);
}

} // namespace varlenc
