#pragma once
// The review of an exercise: one row per evaluated question, in order, for the Bilan window and
// for retrying the mistakes. It lives for the run only.

#include <cstdint>
#include <string>
#include <vector>

namespace varlenc {

struct TReviewRow {
    std::int32_t Number = 0;     // the question's number in its exercise
    std::int32_t NounIndex = -1; // the noun's entry in the list
    std::string Masculine;       // as the question box showed it: "un chanteur"
    std::string Reply;           // as typed
    std::string Accepted;        // "une chanteuse", or both replies joined by " / "
    bool Correct = false;
    std::string Rule; // NounRuleWording of the noun and its replies
    bool operator==(const TReviewRow&) const = default;
};

class TReview {
public:
    void Clear() { Rows_.clear(); }
    void Add(TReviewRow row) { Rows_.push_back(std::move(row)); }
    const std::vector<TReviewRow>& Rows() const { return Rows_; }
    bool HasMistakes() const;
    // The nouns answered wrong, each once, in the order they were asked.
    std::vector<std::int32_t> WrongNouns() const;

private:
    std::vector<TReviewRow> Rows_;
};

} // namespace varlenc
