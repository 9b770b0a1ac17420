#include "text/utf8text.h"

#include <cstdint>
#include <cstring>

namespace varlenc {

namespace {

bool IsTrimCodePoint(std::uint32_t cp) {
    return cp <= 0x20 || (cp >= 0x7F && cp <= 0xA0) || cp == 0x2007 || cp == 0x200E ||
           cp == 0x200F || cp == 0xFEFF;
}

constexpr std::uint32_t NotACodePoint = 0xFFFFFFFFU;

// The code point of a character cut by CharBytes, or NotACodePoint for what is no well-formed
// sequence: a lone byte 0x80-0xFF, and an overlong form (C0 A0 spells U+0020 in two bytes),
// which trimming must not take for the blank it imitates.
std::uint32_t CodePoint(std::string_view ch) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
    std::uint32_t cp = NotACodePoint;
    std::uint32_t shortest = 0;
    switch (ch.size()) {
    case 1:
        return b(0) < 0x80 ? b(0) : NotACodePoint;
    case 2:
        cp = ((b(0) & 0x1FU) << 6) | (b(1) & 0x3FU);
        shortest = 0x80;
        break;
    case 3:
        cp = ((b(0) & 0x0FU) << 12) | ((b(1) & 0x3FU) << 6) | (b(2) & 0x3FU);
        shortest = 0x800;
        break;
    case 4:
        cp = ((b(0) & 0x07U) << 18) | ((b(1) & 0x3FU) << 12) | ((b(2) & 0x3FU) << 6) |
             (b(3) & 0x3FU);
        shortest = 0x10000;
        break;
    default:
        return NotACodePoint;
    }
    return cp < shortest ? NotACodePoint : cp;
}

} // namespace

std::size_t CharBytes(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t want = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
        want = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        want = 2;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        want = 3;
    }
    if (want == 0 || text.size() - at - 1 < want) {
        return 1;
    }
    for (std::size_t i = 1; i <= want; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 1;
        }
    }
    return want + 1;
}

std::size_t Utf8ByteOffset(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    while (count > 0 && at < text.size()) {
        // Eight ASCII bytes are eight characters.
        if (count >= 8 && text.size() - at >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                at += 8;
                count -= 8;
                continue;
            }
        }
        --count;
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ++at;
        } else if (byte >= 0xC0 && byte <= 0xDF && at + 1 < text.size() &&
                   IsContinuation(static_cast<unsigned char>(text[at + 1]))) {
            at += 2; // the accented letters of French
        } else {
            at += CharBytes(text, at);
        }
    }
    return at;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); at += CharBytes(text, at)) {
        ++length;
    }
    return length;
}

bool IsTrimChar(std::string_view character) {
    return IsTrimCodePoint(CodePoint(character));
}

std::string_view Utf8Trim(std::string_view text) {
    // ASCII blanks (the padding of every noun line) are tested without decoding.
    const auto isAsciiTrim = [](unsigned char byte) { return byte <= 0x20 || byte == 0x7F; };
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto byte = static_cast<unsigned char>(text[begin]);
        if (byte < 0x80) {
            if (!isAsciiTrim(byte)) {
                break;
            }
            ++begin;
            continue;
        }
        const std::size_t n = CharBytes(text, begin);
        if (!IsTrimChar(text.substr(begin, n))) {
            break;
        }
        begin += n;
    }
    // From the end: a byte below 0x80 is always a character of its own, and a lead byte is never
    // swallowed by the character before it, so the last character can be recognised backwards.
    std::size_t end = text.size();
    // Runs of padding spaces go eight at a time.
    constexpr std::uint64_t EightSpaces = 0x2020202020202020ULL;
    while (end - begin >= sizeof EightSpaces) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
        if (word != EightSpaces) {
            break;
        }
        end -= sizeof word;
    }
    while (end > begin) {
        const auto last = static_cast<unsigned char>(text[end - 1]);
        if (last < 0x80) {
            if (!isAsciiTrim(last)) {
                break;
            }
            --end;
            continue;
        }
        std::size_t n = 1;
        if (IsContinuation(last)) {
            std::size_t lead = end - 1;
            while (lead > begin && end - lead < 4 &&
                   IsContinuation(static_cast<unsigned char>(text[lead]))) {
                --lead;
            }
            if (CharBytes(text, lead) == end - lead) {
                n = end - lead;
            }
        }
        if (!IsTrimChar(text.substr(end - n, n))) {
            break;
        }
        end -= n;
    }
    return text.substr(begin, end - begin);
}

} // namespace varlenc
