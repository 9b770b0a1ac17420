#include "check/checker.h"

#include "feminine/feminine.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <ostream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace varlenc {

namespace {

constexpr std::string_view Usage =
    "usage: varlenc-check [DIR]\n"
    "Checks DIR/substantifs.txt and DIR/irreguliers.txt (DIR defaults to the current\n"
    "directory) with the drill's own readers and rules. Prints one tab-separated line per\n"
    "noun: line, masculine, code, first reply, second reply, problem. Exit status: 0 clean,\n"
    "1 problems found, 2 a file cannot be read or the arguments are wrong.\n";

// Keeps one output line per noun and valid UTF-8 whatever bytes the list holds.
void WriteField(std::ostream& out, std::string_view field) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out << "\\\\";
        } else if (c == '\t') {
            out << "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            out << "\\x" << Hex[byte >> 4] << Hex[byte & 0xF];
        } else {
            out << c;
        }
    }
}

void WriteCode(std::ostream& out, char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x80) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        out << "\\x" << Hex[byte >> 4] << Hex[byte & 0xF];
    } else {
        WriteField(out, std::string_view(&code, 1));
    }
}

std::string DisplayName(const std::filesystem::path& dir, const char* file) {
    return (dir / file).lexically_normal().string();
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
    try {
        ReadNouns(dir / NounFileName, nouns, nounCount, nonRegularCount, &nounLines);
    } catch (const EInOutError& error) {
        err << nounName << ": " << error.what() << '\n';
        return CheckFailed;
    }
    try {
        ReadIrregulars(dir / IrregularFileName, irregulars, &irregularLines);
    } catch (const EInOutError& error) {
        err << irregularName << ": " << error.what() << '\n';
        return CheckFailed;
    }

    const TIrregularLookup lookup(irregulars);
    std::unordered_set<const TIrregular*> used;
    std::unordered_map<std::string_view, std::int64_t> firstLine;
    std::vector<std::string> duplicates;
    std::int64_t problems = 0;
    std::string answer1;
    std::string answer2;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const TNoun& noun = nouns[i];
        const std::int64_t line = nounLines.EntryLines[i];
        GetFeminine(noun, lookup, answer1, answer2);
        std::string_view problem;
        if (IsIrregularCode(noun.Code)) {
            const TIrregular* entry = lookup.Find(noun.Masculine);
            if (entry) {
                used.insert(entry);
            } else {
                problem = "missing irregular";
            }
        }
        if (problem.empty() && IsNoFeminine(answer1)) {
            problem = "no feminine";
        }
        problems += problem.empty() ? 0 : 1;

        out << line << '\t';
        WriteField(out, noun.Masculine);
        out << '\t';
        WriteCode(out, noun.Code);
        out << '\t';
        WriteField(out, answer1);
        out << '\t';
        WriteField(out, answer2);
        out << '\t' << problem << '\n';

        const auto [first, isNew] = firstLine.try_emplace(noun.Masculine, line);
        if (!isNew) {
            duplicates.push_back(nounName + ':' + std::to_string(line) + ": \"" + noun.Masculine +
                                 "\" is listed twice (first at line " +
                                 std::to_string(first->second) + ")");
        }
    }

    ReportLines(err, nounName, nounLines.Skipped);
    ReportLines(err, irregularName, irregularLines.Skipped);
    ReportLines(err, irregularName, irregularLines.Malformed);
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const TIrregular& entry = irregulars[i];
        if (used.count(&entry) == 0) {
            err << irregularName << ':' << irregularLines.EntryLines[i] << ": \"" << entry.Masculine
                << "\" is used by no irregular noun"
                << (lookup.Find(entry.Masculine) != &entry ? " (a later line overrides it)" : "")
                << '\n';
        }
    }
    for (const std::string& duplicate : duplicates) {
        err << duplicate << '\n';
    }
    err << nounCount << " nouns (" << nonRegularCount << " not regular), " << problems
        << " problems\n";

    const bool clean = problems == 0 && nounLines.Skipped.empty() &&
                       irregularLines.Skipped.empty() && irregularLines.Malformed.empty();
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
