#pragma once
// varlenc-check: tells a list author which noun the drill would leave out, judge wrongly, or teach
// a word that is not French, and why each reply is what it is.

#include "check/checkresult.h"

#include <filesystem>
#include <iosfwd>

namespace varlenc {
class TCheckSink;
}

namespace varlenc {

// Checks DIR/substantifs.txt against DIR/irreguliers.txt. Writes one tab-separated line per noun
// to `out` (line, Masculine, Code, Answer1, Answer2, problem, rule) and the findings and a
// summary to `err`, both as they go. Returns CheckClean, CheckProblems, or CheckFailed when a
// file or the dictionary cannot be read.
int CheckLists(const std::filesystem::path& dir, const TCheckOptions& options, std::ostream& out,
               std::ostream& err);
int CheckLists(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

// The command's check of DIR with its default options (the installed dictionary and
// DIR/mots-acceptes.txt when present), returned whole instead of printed. The records hold only
// what is wrong, so they stay small even for a long list that is mostly clean.
TCheckResult CheckFolder(const std::filesystem::path& dir);
// The same check told to `sink` as it goes, for a window that keeps what it shows in its own
// form; returns the exit status.
int CheckListsInto(const std::filesystem::path& dir, const TCheckOptions& options,
                   TCheckSink& sink);
TCheckResult CheckFolder(const std::filesystem::path& dir, const TCheckOptions& options);

} // namespace varlenc
