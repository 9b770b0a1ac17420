#include "check/checker.h"

#include "check/dictionary.h"
#include "check/listlines.h"
#include "check/textfindings.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"
#include "text/flatindex.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <ostream>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace varlenc {

namespace {

constexpr std::string_view Usage =
    "usage: varlenc-check [DIR]\n"
    "       varlenc-check [--dictionary PATH | --no-dictionary] [--accept FILE] [DIR]\n"
    "Checks DIR/substantifs.txt and DIR/irreguliers.txt (DIR defaults to the current\n"
    "directory) with the drill's own readers and rules, and spells every accepted reply\n"
    "against a French dictionary. Prints one tab-separated line per noun: line, masculine,\n"
    "code, first reply, second reply, problem, rule.\n"
    "  --dictionary PATH  the Hunspell dictionary PATH.aff/PATH.dic (default\n"
    "                     /usr/share/hunspell/fr_FR)\n"
    "  --no-dictionary    checks no spelling\n"
    "  --accept FILE      words to accept although the dictionary lacks them, one a line,\n"
    "                     '#' for comments (default DIR/mots-acceptes.txt when present)\n"
    "Exit status: 0 clean, 1 problems found, 2 a file or the dictionary cannot be read or\n"
    "the arguments are wrong.\n";

// With forward slashes on every system, so that a report reads the same wherever it was made.
std::string DisplayName(const std::filesystem::path& dir, const char* file) {
    return (dir / file).lexically_normal().generic_string();
}

// What is wrong with one noun, in the order of its problem column.
struct TNounProblems {
    std::string_view Derivation;       // "missing irregular", "no feminine"
    std::string Untypable;             // a decomposed letter or an overlong form
    bool UntypableInMasculine = false; // else it came with the irregular entry's feminine
    std::vector<std::string_view> Unknown;

    bool Empty() const { return Derivation.empty() && Untypable.empty() && Unknown.empty(); }
    void Clear() {
        Derivation = {};
        Untypable.clear();
        UntypableInMasculine = false;
        Unknown.clear();
    }
};

constexpr std::string_view UnknownWordPrefix = "unknown word: ";

void AppendUnknown(std::string& out, const std::vector<std::string_view>& words) {
    out.append(UnknownWordPrefix);
    for (std::size_t i = 0; i < words.size(); ++i) {
        out.append(i == 0 ? "" : ", ").append(words[i]);
    }
}

// The problem column: each problem, "; " between them.
void AppendProblems(std::string& out, const TNounProblems& problems) {
    const std::size_t start = out.size();
    const auto separate = [&] {
        if (out.size() > start) {
            out.append("; ");
        }
    };
    out.append(problems.Derivation);
    if (!problems.Untypable.empty()) {
        separate();
        out.append(problems.Untypable);
    }
    if (!problems.Unknown.empty()) {
        separate();
        AppendUnknown(out, problems.Unknown);
    }
}

// Where the check's results go: the command prints them as they come, the drill's window keeps
// what is wrong.
class TCheckSink {
public:
    // Marks a noun whose results a later repeat of it takes over.
    static constexpr std::size_t NoKey = static_cast<std::size_t>(-1);

    TCheckSink() = default;
    TCheckSink(const TCheckSink&) = delete;
    TCheckSink& operator=(const TCheckSink&) = delete;
    virtual ~TCheckSink() = default;
    // Every noun in file order; `problems` is empty for a clean noun. Unless `key` is NoKey,
    // Repeat(line, key) later gives another line of the same noun the same results.
    virtual void Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
                      std::string_view answer2, const TNounProblems& problems,
                      std::string_view rule, std::size_t key) = 0;
    virtual void Repeat(std::int64_t line, std::size_t key) = 0;
    // A finding about a line; `quoted` is the entry's masculine, told in quotes before `what`.
    virtual void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                         std::string_view what) = 0;
    virtual void Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                         std::int64_t problems) = 0;
    virtual void Failure(std::string_view message) = 0;
};

// Writes to a stream in large blocks: a list of a million nouns gives as many report lines, and
// as many findings when it repeats itself.
class TBlockWriter {
public:
    explicit TBlockWriter(std::ostream& out) : Out_(out) { Buffer_.reserve(FlushSize + 1024); }
    TBlockWriter(const TBlockWriter&) = delete;
    TBlockWriter& operator=(const TBlockWriter&) = delete;
    ~TBlockWriter() { Flush(); }

