#include "app/checkreport.h"

#include "app/helpfallback.h"

#include "check/checker.h"
#include "exercise/buttonhint.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace varlenc {

namespace {

std::string Plural(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count > 1 ? many : one);
}

// The teacher reads the findings in French, each worded by the checker's own table.
std::string FrenchProblem(const TCheckRecord& record) {
    std::string problem;
    AppendFindings(problem, record.Findings, TLanguage::French);
    return problem;
}

// The folder stands above the table, so a row names the file alone.
TCheckRow RowOf(const TCheckRecord& record) {
    return {std::filesystem::path(record.File).filename().string(), record.Line, record.Text,
            FrenchProblem(record), record.Rule};
}

// The noun list first, as the teacher reads it, each file by line.
bool InReadingOrder(const TCheckRow& a, const TCheckRow& b) {
    const auto order = [](const TCheckRow& row) {
        const int file = row.File == NounFileName ? 0 : row.File == IrregularFileName ? 1 : 2;
        return std::pair(file, row.Line);
    };
    return order(a) < order(b);
}

std::string SummaryOf(const TCheckResult& result) {
    const auto remarks = static_cast<std::int64_t>(result.Records.size()) - result.ProblemCount;
    return Plural(result.NounCount, "substantif", "substantifs") + " (" +
           Plural(result.NonRegularCount, "non régulier", "non réguliers") + ") : " +
           (result.ProblemCount == 0 ? std::string("aucun problème")
                                     : Plural(result.ProblemCount, "problème", "problèmes")) +
           (remarks <= 0 ? std::string() : ", " + Plural(remarks, "remarque", "remarques")) + ".";
}

} // namespace

TCheckReport ReportOnFolder(const std::filesystem::path& dir) {
    // Only the dictionary's side failing leaves the lists themselves worth checking.
    TCheckOptions options;
    options.SpellingOptional = true;
    options.BundledAccept = InstalledDataFile(AcceptFileName);
    const TCheckResult result = CheckFolder(dir, options);

    TCheckReport report;
    if (result.Status == CheckFailed) {
        // The checker's message is the command's, in English; the teacher reads why in French.
        report.Summary = "Lecture impossible : " +
                         (result.FailedOn == TCheckCause::Lists
                              ? UnreadListText(result.FailedFile, result.FailedErrorCode)
                              : result.Summary);
        return report;
    }
    report.Rows.reserve(result.Records.size());
    std::transform(result.Records.begin(), result.Records.end(), std::back_inserter(report.Rows),
                   RowOf);
    std::stable_sort(report.Rows.begin(), report.Rows.end(), InReadingOrder);
    report.Summary = SummaryOf(result);
    if (!result.SpellingChecked) {
        report.Summary += "\nOrthographe des féminins non vérifiée : " +
                          (result.SpellingFailure.empty()
                               ? std::string("ce programme est construit sans dictionnaire.")
                               : FindingText(result.SpellingFailureWhat, TLanguage::French) + ".");
    }
    report.Clean = result.Status == CheckClean && report.Rows.empty();
    return report;
}

} // namespace varlenc
