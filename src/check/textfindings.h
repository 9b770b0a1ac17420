#pragma once
// Findings about the bytes of the lists: lines that read by the rules but cannot be what the
// author typed (another encoding, NUL bytes, a byte-order mark, an empty or overlong noun), and
// letters a learner cannot type (decomposed accents, overlong UTF-8 forms).

#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

// What makes a noun or a feminine untypable: a combining mark U+0300-U+036F (an accent typed
// apart from its letter, which the drill's byte comparison never matches with the precomposed
// letter a keyboard gives), or an overlong UTF-8 form. Empty when there is none.
std::string UntypableText(std::string_view text);

struct TLineFinding {
    std::int64_t Line = 0;
    std::string Text; // the entry's masculine, when the line gives one
    std::string What;
    bool Problem = false; // counted among the problems of the summary
};

struct TTextFindings {
    std::vector<TLineFinding> Nouns;
    std::vector<TLineFinding> Irregulars;
};

// `nounBytes` and `irregularBytes` are the files' contents the lists were parsed from. Untypable
// letters of the nouns are left to the noun's own line of the report; those of the irregular
// list are found here, used or not.
TTextFindings FindTextProblems(std::string_view nounBytes, const TNouns& nouns,
                               const TListLines& nounLines, std::string_view irregularBytes,
                               const TIrregulars& irregulars, const TListLines& irregularLines);

} // namespace varlenc