    std::string& Buffer() { return Buffer_; }
    void Written() {
        if (Buffer_.size() >= FlushSize) {
            Flush();
        }
    }
    void Flush() {
        Out_.write(Buffer_.data(), static_cast<std::streamsize>(Buffer_.size()));
        Out_.flush();
        Buffer_.clear();
    }

private:
    static constexpr std::size_t FlushSize = std::size_t{1} << 16;
    std::ostream& Out_;
    std::string Buffer_;
};

void AppendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, written.ptr);
}

class TPrintSink final : public TCheckSink {
public:
    TPrintSink(std::ostream& out, std::ostream& err, std::string nounName)
        : Out_(out), Err_(err), NounName_(std::move(nounName)) {}

    void Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
              std::string_view answer2, const TNounProblems& problems, std::string_view rule,
              std::size_t key) override {
        // What follows the line number, in the report and in each line of standard error.
        TTails& tails = key == NoKey ? Scratch_ : Repeats_[key];
        tails.Out.clear();
        tails.Err.clear();
        std::string& out = tails.Out;
        out.push_back('\t');
        AppendField(out, noun.Masculine);
        out.push_back('\t');
        AppendCode(out, noun.Code);
        out.push_back('\t');
        AppendField(out, answer1);
        out.push_back('\t');
        AppendField(out, answer2);
        out.push_back('\t');
        if (!problems.Empty()) {
            Column_.clear();
            AppendProblems(Column_, problems);
            AppendField(out, Column_);
        }
        out.push_back('\t');
        out.append(rule).push_back('\n');

        // The problems a teacher must see at once go to standard error as well; the others
        // stop the drill and were always in the report alone.
        if (problems.UntypableInMasculine) {
            AppendNounFinding(tails.Err, noun, problems.Untypable);
        }
        if (!problems.Unknown.empty()) {
            Column_.clear();
            AppendUnknown(Column_, problems.Unknown);
            AppendNounFinding(tails.Err, noun, Column_);
        }
        Write(line, tails);
    }

    void Repeat(std::int64_t line, std::size_t key) override { Write(line, Repeats_.at(key)); }

    void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                 std::string_view what) override {
        std::string& err = Err_.Buffer();
        err.append(file).push_back(':');
        AppendNumber(err, line);
        err.append(": ");
        if (!quoted.empty()) {
            err.push_back('"');
            AppendField(err, quoted);
            err.append("\" ");
        }
        AppendField(err, what);
        err.push_back('\n');
        Err_.Written();
    }

    void Summary(std::string_view summary, std::int32_t /*nouns*/, std::int32_t /*nonRegular*/,
                 std::int64_t /*problems*/) override {
        Out_.Flush();
        Err_.Buffer().append(summary).push_back('\n');
        Err_.Flush();
    }

    void Failure(std::string_view message) override {
        Out_.Flush();
        Err_.Buffer().append(message).push_back('\n');
        Err_.Flush();
    }

private:
    struct TTails {
        std::string Out;
        std::string Err; // each finding's line after its number, '\n' included
    };

    static void AppendNounFinding(std::string& err, const TNoun& noun, std::string_view what) {
        err.append(": \"");
        AppendField(err, noun.Masculine);
        err.append("\": ");
        AppendField(err, what);
        err.push_back('\n');
    }

    void Write(std::int64_t line, const TTails& tails) {
        std::string& out = Out_.Buffer();
        AppendNumber(out, line);
        out.append(tails.Out);
        Out_.Written();
        for (std::string_view rest = tails.Err; !rest.empty();) {
            const std::size_t end = rest.find('\n') + 1;
            std::string& err = Err_.Buffer();
            err.append(NounName_).push_back(':');
            AppendNumber(err, line);
            err.append(rest.substr(0, end));
            rest.remove_prefix(end);
            Err_.Written();
        }
    }

    TBlockWriter Out_;
    TBlockWriter Err_;
    std::string NounName_;
    std::string Column_;
    TTails Scratch_;
    std::unordered_map<std::size_t, TTails> Repeats_;
};

class TRecordSink final : public TCheckSink {
public:
    explicit TRecordSink(TCheckResult& result, std::string nounName)
        : Result_(result), NounName_(std::move(nounName)) {}

