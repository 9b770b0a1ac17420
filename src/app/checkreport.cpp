/*
 * Runs the list checker on a folder and gathers what it reports into rows and a French summary.
 * The checker calls a sink as it goes; the sink adds rows to the report, and its Finish writes the
 * summary from the totals or the failure text kept on the way. A row holds an offset into one
 * shared byte string, where its record is packed field by field and unpacked in the same order.
 * Sorting comes last, because the sink refers to rows by index.
 */
#include "app/checkreport.h"

#include "app/helpfallback.h"

#include "check/checker.h"
#include "check/dictionary.h"
#include "check/report.h"
#include "exercise/buttonhint.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace varlenc {

namespace {

// French keeps the singular for 0 and 1, so only counts above 1 take `many`: "0 substantif", "2
// substantifs".
std::string Plural(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count > 1 ? many : one);
}

TListFile FileOf(const std::string& name) {
    const std::string file = std::filesystem::path(name).filename().string();
    return file == NounFileName        ? TListFile::Nouns
           : file == IrregularFileName ? TListFile::Irregulars
                                       : TListFile::Other;
}

// Keeps the rows of what is wrong, in the window's terms: the file as one of the two lists, the
// findings as kinds to be worded in French.
class TRowSink final : public TCheckSink {
public:
    TRowSink(TCheckReport& report, TCheckProgress& progress)
        : Report_(report), Progress_(progress) {}

    void Noun(std::int64_t line, const TNoun& noun, std::string_view /*answer1*/,
              std::string_view /*answer2*/, const TNounProblems& problems, std::string_view rule,
              std::size_t key) override {
        // Counted before the early return, so that clean nouns move the progress on and can stop
        // an abandoned check too.
        Counted();
        if (problems.Empty()) {
            return;
        }
        // Has to come before AddRow: RowCount() is then the index the new row will get.
        if (key != NoKey) {
            Repeats_.emplace(key, Report_.RowCount());
        }
        Report_.AddRow(TListFile::Nouns, line, noun.Masculine, rule, problems.Findings());
    }
    void Repeat(std::int64_t line, std::size_t key) override {
        Counted();
        // A key with no entry belongs to a noun that got no row, so its repeat is counted and
        // nothing else.
        if (const auto found = Repeats_.find(key); found != Repeats_.end()) {
            Report_.RepeatRow(found->second, line);
        }
    }
    void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                 const TFinding& what) override {
        Findings_.assign(1, what);
        Report_.AddRow(FileOf(file), line, quoted, {}, Findings_);
    }
    void Summary(std::string_view /*summary*/, std::int32_t nouns, std::int32_t nonRegular,
                 std::int64_t problems) override {
        Nouns_ = nouns;
        NonRegular_ = nonRegular;
        Problems_ = problems;
    }
    void Failure(TCheckCause cause, std::string_view message, const std::filesystem::path& file,
                 int errorCode) override {
        // The checker's message is the command's, in English; the teacher reads why in French.
        Failed_ =
            "Lecture impossible\u00a0: " +
            (cause == TCheckCause::Lists ? UnreadListText(file, errorCode) : std::string(message));
    }
    void SpellingSkipped(std::string_view /*message*/, const TFinding& what) override {
        Spelling_ = FindingText(what, TLanguage::French) + ".";
    }

    // The summary once the check is done, `status` its exit status.
    void Finish(int status, bool spelled) {
        // A failed check shows only its reason: the rows found so far go, and Clean stays false.
        if (status == CheckFailed) {
            Report_.ClearRows();
            Report_.Summary = Failed_;
            return;
        }
        // Rows beyond the counted problems are remarks: 5 rows with 3 problems read "3 problèmes,
        // 2 remarques".
        const auto remarks = static_cast<std::int64_t>(Report_.RowCount()) - Problems_;
        Report_.Summary =
            Plural(Nouns_, "substantif", "substantifs") + " (" +
            Plural(NonRegular_, "non régulier", "non réguliers") + ")\u00a0: " +
            (Problems_ == 0 ? std::string("aucun problème")
                            : Plural(Problems_, "problème", "problèmes")) +
            (remarks <= 0 ? std::string() : ", " + Plural(remarks, "remarque", "remarques")) + ".";
        if (!spelled) {
            Report_.Summary +=
                "\nOrthographe des féminins non vérifiée\u00a0: " +
                (Spelling_.empty() ? std::string("ce programme est construit sans dictionnaire.")
                                   : Spelling_);
        }
        Report_.Clean = status == CheckClean && Report_.RowCount() == 0;
    }
    bool SpellingSkipped() const { return !Spelling_.empty(); }

