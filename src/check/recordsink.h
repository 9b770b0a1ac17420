/*
 * Declares a sink that fills its caller's TCheckResult call by call, with no closing step, and
 * remembers keyed records for repeated nouns.
 */
#pragma once
// The drill's window keeps what is wrong with the lists, as records of a TCheckResult.

#include "check/checkresult.h"
#include "check/report.h"

#include <string>
#include <unordered_map>

namespace varlenc {

class TRecordSink final : public TCheckSink {
public:
    TRecordSink(TCheckResult& result, std::string nounName)
        : Result_(result), NounName_(std::move(nounName)) {}

    void Noun(std::int64_t line, const TNoun& noun, std::string_view answer1,
              std::string_view answer2, const TNounProblems& problems, std::string_view rule,
              std::size_t key) override;
    void Repeat(std::int64_t line, std::size_t key) override;
    void Finding(const std::string& file, std::int64_t line, std::string_view quoted,
                 const TFinding& what) override;
    void Summary(std::string_view summary, std::int32_t nouns, std::int32_t nonRegular,
                 std::int64_t problems) override;
    void Failure(TCheckCause cause, std::string_view message, const std::filesystem::path& file,
                 int errorCode) override;
    void SpellingSkipped(std::string_view message, const TFinding& what) override;

private:
    // Held by reference, so the result must outlive the sink.
    TCheckResult& Result_;
    // Names the file in noun records; Finding is given its file with each call.
    std::string NounName_;
    // Copies, because pointers into Result_.Records would dangle when that vector grows. Only
    // nouns with problems and a key other than NoKey are here.
    std::unordered_map<std::size_t, TCheckRecord> Repeats_;
};

} // namespace varlenc