    void Noun(std::int64_t line, const TNoun& noun, std::string_view /*answer1*/,
              std::string_view /*answer2*/, const TNounProblems& problems, std::string_view rule,
              std::size_t key) override {
        if (problems.Empty()) {
            return;
        }
        TCheckRecord& record = Result_.Records.emplace_back();
        record.File = NounName_;
        record.Line = line;
        record.Text = noun.Masculine;
        AppendProblems(record.What, problems);
        record.Rule = rule;
        if (key != NoKey) {
            Repeats_.emplace(key, record);
        }
    }

    void Repeat(std::int64_t line, std::size_t key) override {
        if (const auto found = Repeats_.find(key); found != Repeats_.end()) {
            Result_.Records.push_back(found->second);
            Result_.Records.back().Line = line;
        }
    }

    void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                 std::string_view what) override {
        Result_.Records.push_back({file, line, std::string(quoted), std::string(what), {}});
    }

    void Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                 std::int64_t problems) override {
        Result_.Summary = summary;
        Result_.NounCount = nouns;
        Result_.NonRegularCount = nonRegular;
        Result_.ProblemCount = problems;
    }
    void Failure(std::string_view message) override { Result_.Summary = message; }

private:
    TCheckResult& Result_;
    std::string NounName_;
    std::unordered_map<std::size_t, TCheckRecord> Repeats_;
};

// The words of a reply that the dictionary spells: all but its article, and but the "femme" of
// "une femme X". A compound with a hyphen or an apostrophe stays one word, as Hunspell takes it.
template <typename OnWord>
void ForEachSpelledWord(std::string_view reply, bool womanPattern, OnWord&& onWord) {
    std::size_t index = 0;
    while (!reply.empty()) {
        const std::size_t space = reply.find(' ');
        const std::string_view word = reply.substr(0, space);
        reply = space == std::string_view::npos ? std::string_view() : reply.substr(space + 1);
        if (word.empty()) {
            continue;
        }
        const bool article = index == 0 && (word == "un" || word == "une");
        const bool woman = index == 1 && womanPattern && word == "femme";
        if (!article && !woman) {
            onWord(word);
        }
        ++index;
    }
}

// For each noun, the position of the first noun of the list with the same masculine (its own
// when it is the first): a list that repeats its nouns is then checked once per distinct noun.
std::vector<std::uint32_t> FirstEntries(const TNouns& nouns) {
    const auto masculineOf = [&nouns](std::size_t i) -> std::string_view {
        return nouns[i].Masculine;
    };
    TFlatIndex<decltype(masculineOf)> index(nouns.size(), masculineOf);
    std::vector<std::uint32_t> firstEntries(nouns.size());
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const std::size_t first = index.Insert(i, false);
        firstEntries[i] =
            static_cast<std::uint32_t>(first == decltype(index)::NoPosition ? i : first);
    }
    return firstEntries;
}

// Opens the dictionary and the accepted words the options name; nullptr when no spelling is
// checked. Throws EDictionaryError with the message for the teacher.
std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dir,
                                            const TCheckOptions& options) {
    if (!options.Spell || !HaveDictionarySupport()) {
        return nullptr;
    }
    const std::filesystem::path base =
        options.Dictionary.empty() ? std::filesystem::path(DefaultDictionary) : options.Dictionary;
    std::unique_ptr<TDictionary> dictionary;
    try {
        dictionary = std::make_unique<TDictionary>(base);
    } catch (const EDictionaryError& error) {
        throw EDictionaryError(std::string("varlenc-check: ") + error.what() +
                               ": install the Debian package " + DictionaryPackage +
                               ", name another dictionary with --dictionary PATH, or check "
                               "without spelling with --no-dictionary");
    }
    std::filesystem::path accept = options.Accept;
    if (accept.empty()) {
        std::error_code ignored;
        if (std::filesystem::exists(dir / AcceptFileName, ignored)) {
            accept = dir / AcceptFileName;
        }
    }
    if (!accept.empty()) {
        try {
            dictionary->Accept(accept);
        } catch (const EDictionaryError& error) {
            throw EDictionaryError(std::string("varlenc-check: ") + error.what() +
                                   " (the words to accept)");
        }
    }
    return dictionary;
}