private:
    // The exception leaves ReportOnFolder, so an abandoned check returns no partial report.
    // Relaxed order is enough, since neither atomic guards other data.
    void Counted() {
        Progress_.Nouns.fetch_add(1, std::memory_order_relaxed);
        if (Progress_.Abandoned.load(std::memory_order_relaxed)) {
            throw ECheckAbandoned();
        }
    }

    TCheckReport& Report_;
    TCheckProgress& Progress_;
    // The row of each noun whose later repeats take over its results.
    std::unordered_map<std::size_t, std::size_t> Repeats_;
    std::int32_t Nouns_ = 0;
    std::int32_t NonRegular_ = 0;
    std::int64_t Problems_ = 0;
    std::string Failed_;
    std::string Spelling_;
    std::vector<TFinding> Findings_;
};

} // namespace

std::string_view ListFileName(TListFile file) {
    switch (file) {
    case TListFile::Nouns:
        return NounFileName;
    case TListFile::Irregulars:
        return IrregularFileName;
    case TListFile::Other:
        break;
    }
    return "";
}

std::string ProblemText(const std::vector<TFinding>& findings) {
    std::string problem;
    AppendFindings(problem, findings, TLanguage::French);
    return problem;
}

namespace {

// Copies the value's own bytes, so T must be trivially copyable and be read back by Take with the
// same type.
template <typename T> void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T> T Take(std::string_view texts, std::size_t& at) {
    T value{};
    // memcpy because texts of any length come before, so the value may not be aligned.
    std::memcpy(&value, texts.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

void PutText(std::string& out, std::string_view text) {
    Put(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

// The view points into `texts` and is good only while that buffer is unchanged.
std::string_view TakeText(std::string_view texts, std::size_t& at) {
    const auto size = Take<std::uint32_t>(texts, at);
    const std::string_view text = texts.substr(at, size);
    at += size;
    return text;
}

} // namespace

void TCheckReport::AddRow(TListFile file, std::int64_t line, std::string_view noun,
                          std::string_view rule, const std::vector<TFinding>& findings) {
    // Done before anything is appended, so Texts_.size() is where this record starts. A record for
    // "chat" with no rule and no findings takes 16 bytes: 4 + 4 for the noun, 4 for the empty
    // rule's length, 4 for the finding count.
    Rows_.push_back({line, Texts_.size(), file});
    PutText(Texts_, noun);
    PutText(Texts_, rule);
    Put(Texts_, static_cast<std::uint32_t>(findings.size()));
    for (const TFinding& finding : findings) {
        Put(Texts_, finding.Kind);
        Put(Texts_, static_cast<std::int32_t>(finding.Count));
        PutText(Texts_, finding.Detail);
    }
}

// The copy keeps the offset of row `i`, so both rows read one record and Texts_ does not grow.
void TCheckReport::RepeatRow(std::size_t i, std::int64_t line) {
    TCheckRow row = Rows_[i];
    row.Line = line;
    Rows_.push_back(row);
}

// Noun and Rule are views into Texts_, so a later AddRow or ClearRows can leave them dangling; the
// findings own their strings.
TCheckRowText TCheckReport::Text(const TCheckRow& row) const {
    TCheckRowText text;
    std::size_t at = row.Texts;
    text.Noun = TakeText(Texts_, at);
    text.Rule = TakeText(Texts_, at);
    const auto count = Take<std::uint32_t>(Texts_, at);
    text.Findings.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        // Kind and count are read in statements of their own because each read moves `at`, and the
        // evaluation order of call arguments is not fixed.
        const auto kind = Take<TFindingKind>(Texts_, at);
        const auto many = Take<std::int32_t>(Texts_, at);
        text.Findings.emplace_back(kind, std::string(TakeText(Texts_, at)), many);
    }
    return text;
}

void TCheckReport::SortRows() {
    // Stable, so that several findings on one line stay in the order they were reported.
    std::stable_sort(Rows_.begin(), Rows_.end(), [](const TCheckRow& a, const TCheckRow& b) {
        return std::pair(a.File, a.Line) < std::pair(b.File, b.Line);
    });
}

void TCheckReport::ClearRows() {
    Rows_.clear();
    Texts_.clear();
}

TCheckReport ReportOnFolder(const std::filesystem::path& dir, TCheckProgress& progress) {
    // Only the dictionary's side failing leaves the lists themselves worth checking.
    TCheckOptions options;
    options.SpellingOptional = true;
    options.BundledAccept = InstalledDataFile(AcceptFileName);
    TCheckReport report;
    TRowSink sink(report, progress);
    const int status = CheckListsInto(dir, options, sink);
    sink.Finish(status, options.Spell && HaveDictionarySupport() && !sink.SpellingSkipped());
    report.SortRows();
    return report;
}

TCheckReport ReportOnFolder(const std::filesystem::path& dir) {
    // Nobody else holds this progress, so the check cannot be abandoned.
    TCheckProgress progress;
    return ReportOnFolder(dir, progress);
}

} // namespace varlenc
