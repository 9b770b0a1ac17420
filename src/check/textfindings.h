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

// What is wrong with the bytes of a noun's masculine, or none. Untypable letters are left to the
// noun's own line of the report. A repeat of a noun shares its first entry's finding.
struct TNounTextFinding {
    TFinding What;
    bool Problem = false;
    bool Quote = false;
};
// `fileIsUtf8`: the whole file is valid UTF-8, so that the noun is too.
std::optional<TNounTextFinding> NounTextProblem(std::string_view masculine, bool fileIsUtf8);

// Adds the findings about the bytes of the nouns to `findings`. `firstEntries` gives for each
// noun the position of the first noun with the same masculine, whose finding a repeat shares.
void FindNounTextProblems(const std::vector<TNounEntry>& nouns, const TListLines& lines,
                          const std::vector<std::uint32_t>& firstEntries, bool fileIsUtf8,
                          std::vector<TLineFinding>& findings);

// Adds the findings about the bytes of the irregular entries to `findings`, used or not.
void FindIrregularTextProblems(const TIrregulars& irregulars, const TListLines& lines,
                               std::vector<TLineFinding>& findings);

// The noun lines whose columns went wrong: a tab in the noun's columns (columns are characters,
// an editor shows a tab wider), and a code in column 32 behind a blank column 31. Only an entry
// with a blank code or a tab in its noun may have one; `line` is its raw line.
bool MayHaveLayoutProblem(std::string_view masculine, char code);
std::optional<TLineFinding> EntryLayoutProblem(std::string_view line, std::int64_t number,
                                               std::string_view masculine, char code);
// A line skipped as too short that holds a tab is told as such, with what it seems to name.
void FindSkippedLineProblem(std::string_view line, TSkippedLine& skipped);

} // namespace varlenc