int RunCheck(const std::filesystem::path& dir, const TCheckOptions& options, TCheckSink& sink) {
    const std::string nounName = DisplayName(dir, NounFileName);
    const std::string irregularName = DisplayName(dir, IrregularFileName);

    // The dictionary takes as long to open as the lists to read, and needs nothing from them.
    std::future<std::unique_ptr<TDictionary>> opening =
        std::async(std::launch::async, [&dir, &options] { return OpenDictionary(dir, options); });

    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    TListLines nounLines;
    TIrregulars irregulars;
    TListLines irregularLines;
    TTextFindings text;
    // Each file is read once: its parser takes the bytes, and the findings look at how the same
    // bytes begin. The bytes go as soon as their list is parsed.
    const auto read = [&sink, &dir](const char* file, const std::string& name, std::string& bytes) {
        try {
            ReadFileBytes(dir / file, bytes);
            return true;
        } catch (const EInOutError& error) {
            sink.Failure(name + ": " + error.what());
            return false;
        }
    };
    {
        std::string bytes;
        if (!read(NounFileName, nounName, bytes)) {
            return CheckFailed;
        }
        ParseNounsWithLines(bytes, nouns, nounCount, nonRegularCount, nounLines);
        FindFileHeadProblems(bytes, true, text.Nouns);
    }
    {
        std::string bytes;
        if (!read(IrregularFileName, irregularName, bytes)) {
            return CheckFailed;
        }
        ParseIrregularsWithLines(bytes, irregulars, irregularLines);
        FindFileHeadProblems(bytes, false, text.Irregulars);
    }
    const std::vector<std::uint32_t> firstEntries = FirstEntries(nouns);
    FindTextProblems(nouns, nounLines, firstEntries, irregulars, irregularLines, text);
    std::unique_ptr<TDictionary> dictionary;
    try {
        dictionary = opening.get();
    } catch (const EDictionaryError& error) {
        sink.Failure(error.what());
        return CheckFailed;
    }

    std::int64_t problems = 0;
    const auto report = [&](const std::string& file, const auto& lines) {
        for (const auto& finding : lines) {
            sink.Finding(file, finding.LineNumber, {}, finding.Reason);
        }
    };
    const auto reportText = [&](const std::string& file, const std::vector<TLineFinding>& lines) {
        for (const TLineFinding& finding : lines) {
            sink.Finding(file, finding.Line, {}, finding.What);
            problems += finding.Problem ? 1 : 0;
        }
    };
    report(nounName, nounLines.Skipped);
    reportText(nounName, text.Nouns);
    report(irregularName, irregularLines.Skipped);
    report(irregularName, irregularLines.Malformed);
    reportText(irregularName, text.Irregulars);

    const TIrregularLookup lookup(irregulars);
    std::vector<bool> used(irregulars.size());
    // (entry, its first entry)
    std::vector<std::pair<std::uint32_t, std::uint32_t>> duplicates;
    std::string answer1;
    std::string answer2;
    TNounProblems found;
    // A list that repeats a noun with its code repeats its results: the second line derives and
    // spells it once more and keeps the results, later ones take them over.
    std::unordered_map<std::size_t, bool> repeatedHasProblem;
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const TNoun& noun = nouns[i];
        const std::int64_t line = nounLines.EntryLines[i];
        const std::size_t first = firstEntries[i];
        std::size_t key = TCheckSink::NoKey;
        if (first != i) {
            duplicates.emplace_back(static_cast<std::uint32_t>(i),
                                    static_cast<std::uint32_t>(first));
            if (nouns[first].Code == noun.Code) {
                if (const auto seen = repeatedHasProblem.find(first);
                    seen != repeatedHasProblem.end()) {
                    problems += seen->second ? 1 : 0;
                    sink.Repeat(line, first);
                    continue;
                }
                key = first;
            }
        }
        GetFeminine(noun, lookup, answer1, answer2);
        found.Clear();
        if (IsIrregularCode(noun.Code)) {
            const TIrregular* entry = lookup.Find(noun.Masculine);
            if (entry) {
                used[static_cast<std::size_t>(entry - irregulars.data())] = true;
            } else {
                found.Derivation = "missing irregular";
            }
        }
        if (found.Derivation.empty() && IsNoFeminine(answer1)) {
            found.Derivation = "no feminine";
        }
        found.Untypable = UntypableText(noun.Masculine);
        found.UntypableInMasculine = !found.Untypable.empty();
        // Other replies are the bare noun with a fixed ending: only an irregular entry brings
        // letters of its own.
        if (found.Untypable.empty() && IsIrregularCode(noun.Code)) {
            found.Untypable = UntypableText(answer1);
            if (found.Untypable.empty()) {
                found.Untypable = UntypableText(answer2);
            }
        }
        if (dictionary) {
            const bool woman = GetRule(noun) == TRule::Woman;
            const auto spell = [&](std::string_view word) {
                if (!dictionary->Knows(word) &&
                    std::find(found.Unknown.begin(), found.Unknown.end(), word) ==
                        found.Unknown.end()) {
                    found.Unknown.push_back(word);
                }
            };
            ForEachSpelledWord(answer1, woman, spell);
            if (answer2 != answer1) {
                ForEachSpelledWord(answer2, woman, spell);
            }
        }
        problems += found.Empty() ? 0 : 1;
        if (key != TCheckSink::NoKey) {
            repeatedHasProblem.emplace(key, !found.Empty());
        }
        sink.Noun(line, noun, answer1, answer2, found, NounRuleText(noun, answer1, answer2), key);
    }

    std::string what;
    for (std::size_t i = 0; i < irregulars.size(); ++i) {
        const TIrregular& entry = irregulars[i];
        if (!used[i]) {
            what = "is used by no irregular noun";
            if (lookup.Find(entry.Masculine) != &entry) {
                what.append(" (a later line overrides it)");
            }
            sink.Finding(irregularName, irregularLines.EntryLines[i], entry.Masculine, what);
        }
    }
    for (const auto& [entry, first] : duplicates) {
        what = "is listed twice (first at line ";
        AppendNumber(what, nounLines.EntryLines[first]);
        what.push_back(')');
        sink.Finding(nounName, nounLines.EntryLines[entry], nouns[entry].Masculine, what);
    }
    std::string summary;
    AppendNumber(summary, nounCount);
    summary.append(" nouns (");
    AppendNumber(summary, nonRegularCount);
    summary.append(" not regular), ");
    AppendNumber(summary, problems);
    summary.append(" problems");
    sink.Summary(summary, nounCount, nonRegularCount, problems);

    const bool clean = problems == 0 && nounLines.Skipped.empty() && text.Nouns.empty() &&
                       irregularLines.Skipped.empty() && irregularLines.Malformed.empty() &&
                       text.Irregulars.empty();
    return clean ? CheckClean : CheckProblems;
}

} // namespace

