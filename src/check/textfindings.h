#pragma once
// Findings about the bytes of the lists: lines that read by the rules but cannot be what the
// author typed (another encoding, NUL bytes, a byte-order mark, an empty or overlong noun).

#include "check/listlines.h"

#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

struct TTextFindings {
    std::vector<TSkippedLine> Nouns;
    std::vector<TSkippedLine> Irregulars;
};

// `nounBytes` and `irregularBytes` are the files' contents the lists were parsed from.
TTextFindings FindTextProblems(std::string_view nounBytes, const TNouns& nouns,
                               const TListLines& nounLines, std::string_view irregularBytes,
                               const TIrregulars& irregulars, const TListLines& irregularLines);

// Appends a field of the report so that it keeps one output line per noun and a tab inside it:
// backslash, tab and the other control characters are written as escapes.
void AppendField(std::string& out, std::string_view field);

// Appends a code letter; a byte of 0x80 or more, part of a character, shows as an escape.
void AppendCode(std::string& out, char code);

} // namespace varlenc
