#pragma once
// What "Vérifier les listes…" shows: the list checker's verdict on a folder as a summary and one
// row per problem or finding. The clean nouns have no row.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varlenc {

struct TCheckRow {
    std::string File; // substantifs.txt or irreguliers.txt
    std::int64_t Line = 0;
    std::string Noun;    // empty when the finding names none
    std::string Problem; // in French, as the checker's wording table gives it
    std::string Rule;    // the rule the drill would follow for the noun, for a noun's problem
};

struct TCheckReport {
    std::string Summary;
    bool Clean = false;
    std::vector<TCheckRow> Rows; // by file, then by line
};

// Runs the checker of varlenc-check on DIR/substantifs.txt and DIR/irreguliers.txt, with the
// installed accepted words and the folder's own. A dictionary or a list of accepted words that
// cannot be read leaves the spelling out, and the summary says so, instead of the whole check.
TCheckReport ReportOnFolder(const std::filesystem::path& dir);

} // namespace varlenc
