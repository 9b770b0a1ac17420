#pragma once
// Findings about the bytes of the lists: lines that read by the rules but cannot be what the
// author typed (another encoding, NUL bytes, a byte-order mark, tabs, a code one column too far,
// an empty or overlong noun), and letters a learner cannot type (decomposed accents, overlong
// UTF-8 forms).

#include "check/finding.h"
#include "check/listlines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

// What makes a noun or a feminine untypable: combining marks U+0300-U+036F (accents typed apart
// from their letters, which the drill's byte comparison never matches with the precomposed
// letters a keyboard gives), each named once, or an overlong UTF-8 form. None when there is none.
std::optional<TFinding> FindUntypable(std::string_view text);

struct TLineFinding {
    std::int64_t Line = 0;
    std::string Text; // the entry's masculine, when the line gives one
    TFinding What;
    bool Problem = false; // counted among the problems of the summary
    bool Quote = false;   // the report names Text before What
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

// Looks again at the noun lines whose columns went wrong: a tab in the noun's columns (columns
// are characters, an editor shows a tab wider), and a code in column 32 behind a blank column
// 31. A skipped line with a tab is told as such instead of as too short, in `lines`; the others
// are added to `findings` in line order.
void FindLayoutProblems(std::string_view bytes, const TNouns& nouns, TListLines& lines,
                        std::vector<TLineFinding>& findings);

} // namespace varlenc
