#pragma once
// varlenc-check: tells a list author which noun would stop the drill or be judged wrongly.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace varlenc {

// Exit statuses of the checker.
inline constexpr int CheckClean = 0;
inline constexpr int CheckProblems = 1;
inline constexpr int CheckFailed = 2;

// Checks DIR/substantifs.txt against DIR/irreguliers.txt. Writes one tab-separated line per noun
// to `out` (line, Masculine, Code, Answer1, Answer2, problem) and the findings and a summary to
// `err`. Returns CheckClean, CheckProblems, or CheckFailed when a file cannot be read.
int CheckLists(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

// The command line: `varlenc-check [DIR]`, `--help`.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace varlenc
