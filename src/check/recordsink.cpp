/*
 * Turns the check's calls into the fields and records of one TCheckResult. Noun keeps a copy of a
 * keyed record, from which Repeat makes the record of a later line, so Noun must come first for a
 * key.
 */
#include "check/recordsink.h"

namespace varlenc {

void TRecordSink::Noun(std::int64_t line, const TNoun& noun, std::string_view /*answer1*/,
                       std::string_view /*answer2*/, const TNounProblems& problems,
                       std::string_view rule, std::size_t key) {
    // A clean noun leaves nothing under its key, and Repeat then adds nothing for its other lines.
    if (problems.Empty()) {
        return;
    }
    TCheckRecord& record = Result_.Records.emplace_back();
    record.File = NounName_;
    record.Line = line;
    record.Text = noun.Masculine;
    AppendProblems(record.What, problems, TLanguage::English);
    record.Rule = rule;
    record.Findings = problems.Findings();
    if (key != NoKey) {
        // Copied only now that its fields are filled; emplace leaves a record already under this
        // key unchanged.
        Repeats_.emplace(key, record);
    }
}

void TRecordSink::Repeat(std::int64_t line, std::size_t key) {
    if (const auto found = Repeats_.find(key); found != Repeats_.end()) {
        Result_.Records.push_back(found->second);
        // The copy still has the first entry's line, the one field that differs.
        Result_.Records.back().Line = line;
    }
}

void TRecordSink::Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                          const TFinding& what) {
    Result_.Records.push_back(
        {file, line, std::string(quoted), FindingText(what, TLanguage::English), {}, {what}});
}

void TRecordSink::Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                          std::int64_t problems) {
    Result_.Summary = summary;
    Result_.NounCount = nouns;
    Result_.NonRegularCount = nonRegular;
    Result_.ProblemCount = problems;
}

void TRecordSink::Failure(TCheckCause cause, std::string_view message,
                          const std::filesystem::path& file, int errorCode) {
    Result_.FailedOn = cause;
    // Summary and Failure write the same field, so the later call's text stays.
    Result_.Summary = message;
    Result_.FailedFile = file;
    Result_.FailedErrorCode = errorCode;
}

void TRecordSink::SpellingSkipped(std::string_view message, const TFinding& what) {
    Result_.SpellingFailure = message;
    Result_.SpellingFailureWhat = what;
}

} // namespace varlenc
