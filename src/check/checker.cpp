#include "check/checker.h"

#include "check/listlines.h"
#include "check/textfindings.h"
#include "feminine/feminine.h"
#include "text/flatindex.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <charconv>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace varlenc {

namespace {

constexpr std::string_view Usage =
    "usage: varlenc-check [DIR]\n"
    "Checks DIR/substantifs.txt and DIR/irreguliers.txt (DIR defaults to the current\n"
    "directory) with the drill's own readers and rules. Prints one tab-separated line per\n"
    "noun: line, masculine, code, first reply, second reply, problem. Exit status: 0 clean,\n"
    "1 problems found, 2 a file cannot be read or the arguments are wrong.\n";

// With forward slashes on every system, so that a report reads the same wherever it was made.
std::string DisplayName(const std::filesystem::path& dir, const char* file) {
    return (dir / file).lexically_normal().generic_string();
}

void ReportLines(std::ostream& err, const std::string& name,
                 const std::vector<TSkippedLine>& findings) {
    for (const TSkippedLine& finding : findings) {
        err << name << ':' << finding.LineNumber << ": " << finding.Reason << '\n';
    }
}

} // namespace

int CheckLists(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    const std::string nounName = DisplayName(dir, NounFileName);
    const std::string irregularName = DisplayName(dir, IrregularFileName);

    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    TListLines nounLines;
    TIrregulars irregulars;
    TListLines irregularLines;
    // Each file is read once: the readers' parsers take the bytes, and the findings look at
    // how the same bytes begin.
    std::string nounBytes;
    std::string irregularBytes;
    try {
        ReadFileBytes(dir / NounFileName, nounBytes);
    } catch (const EInOutError& error) {
        err << nounName << ": " << error.what() << '\n';
        return CheckFailed;
    }
    try {
        ReadFileBytes(dir / IrregularFileName, irregularBytes);
    } catch (const EInOutError& error) {
        err << irregularName << ": " << error.what() << '\n';
        return CheckFailed;
    }
    ParseNounsWithLines(nounBytes, nouns, nounCount, nonRegularCount, nounLines);
    ParseIrregularsWithLines(irregularBytes, irregulars, irregularLines);

    const TIrregularLookup lookup(irregulars);
    std::vector<bool> used(irregulars.size());
    const auto masculineOf = [&nouns](std::size_t i) -> std::string_view {
        return nouns[i].Masculine;
    };
    TFlatIndex<decltype(masculineOf)> firstEntry(nouns.size(), masculineOf);
    std::vector<std::pair<std::size_t, std::size_t>> duplicates; // (entry, its first entry)
    std::int64_t problems = 0;
    std::string answer1;
    std::string answer2;
    // The report goes out in large blocks: a list may hold a million nouns.
    constexpr std::size_t FlushSize = 1 << 16;
    std::string report;
    report.reserve(FlushSize + 1024);
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const TNoun& noun = nouns[i];
        const std::int64_t line = nounLines.EntryLines[i];
        GetFeminine(noun, lookup, answer1, answer2);
        std::string_view problem;
        if (IsIrregularCode(noun.Code)) {
            const TIrregular* entry = lookup.Find(noun.Masculine);
            if (entry) {
                used[static_cast<std::size_t>(entry - irregulars.data())] = true;
            } else {
                problem = "missing irregular";
            }
        }
        if (problem.empty() && IsNoFeminine(answer1)) {
            problem = "no feminine";
        }
        problems += problem.empty() ? 0 : 1;

        char number[24];
        const auto written = std::to_chars(number, number + sizeof number, line);
        report.append(number, written.ptr).push_back('\t');
        AppendField(report, noun.Masculine);
        report.push_back('\t');
        AppendCode(report, noun.Code);
        report.push_back('\t');
        AppendField(report, answer1);
        report.push_back('\t');
        AppendField(report, answer2);
        report.push_back('\t');
        report.append(problem).push_back('\n');
        if (report.size() >= FlushSize) {
            out.write(report.data(), static_cast<std::streamsize>(report.size()));
            report.clear();
        }

        const std::size_t first = firstEntry.Insert(i, false);
        if (first != decltype(firstEntry)::NoPosition) {
            duplicates.emplace_back(i, first);
        }
    }

    out.write(report.data(), static_cast<std::streamsize>(report.size()));

    const TTextFindings text =
        FindTextProblems(nounBytes, nouns, nounLines, irregularBytes, irregulars, irregularLines);
    nounBytes = std::string();
    irregularBytes = std::string();
    ReportLines(err, nounName, nounLines.Skipped);
    ReportLines(err, nounName, text.Nouns);
    ReportLines(err, irregularName, irregularLines.Skipped);
    ReportLines(err, irregularName, irregularLines.Malformed);
    ReportLines(err, irregularName, text.Irregulars);
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const TIrregular& entry = irregulars[i];
        if (!used[i]) {
            err << irregularName << ':' << irregularLines.EntryLines[i] << ": \"" << entry.Masculine
                << "\" is used by no irregular noun"
                << (lookup.Find(entry.Masculine) != &entry ? " (a later line overrides it)" : "")
                << '\n';
        }
    }
    for (const auto& [entry, first] : duplicates) {
        err << nounName << ':' << nounLines.EntryLines[entry] << ": \"" << nouns[entry].Masculine
            << "\" is listed twice (first at line " << nounLines.EntryLines[first] << ")\n";
    }
    err << nounCount << " nouns (" << nonRegularCount << " not regular), " << problems
        << " problems\n";

    const bool clean = problems == 0 && nounLines.Skipped.empty() && text.Nouns.empty() &&
                       irregularLines.Skipped.empty() && irregularLines.Malformed.empty() &&
                       text.Irregulars.empty();
    return clean ? CheckClean : CheckProblems;
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path dir = ".";
    bool haveDir = false;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << Usage;
            return CheckClean;
        }
        if ((arg.size() > 1 && arg.front() == '-') || haveDir) {
            err << Usage;
            return CheckFailed;
        }
        dir = arg;
        haveDir = true;
    }
    return CheckLists(dir, out, err);
}

} // namespace varlenc
