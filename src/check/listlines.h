#pragma once
// Where each entry of a list came from, and which lines the readers skipped or took although
// they are not in the expected form: what the checker tells a list's author by line number.

#include "check/finding.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

struct TSkippedLine {
    std::int64_t LineNumber = 0;
    TFinding Reason;
    std::string Text; // what the line seems to name, told before the reason; often empty
};

// A noun of the list as the check keeps it: a view into the file's bytes, not a string a noun.
struct TNounEntry {
    std::string_view Masculine; // columns 1-30, trimmed
    char Code = '\0';
};

struct TListLines {
    std::vector<std::int64_t> EntryLines; // one per entry of the list, in its order
    std::vector<TSkippedLine> Skipped;
    std::vector<TSkippedLine> Malformed;
};

// The drill's own parsers, with the lines noted.
void ParseNounsWithLines(std::string_view bytes, TNouns& nouns, std::int32_t& nounCount,
                         std::int32_t& nonRegularCount, TListLines& lines);
void ParseIrregularsWithLines(std::string_view bytes, TIrregulars& irregulars, TListLines& lines);

} // namespace varlenc
