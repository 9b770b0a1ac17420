#pragma once
// Strict UTF-8 on byte strings, beside the lists' looser rule of utf8text.h: which sequences are
// well formed, and the forms no keyboard types (overlong forms, combining marks).

#include <cstddef>
#include <string>
#include <string_view>

namespace varlenc {

// Bytes of the well-formed UTF-8 sequence at `at` (1 for ASCII), or 0 for what is none: an
// overlong form, a surrogate, a code point above U+10FFFF, a lone or cut sequence.
std::size_t WellFormedLength(std::string_view text, std::size_t at);

// Only bytes below 0x80, which need none of the checks below.
bool IsAscii(std::string_view text);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// Byte offset of the first overlong form (a character spelt in more bytes than it needs), or
// npos.
std::size_t FindOverlong(std::string_view text);

// The first combining mark U+0300-U+036F at or after byte `from`, as its code point, or 0;
// `at` receives its byte offset.
unsigned FindCombiningMark(std::string_view text, std::size_t from, std::size_t& at);
unsigned FindCombiningMark(std::string_view text);

// Appends a byte as two upper-case hex digits, as the findings and the escapes name bytes.
void AppendHexByte(std::string& out, unsigned char byte);

} // namespace varlenc
