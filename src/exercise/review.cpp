#include "exercise/review.h"

#include "exercise/exercise.h"
#include "exercise/ruleline.h"

#include <algorithm>

namespace varlenc {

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

void TExercise::RecordReply(std::string_view reply, bool correct) {
    const TNoun& noun = Nouns[static_cast<std::size_t>(DrawnIndex_)];
    View_.laRule = RuleLine(noun, Answer1, Answer2);
    TReviewRow row;
    row.Number = QuestionNumber;
    row.NounIndex = DrawnIndex_;
    row.Masculine = View_.edMasc;
    row.Reply = reply;
    row.Accepted = Answer2 == Answer1 ? Answer1 : Answer1 + " / " + Answer2;
    row.Correct = correct;
    row.Rule = RuleWording(GetRule(noun));
    Review_.Add(std::move(row));
    View_.mExerciseRetryEnabled = Review_.HasMistakes();
}

} // namespace varlenc
