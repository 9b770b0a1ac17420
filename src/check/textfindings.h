#pragma once
// Findings about the bytes of the lists: lines that read by the rules but cannot be what the
// author typed (another encoding, NUL bytes, a byte-order mark, an empty or overlong noun), and
// letters a learner cannot type (decomposed accents, overlong UTF-8 forms).

#include "check/listlines.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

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

// A byte-order mark at the start of a file's `bytes`, added to `findings`; `hasColumns` for the
// noun file, whose first line a UTF-8 mark shifts.
void FindFileHeadProblems(std::string_view bytes, bool hasColumns,
                          std::vector<TLineFinding>& findings);

// Adds the findings about the entries of both lists to `findings`, after those of the file
// heads. `firstEntries` gives for each noun the position of the first noun with the same
// masculine, whose findings a repeat shares. Untypable letters of the nouns are left to the
// noun's own line of the report; those of the irregular list are found here, used or not.
void FindTextProblems(const TNouns& nouns, const TListLines& nounLines,
                      const std::vector<std::uint32_t>& firstEntries, const TIrregulars& irregulars,
                      const TListLines& irregularLines, TTextFindings& findings);

} // namespace varlenc
