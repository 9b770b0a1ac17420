/*
 * Runs the list parsers with a callback that notes line numbers, so that entry i can be traced to
 * its line through EntryLines[i].
 */
#include "check/listlines.h"

namespace varlenc {

void ParseNounsWithLines(std::string_view bytes, TNouns& nouns, std::int32_t& nounCount,
                         std::int32_t& nonRegularCount, TListLines& lines) {
    lines = {};
    ParseNouns(bytes, nouns, nounCount, nonRegularCount,
               [&lines](std::int64_t lineNumber, bool wellFormed) {
                   // A short noun line gives no entry, so its number must stay out of EntryLines
                   // or later positions would shift.
                   if (wellFormed) {
                       lines.EntryLines.push_back(lineNumber);
                   } else {
                       lines.Skipped.push_back({lineNumber, {TFindingKind::ShortLine}, {}});
                   }
               });
}

void ParseIrregularsWithLines(std::string_view bytes, TIrregulars& irregulars, TListLines& lines) {
    lines = {};
    ParseIrregulars(bytes, irregulars, [&lines](std::int64_t lineNumber, bool wellFormed) {
        // Noted even without a separator, since such a line still becomes an entry.
        lines.EntryLines.push_back(lineNumber);
        if (!wellFormed) {
            lines.Malformed.push_back({lineNumber, {TFindingKind::NoSeparator}, {}});
        }
    });
}

} // namespace varlenc
