#pragma once
// UTF-8 helpers on byte strings. A "character" follows the lists' own rule, which is looser than
// strict UTF-8: a lead byte without all its continuation bytes, and any byte 0xF8-0xFF, is one
// character by itself.

#include <cstddef>
#include <string_view>

namespace varlenc {

// A byte 0x80-0xBF, which continues a multi-byte character.
constexpr bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// Bytes taken by the character that starts at byte `at` (1 to 4); 0 when `at` is past the end.
std::size_t CharBytes(std::string_view text, std::size_t at);

std::size_t Utf8Length(std::string_view text);

// Byte offset just after the first `count` characters (the text's size when it has fewer).
std::size_t Utf8ByteOffset(std::string_view text, std::size_t count);

// Removes blanks and control characters from both ends (the trim set of the word lists).
std::string_view Utf8Trim(std::string_view text);

// True for a character (as `CharBytes` cuts it) that trimming removes.
bool IsTrimChar(std::string_view character);

} // namespace varlenc
