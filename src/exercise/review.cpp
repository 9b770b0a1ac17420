/*
 * Derives the nouns to retry and a score per rule group from the rows of a review. Nothing is
 * cached: each call walks the rows again, so a result reflects the rows held at that moment.
 * Linear searches keep nouns and groups in the order met.
 */
#include "exercise/review.h"

#include "exercise/successrate.h"

#include <algorithm>

namespace varlenc {

std::string AcceptedText(const TReviewRow& row) {
    return row.Answer2 == row.Answer1 ? row.Answer1 : row.Answer1 + " / " + row.Answer2;
}

bool TReview::HasMistakes() const {
    return std::any_of(Rows_.begin(), Rows_.end(),
                       [](const TReviewRow& row) { return !row.Correct; });
}

std::vector<std::int32_t> TReview::WrongNouns() const {
    std::vector<std::int32_t> wrong;
    for (const TReviewRow& row : Rows_) {
        if (!row.Correct && std::find(wrong.begin(), wrong.end(), row.NounIndex) == wrong.end()) {
            wrong.push_back(row.NounIndex);
        }
    }
    return wrong;
}

std::vector<TRuleScore> RuleScores(const TReview& review) {
    std::vector<TRuleScore> scores;
    for (const TReviewRow& row : review.Rows()) {
        auto score = std::find_if(scores.begin(), scores.end(),
                                  [&](const TRuleScore& s) { return s.Group == row.Group; });
        if (score == scores.end()) {
            scores.push_back({row.Group, RuleWording(row.Group)});
            // push_back may have reallocated the vector and invalidated the iterator, so it is
            // taken afresh at the new last entry.
            score = scores.end() - 1;
        }
        ++score->Questions;
        score->Correct += row.Correct ? 1 : 0;
    }
    // Questions is at least 1 here, since a group enters only with a row.
    for (TRuleScore& score : scores) {
        score.Success = SuccessRate(score.Correct, score.Questions);
        score.Colour = SuccessColour(score.Success);
    }
    // With 1 of 2 and 2 of 4 both at 50, the group of four goes first; stability keeps full ties
    // in order met.
    std::stable_sort(scores.begin(), scores.end(), [](const TRuleScore& a, const TRuleScore& b) {
        return a.Success != b.Success ? a.Success < b.Success : a.Questions > b.Questions;
    });
    return scores;
}

} // namespace varlenc
