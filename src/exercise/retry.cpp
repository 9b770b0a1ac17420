// Retrying the mistakes: a new exercise drawn from the nouns answered wrong in the last one.

#include "exercise/exercise.h"

#include <utility>

namespace varlenc {

void TExercise::RetryMistakes() {
    std::vector<std::int32_t> wrong = Review_.WrongNouns();
    if (wrong.empty()) {
        return;
    }
    NewExercise();
    // Every one of them was drawn under the exclusion in force then, so the count is theirs
    // whatever the settings say now; QuestionsSetting is kept for the next Nouveau.
    ExerciseQuestions = static_cast<std::int32_t>(wrong.size());
    RetryPool_ = std::move(wrong);
    View_.btQuestionEnabled = true;
    UpdateButtonHint();
}

} // namespace varlenc
