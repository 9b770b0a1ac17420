#pragma once
// What a check of the lists takes and gives: its options, its exit statuses, and the result that
// the drill's window shows.

#include "check/finding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace varlenc {

// Exit statuses of the checker.
inline constexpr int CheckClean = 0;
inline constexpr int CheckProblems = 1;
inline constexpr int CheckFailed = 2;

// Words a teacher means to teach although the dictionary lacks them, looked for in the list
// folder when no --accept is given.
inline constexpr const char* AcceptFileName = "mots-acceptes.txt";

struct TCheckOptions {
    bool Spell = true;                // false: --no-dictionary
    std::filesystem::path Dictionary; // .aff/.dic without extension; empty: DefaultDictionary
    std::filesystem::path Accept;     // empty: DIR/mots-acceptes.txt when it exists
    // The accepted words installed with the programs, which apply beside Accept or the folder's
    // own file; empty: none.
    std::filesystem::path BundledAccept;
    // A dictionary or accepted words that cannot be read: false stops the check (the command),
    // true checks the lists without spelling and says why in TCheckResult::SpellingFailure.
    bool SpellingOptional = false;
};

// What a failed check could not read.
enum class TCheckCause { None, Lists, Dictionary };

// One thing wrong in a list, as the drill's check window shows it.
struct TCheckRecord {
    std::string File;      // the list file's name as the command prints it (DIR/substantifs.txt)
    std::int64_t Line = 0; // line number in that file, from 1
    std::string Text;      // the noun's Masculine, or the irregular entry's; empty for a line that
                           // gives no entry (a skipped line, a byte-order mark)
    std::string What;      // what is wrong: the problem column, or the finding's message
    std::string Rule;      // the rule behind the noun's replies (RuleText); empty but for nouns
    std::vector<TFinding> Findings; // What as kinds and details, for a window in its language
};

struct TCheckResult {
    int Status = CheckFailed;
    TCheckCause FailedOn = TCheckCause::None; // set when Status is CheckFailed
    // "N nouns (M not regular), K problems"; when Status is CheckFailed, the message that says
    // which file or dictionary cannot be read.
    std::string Summary;
    // When a list could not be read: which, and the system's error number.
    std::filesystem::path FailedFile;
    int FailedErrorCode = 0;
    // The summary's figures, for a window that words it in its own language.
    std::int32_t NounCount = 0;
    std::int32_t NonRegularCount = 0;
    std::int64_t ProblemCount = 0;
    bool SpellingChecked = false; // false when no dictionary was used
    // With SpellingOptional, the message of a dictionary that could not be read, and what it is
    // about; empty when the spelling was checked or not asked for.
    std::string SpellingFailure;
    TFinding SpellingFailureWhat;
    // In the order of the command's standard error: the lines that give no entry or bytes that
    // cannot be what the author typed, then each noun with a problem (one record, What = the
    // problem column), then unused irregular entries and nouns listed twice. Clean nouns give
    // none.
    std::vector<TCheckRecord> Records;
};

} // namespace varlenc
