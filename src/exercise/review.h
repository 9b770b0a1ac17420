#pragma once
// The review of an exercise: one row per evaluated question, in order, for the Bilan window and
// for retrying the mistakes. It lives for the run only.

#include "exercise/view.h"
#include "feminine/rule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

struct TReviewRow {
    std::int32_t Number = 0;     // the question's number in its exercise
    std::int32_t NounIndex = -1; // the noun's entry in the list
    std::string Masculine;       // as the question box showed it: "un chanteur"
    std::string Reply;           // as typed
    std::string Answer1;         // the accepted replies: "une inventrice", "une inventeuse";
    std::string Answer2;         // the same twice for a noun with one
    std::string Spoken;          // the accepted reply the sound is judged on (SpokenReply)
    bool Correct = false;
    std::string Rule;          // NounRuleWording of the noun, the words of the rule line
    TRule Group = TRule::None; // the noun's rule group (RuleGroup)
    std::string Gap;           // what was wrong with the reply, empty for a right one
    std::string Slip;          // MistakeWord of that diagnosis, empty for a right one
    std::string RuleExpected;  // NounRuleWording of the noun, as the Écart line names it
    std::string RuleApplied;   // for a slip of rule, the rule the reply followed
    bool operator==(const TReviewRow&) const = default;
};

// The accepted replies as the Bilan and the store of progress write them: the one reply, or both
// joined by " / ".
std::string AcceptedText(const TReviewRow& row);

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

// The score of one rule group over the questions of a review.
struct TRuleScore {
    TRule Group = TRule::None;
    std::string_view Wording; // RuleWording of the group
    std::int32_t Questions = 0;
    std::int32_t Correct = 0;
    std::int32_t Success = 0; // the per cent, rounded as the score's
    TColour Colour = TColour::Default;
};

// One score per group met in the review, the worst success first; at equal success the group
// with more questions first, then the one met first.
std::vector<TRuleScore> RuleScores(const TReview& review);

} // namespace varlenc
