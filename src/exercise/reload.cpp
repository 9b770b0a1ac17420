#include "exercise/exercise.h"

namespace varlenc {

void TExercise::ReloadLists(const std::filesystem::path& dir) {
    const std::int32_t questions = QuestionsSetting;
    const bool excludeRegular = ExcludeRegularSetting;
    // The lookup keeps views into the irregular list and the pools index the noun list, and the
    // readers are about to replace both. With the pools empty nothing counts as asked.
    ListsRead_ = false;
    Lookup_.reset();
    AllPool_.clear();
    NonRegularPool_.clear();
    PoolDrawn_ = 0;
    DrawnIndex_ = -1;
    // The review and the retry name nouns of the old list as well.
    Review_.Clear();
    RetryPool_.clear();
    View_ = TView{};
    Step_ = TStep::Ready;
    StartUp(dir);
    QuestionsSetting = questions > 0 ? questions : DefaultQuestions;
    ExcludeRegularSetting = excludeRegular;
}

} // namespace varlenc
