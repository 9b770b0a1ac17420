#pragma once
// What "Vérifier les listes…" shows: the list checker's verdict on a folder as a summary and one
// row per problem or finding. The clean nouns have no row, and a row keeps only what the window
// shows, so that a long list that repeats itself does not fill the memory.

#include "check/finding.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

enum class TListFile : std::uint8_t { Nouns, Irregulars, Other };

// substantifs.txt, irreguliers.txt, or the name the checker gave for another file.
std::string_view ListFileName(TListFile file);

// One row: the texts it shows are kept in the report, once for all the repeats of a noun.
struct TCheckRow {
    std::int64_t Line = 0;
    std::size_t Texts = 0; // where its texts start in the report
    TListFile File = TListFile::Other;
};

// A row's texts, as the window shows them.
struct TCheckRowText {
    std::string_view Noun;          // empty when the finding names none
    std::string_view Rule;          // the rule the drill would follow, for a noun's problem
    std::vector<TFinding> Findings; // what is wrong, worded in French when shown
};

// The problem column: the findings in French.
std::string ProblemText(const std::vector<TFinding>& findings);

class TCheckReport {
public:
    std::string Summary;
    bool Clean = false;

    std::size_t RowCount() const { return Rows_.size(); }
    const TCheckRow& Row(std::size_t i) const { return Rows_[i]; }
    TCheckRowText Text(const TCheckRow& row) const;

    void AddRow(TListFile file, std::int64_t line, std::string_view noun, std::string_view rule,
                const std::vector<TFinding>& findings);
    // Another line of row `i`'s noun, with the same texts.
    void RepeatRow(std::size_t i, std::int64_t line);
    // By file, the noun list first as the teacher reads it, then by line.
    void SortRows();
    void ClearRows();

private:
    std::vector<TCheckRow> Rows_;
    // Each row's noun, rule and findings, one after the other, each text after its length: a
    // list that repeats a noun a million times keeps its words once, and no row holds strings.
    std::string Texts_;
};

// What a check on a worker shares with the window: how many nouns it has checked, and whether
// the window gave it up.
struct TCheckProgress {
    std::atomic<std::int64_t> Nouns{0};
    std::atomic<bool> Abandoned{false};
};

// Thrown by a check that finds itself abandoned, at its next noun.
class ECheckAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "check abandoned"; }
};

// Runs the checker of varlenc-check on DIR/substantifs.txt and DIR/irreguliers.txt, with the
// installed accepted words and the folder's own. A dictionary or a list of accepted words that
// cannot be read leaves the spelling out, and the summary says so, instead of the whole check.
// Counts the nouns in `progress`, and throws ECheckAbandoned once it is abandoned.
TCheckReport ReportOnFolder(const std::filesystem::path& dir, TCheckProgress& progress);
TCheckReport ReportOnFolder(const std::filesystem::path& dir);

} // namespace varlenc
