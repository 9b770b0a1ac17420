#pragma once
// Findings about the bytes of the lists: lines that read by the rules but cannot be what the
// author typed (another encoding, NUL bytes, a byte-order mark, an empty or overlong noun).

#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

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

} // namespace varlenc