int CheckLists(const std::filesystem::path& dir, const TCheckOptions& options, std::ostream& out,
               std::ostream& err) {
    TPrintSink sink(out, err, DisplayName(dir, NounFileName));
    return RunCheck(dir, options, sink);
}

int CheckLists(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
    return CheckLists(dir, TCheckOptions{}, out, err);
}

TCheckResult CheckFolder(const std::filesystem::path& dir) {
    return CheckFolder(dir, TCheckOptions{});
}

TCheckResult CheckFolder(const std::filesystem::path& dir, const TCheckOptions& options) {
    TCheckResult result;
    TRecordSink sink(result, DisplayName(dir, NounFileName));
    result.SpellingChecked = options.Spell && HaveDictionarySupport();
    result.Status = RunCheck(dir, options, sink);
    if (result.Status == CheckFailed) {
        result.SpellingChecked = false;
    }
    return result;
}

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path dir = ".";
    bool haveDir = false;
    TCheckOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << Usage;
            return CheckClean;
        }
        if (arg == "--dictionary" || arg == "--accept") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                err << Usage;
                return CheckFailed;
            }
            (arg == "--dictionary" ? options.Dictionary : options.Accept) = args[++i];
            continue;
        }
        if (arg == "--no-dictionary") {
            options.Spell = false;
            continue;
        }
        if ((arg.size() > 1 && arg.front() == '-') || haveDir) {
            err << Usage;
            return CheckFailed;
        }
        dir = arg;
        haveDir = true;
    }
    if (!options.Spell && !options.Dictionary.empty()) {
        err << Usage;
        return CheckFailed;
    }
    if (!HaveDictionarySupport()) {
        err << "varlenc-check: built without a dictionary: checks no spelling\n";
    }
    return CheckLists(dir, options, out, err);
}

} // namespace varlenc
