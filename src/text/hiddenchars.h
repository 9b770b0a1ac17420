#pragma once
// Characters that a terminal or a window obeys instead of showing: control characters, the
// controls that reorder text from right to left, and the characters of no width. A noun holding
// one reads as another word, or clears the screen it is printed on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varlenc {

enum class THiddenKind : std::uint8_t {
    None,
    C0Control,   // U+0000-U+001F and U+007F
    C1Control,   // U+0080-U+009F
    BidiControl, // U+200E, U+200F, U+202A-U+202E, U+2066-U+2069
    ZeroWidth,   // U+200B-U+200D, U+2060, U+FEFF
};

struct THiddenChar {
    THiddenKind Kind = THiddenKind::None;
    std::uint32_t CodePoint = 0;
    std::size_t Bytes = 0; // of the character at the position asked
};

// The hidden character at byte `at`, if the well-formed character there is one; Kind None
// otherwise (a visible character, or bytes that are no well-formed UTF-8).
THiddenChar HiddenCharAt(std::string_view text, std::size_t at);

// Only these bytes start a hidden character: ASCII controls, and the leads C2, E2 and EF.
constexpr bool MayStartHidden(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xE2 || byte == 0xEF;
}

// Upper-case hex digits of `value`, at least `minDigits` of them.
void AppendHexDigits(std::string& out, std::uint32_t value, int minDigits);

// "U+202E": a code point as the findings name it, four hex digits at least.
void AppendCodePointName(std::string& out, std::uint32_t codePoint);

// For a window: each hidden character replaced by a mark that shows it (a control picture for
// C0 controls, "⟨U+202E⟩" for the others), so that no text is reversed or hidden. Line breaks,
// which a window's text may hold, and the other bytes are left as they are.
std::string VisibleText(std::string_view text);

} // namespace varlenc
