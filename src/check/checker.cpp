#include "check/checker.h"

#include "check/dictionary.h"
#include "check/listlines.h"
#include "check/nouncheck.h"
#include "check/nounwalk.h"
#include "check/opendictionary.h"
#include "check/recordsink.h"
#include "check/report.h"
#include "check/textfindings.h"
#include "feminine/irregularlookup.h"
#include "feminine/rule.h"
#include "text/utf8checks.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <iterator>
#include <memory>
#include <string_view>

namespace varlenc {

namespace {

// With forward slashes on every system, so that a report reads the same wherever it was made.
std::string DisplayName(const std::filesystem::path& dir, const char* file) {
    return (dir / file).lexically_normal().generic_string();
}

// The list files as the findings name them.
struct TListNames {
    std::string Nouns;
    std::string Irregulars;
};

// Both lists as read, with where each entry came from and what their bytes say.
struct TLists {
    std::string Masculines; // what the nouns are views into
    std::vector<TNounEntry> Nouns;
    std::int32_t NounCount = 0;
    std::int32_t NonRegularCount = 0;
    TListLines NounLines;
    TIrregulars Irregulars;
    TListLines IrregularLines;
    TTextFindings Text;
    // For each noun, the position of the first noun with the same masculine.
    std::vector<std::uint32_t> FirstEntries;
    bool Utf8 = false; // both files are valid UTF-8 as a whole
};

// Reads both lists; false, after the sink was told which file, when one cannot be read.
bool ReadLists(const std::filesystem::path& dir, const TListNames& names, TCheckSink& sink,
               TLists& lists) {
    // Each file is read once, and walked once; the nouns are views into their packed masculines,
    // and the bytes go as soon as their list is walked.
    const auto read = [&sink, &dir](const char* file, const std::string& name, std::string& bytes) {
        try {
            ReadFileBytes(dir / file, bytes);
            return true;
        } catch (const EInOutError& error) {
            sink.Failure(TCheckCause::Lists, name + ": " + error.what(), dir / file,
                         error.ErrorCode());
            return false;
        }
    };
    TNounWalk walk;
    bool nounsAreUtf8 = false;
    {
        std::string bytes;
        if (!read(NounFileName, names.Nouns, bytes)) {
            return false;
        }
        WalkNouns(bytes, walk);
        FindFileHeadProblems(bytes, true, lists.Text.Nouns);
        nounsAreUtf8 = IsUtf8(bytes);
        PackMasculines(walk.Nouns, lists.Masculines);
    }
    lists.Nouns = std::move(walk.Nouns);
    lists.NounCount = walk.NounCount;
    lists.NonRegularCount = walk.NonRegularCount;
    lists.NounLines = std::move(walk.Lines);
    lists.Utf8 = nounsAreUtf8;
    {
        std::string bytes;
        if (!read(IrregularFileName, names.Irregulars, bytes)) {
            return false;
        }
        ParseIrregularsWithLines(bytes, lists.Irregulars, lists.IrregularLines);
        FindFileHeadProblems(bytes, false, lists.Text.Irregulars);
        lists.Utf8 = lists.Utf8 && IsUtf8(bytes);
    }
    lists.FirstEntries = FirstEntries(lists.Nouns);
    FindNounTextProblems(lists.Nouns, lists.NounLines, lists.FirstEntries, nounsAreUtf8,
                         lists.Text.Nouns);
    FindIrregularTextProblems(lists.Irregulars, lists.IrregularLines, lists.Text.Irregulars);
    // Both in line order; at the same line, the findings about the bytes come first.
    std::vector<TLineFinding>& nouns = lists.Text.Nouns;
    const auto middle = static_cast<std::ptrdiff_t>(nouns.size());
    nouns.insert(nouns.end(), std::make_move_iterator(walk.Layout.begin()),
                 std::make_move_iterator(walk.Layout.end()));
    std::inplace_merge(
        nouns.begin(), nouns.begin() + middle, nouns.end(),
        [](const TLineFinding& a, const TLineFinding& b) { return a.Line < b.Line; });
    return true;
}

// The lines the readers skipped or took out of form, and what the bytes of both lists say.
// Returns how many of them count among the problems.
std::int64_t ReportLineFindings(const TLists& lists, const TListNames& names, TCheckSink& sink) {
    std::int64_t problems = 0;
    const auto report = [&](const std::string& file, const std::vector<TSkippedLine>& lines) {
        for (const TSkippedLine& finding : lines) {
            sink.Finding(file, finding.LineNumber, finding.Text, finding.Reason);
        }
    };
    const auto reportText = [&](const std::string& file, const std::vector<TLineFinding>& lines) {
        for (const TLineFinding& finding : lines) {
            sink.Finding(file, finding.Line, finding.Quote ? finding.Text : std::string_view(),
                         finding.What);
            problems += finding.Problem ? 1 : 0;
        }
    };
    report(names.Nouns, lists.NounLines.Skipped);
    reportText(names.Nouns, lists.Text.Nouns);
    report(names.Irregulars, lists.IrregularLines.Skipped);
    report(names.Irregulars, lists.IrregularLines.Malformed);
    reportText(names.Irregulars, lists.Text.Irregulars);
    return problems;
}

// Each noun in file order, `used` marking the irregular entries the nouns take. Returns how many
// nouns have a problem.
std::int64_t CheckNouns(const TLists& lists, const TIrregularLookup& lookup,
                        TDictionary* dictionary, TCheckSink& sink, std::vector<bool>& used) {
    std::int64_t problems = 0;
    TNounCheck check;
    const TUnreadableEntries unreadable = UnreadableEntries(lists.Irregulars);
    const TIrregularLookup unreadableLookup(unreadable.Entries);
    // A list that repeats a noun with its code repeats its results: the second line derives and
    // spells it once more and keeps the results, later ones take them over.
    // By first position: unknown, clean or with a problem.
    enum class TSeen : std::uint8_t { No, Clean, Problem };
    std::vector<TSeen> repeated(lists.Nouns.size(), TSeen::No);
    std::string ruleScratch;
    TNoun noun; // the derivation's and the sinks' form of the entry, reused
    for (std::size_t i = 0; i < lists.Nouns.size(); ++i) {
        const TNounEntry& entry = lists.Nouns[i];
        const std::int64_t line = lists.NounLines.EntryLines[i];
        const std::size_t first = lists.FirstEntries[i];
        std::size_t key = TCheckSink::NoKey;
        if (first != i && lists.Nouns[first].Code == entry.Code) {
            if (repeated[first] != TSeen::No) {
                problems += repeated[first] == TSeen::Problem ? 1 : 0;
                sink.Repeat(line, first);
                continue;
            }
            key = first;
        }
        noun.Masculine.assign(entry.Masculine);
        noun.Code = entry.Code;
        CheckNoun(noun, lookup, unreadableLookup, dictionary, check);
        if (check.Entry) {
            used[static_cast<std::size_t>(check.Entry - lists.Irregulars.data())] = true;
        } else if (check.UnreadableEntry) {
            used[unreadable.Positions[static_cast<std::size_t>(check.UnreadableEntry -
                                                               unreadable.Entries.data())]] = true;
        }
        problems += check.Problems.Empty() ? 0 : 1;
        if (key != TCheckSink::NoKey) {
            repeated[key] = check.Problems.Empty() ? TSeen::Clean : TSeen::Problem;
        }
        sink.Noun(
            line, noun, check.Answer1, check.Answer2, check.Problems,
            NounRuleText(check.Rule, noun.Masculine, check.Answer1, check.Answer2, ruleScratch),
            key);
    }
    return problems;
}

void ReportUnusedIrregulars(const TLists& lists, const TIrregularLookup& lookup,
                            const std::vector<bool>& used, const std::string& irregularName,
                            TCheckSink& sink) {
    for (std::size_t i = 0; i < lists.Irregulars.size(); ++i) {
        const TIrregular& entry = lists.Irregulars[i];
        if (!used[i]) {
            const TFindingKind kind = lookup.Find(entry.Masculine) != &entry
                                          ? TFindingKind::OverriddenIrregular
                                          : TFindingKind::UnusedIrregular;
            sink.Finding(irregularName, lists.IrregularLines.EntryLines[i], entry.Masculine,
                         {kind});
        }
    }
}

void ReportRepeatedNouns(const TLists& lists, const std::string& nounName, TCheckSink& sink) {
    for (std::size_t i = 0; i < lists.Nouns.size(); ++i) {
        const std::uint32_t first = lists.FirstEntries[i];
        if (first != i) {
            sink.ListedTwice(nounName, lists.NounLines.EntryLines[i], lists.Nouns[i].Masculine,
                             lists.NounLines.EntryLines[first]);
        }
    }
}

std::string SummaryText(const TLists& lists, std::int64_t problems) {
    std::string summary;
    AppendNumber(summary, lists.NounCount);
    summary.append(lists.NounCount == 1 ? " noun (" : " nouns (");
    AppendNumber(summary, lists.NonRegularCount);
    summary.append(" not regular), ");
    AppendNumber(summary, problems);
    summary.append(problems == 1 ? " problem" : " problems");
    return summary;
}

bool HasLineFindings(const TLists& lists) {
    return !lists.NounLines.Skipped.empty() || !lists.Text.Nouns.empty() ||
           !lists.IrregularLines.Skipped.empty() || !lists.IrregularLines.Malformed.empty() ||
           !lists.Text.Irregulars.empty();
}

int RunCheck(const std::filesystem::path& dir, const TCheckOptions& options, TCheckSink& sink) {
    const TListNames names{DisplayName(dir, NounFileName), DisplayName(dir, IrregularFileName)};

    // The dictionary takes as long to open as the lists to read, and needs nothing from them.
    std::future<std::unique_ptr<TDictionary>> opening =
        std::async(std::launch::async, [&dir, &options] { return OpenDictionary(dir, options); });
    TLists lists;
    if (!ReadLists(dir, names, sink, lists)) {
        return CheckFailed;
    }
    std::unique_ptr<TDictionary> dictionary;
    try {
        dictionary = opening.get();
    } catch (const EDictionaryError& error) {
        if (!options.SpellingOptional) {
            sink.Failure(TCheckCause::Dictionary, error.what(), {}, 0);
            return CheckFailed;
        }
        sink.SpellingSkipped(error.what(), error.Finding());
    }

    if (lists.Utf8) {
        sink.ListsAreUtf8();
    }
    std::int64_t problems = ReportLineFindings(lists, names, sink);
    const TIrregularLookup lookup(lists.Irregulars);
    std::vector<bool> used(lists.Irregulars.size());
    problems += CheckNouns(lists, lookup, dictionary.get(), sink, used);
    ReportUnusedIrregulars(lists, lookup, used, names.Irregulars, sink);
    ReportRepeatedNouns(lists, names.Nouns, sink);
    sink.Summary(SummaryText(lists, problems), lists.NounCount, lists.NonRegularCount, problems);
    return problems == 0 && !HasLineFindings(lists) ? CheckClean : CheckProblems;
}

} // namespace

int CheckLists(const std::filesystem::path& dir, const TCheckOptions& options, std::ostream& out,
               std::ostream& err) {
    TTextReport report(out, err, DisplayName(dir, NounFileName));
    return RunCheck(dir, options, report);
}

int CheckLists(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    return CheckLists(dir, TCheckOptions{}, out, err);
}

int CheckListsInto(const std::filesystem::path& dir, const TCheckOptions& options,
                   TCheckSink& sink) {
    return RunCheck(dir, options, sink);
}

TCheckResult CheckFolder(const std::filesystem::path& dir) {
    return CheckFolder(dir, TCheckOptions{});
}

TCheckResult CheckFolder(const std::filesystem::path& dir, const TCheckOptions& options) {
    TCheckResult result;
    TRecordSink sink(result, DisplayName(dir, NounFileName));
    result.Status = RunCheck(dir, options, sink);
    result.SpellingChecked = result.Status != CheckFailed && result.SpellingFailure.empty() &&
                             options.Spell && HaveDictionarySupport();
    return result;
}

} // namespace varlenc
