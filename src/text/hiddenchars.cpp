/*
 * Finds the characters a display would obey and rewrites them as visible marks. HiddenCharAt rules
 * out most bytes by their value alone, has WellFormedLength measure the character, then decodes
 * and classifies it. VisibleText walks the text with it, copying the stretches between hidden
 * characters unchanged.
 */
#include "text/hiddenchars.h"

#include "text/utf8checks.h"

#include <algorithm>

namespace varlenc {

namespace {

THiddenKind KindOf(std::uint32_t cp) {
    if (cp < 0x20 || cp == 0x7F) {
        return THiddenKind::C0Control;
    }
    if (cp >= 0x80 && cp <= 0x9F) {
        return THiddenKind::C1Control;
    }
    if (cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
        (cp >= 0x2066 && cp <= 0x2069)) {
        return THiddenKind::BidiControl;
    }
    if ((cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF) {
        return THiddenKind::ZeroWidth;
    }
    return THiddenKind::None;
}

// Checks nothing itself, so `bytes` must be the nonzero length WellFormedLength gave. E2 80 AE
// gives 2 << 12 | 0 << 6 | 2E, which is U+202E.
std::uint32_t Decode(std::string_view text, std::size_t at, std::size_t bytes) {
    // The mask undoes the sign extension of a byte above 7F where char is signed.
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(text[at + k]) & 0xFFU; };
    switch (bytes) {
    case 1:
        return b(0);
    case 2:
        return ((b(0) & 0x1FU) << 6) | (b(1) & 0x3FU);
    case 3:
        return ((b(0) & 0x0FU) << 12) | ((b(1) & 0x3FU) << 6) | (b(2) & 0x3FU);
    default:
        return ((b(0) & 0x07U) << 18) | ((b(1) & 0x3FU) << 12) | ((b(2) & 0x3FU) << 6) |
               (b(3) & 0x3FU);
    }
}

// The three-byte form holds for U+0800 to U+FFFF only; U+241B becomes E2 90 9B.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    // Only the marks of VisibleText go through here, all in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

} // namespace

THiddenChar HiddenCharAt(std::string_view text, std::size_t at) {
    // `at` must lie inside the text. A character added to KindOf needs its lead byte in
    // MayStartHidden too, or it is turned away here.
    if (!MayStartHidden(static_cast<unsigned char>(text[at]))) {
        return {};
    }
    const std::size_t bytes = WellFormedLength(text, at);
    if (bytes == 0) {
        return {};
    }
    const std::uint32_t cp = Decode(text, at, bytes);
    const THiddenKind kind = KindOf(cp);
    return kind == THiddenKind::None ? THiddenChar{} : THiddenChar{kind, cp, bytes};
}

void AppendHexDigits(std::string& out, std::uint32_t value, int minDigits) {
    constexpr char Hex[] = "0123456789ABCDEF";
    int digits = 1;
    // Stopping at 8 digits keeps the shift below 32, beyond which it is undefined for a 32-bit
    // value. For 9B this counts 2 digits, and a minimum of 4 then gives "009B".
    while (digits < 8 && (value >> (4 * digits)) != 0) {
        ++digits;
    }
    for (int k = std::max(digits, minDigits) - 1; k >= 0; --k) {
        out.push_back(Hex[(value >> (4 * k)) & 0xFU]);
    }
}

void AppendCodePointName(std::string& out, std::uint32_t codePoint) {
    out.append("U+");
    AppendHexDigits(out, codePoint, 4);
}

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Start of the stretch not yet copied to `out`.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const THiddenChar hidden = HiddenCharAt(text, i);
        if (hidden.Kind == THiddenKind::None || text[i] == '\n') {
            // One byte is enough even inside a longer character: continuation bytes, 80 to BF,
            // never pass MayStartHidden.
            ++i;
            continue;
        }
        out.append(text.substr(run, i - run));
        if (hidden.Kind == THiddenKind::C0Control) {
            // The Control Pictures block: U+2400 + the code, U+2421 for DEL.
            AppendUtf8(out, hidden.CodePoint == 0x7F ? 0x2421 : 0x2400 + hidden.CodePoint);
        } else {
            out.append("\u27E8");
            AppendCodePointName(out, hidden.CodePoint);
            out.append("\u27E9");
        }
        i += hidden.Bytes;
        run = i;
    }
    out.append(text.substr(run));
    return out;
}

} // namespace varlenc
