#include "exercise/exercise.h"

#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;

std::string Nouns(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += NounLine("cousin" + std::to_string(i), i % 2 ? "-" : "C") + "\n";
    }
    return text;
}

TRandomPick FirstPick() {
    return [](std::int32_t) { return 0; };
}

TEST(ExerciseReload, ReadsTheNewListsAndKeepsTheSettings) {
    TTempDir dir;
    dir.Write(NounFileName, Nouns(30));
    dir.Write(IrregularFileName, "roi - reine\n");
    bool pickLast = false;
    TExercise exercise([&pickLast](std::int32_t bound) { return pickLast ? bound - 1 : 0; });
    exercise.StartUp(dir.Path());
    exercise.SetQuestionsFromText("12");
    exercise.ToggleExcludeRegular();
    exercise.NewExercise();
    exercise.QuestionClick("");

    dir.Write(NounFileName, Nouns(40) + NounLine("roi", "I") + "\n");
    exercise.ReloadLists(dir.Path());
    EXPECT_EQ(exercise.NounCount(), 41);
    EXPECT_EQ(exercise.NonRegularCount(), 21);
    EXPECT_EQ(exercise.Nouns().back().Masculine, "roi");
    EXPECT_EQ(exercise.Irregulars().size(), 1U);
    EXPECT_EQ(exercise.QuestionsSetting(), 12);
    EXPECT_TRUE(exercise.ExcludeRegularSetting());
    // The window of a fresh start, until the caller starts the exercise.
    EXPECT_EQ(exercise.View().edMasc, "");
    EXPECT_FALSE(exercise.View().btQuestionEnabled);

    exercise.NewExercise();
    EXPECT_EQ(exercise.ExerciseQuestions(), 12);
    EXPECT_TRUE(exercise.View().btQuestionEnabled);
    EXPECT_EQ(exercise.NounsDone().size(), 41U);
    // The draw runs over the new list: its last noun can come, with the new irregular.
    pickLast = true;
    EXPECT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
    EXPECT_EQ(exercise.View().edMasc, "un roi");
    EXPECT_EQ(exercise.Answer1(), "une reine");
}

TEST(ExerciseReload, AFailedReadTurnsTheButtonOffUntilAReadSucceeds) {
    for (const char* missing : {NounFileName, IrregularFileName}) {
        SCOPED_TRACE(missing);
        TTempDir dir;
        dir.Write(NounFileName, Nouns(30));
        dir.Write(IrregularFileName, "roi - reine\n");
        TExercise exercise(FirstPick());
        exercise.StartUp(dir.Path());
        exercise.NewExercise();
        exercise.QuestionClick("");

        std::filesystem::rename(dir.Path() / missing, dir.Path() / "aside");
        EXPECT_THROW(exercise.ReloadLists(dir.Path()), EInOutError);
        EXPECT_EQ(exercise.View().edMasc, "");
        EXPECT_EQ(exercise.View().btQuestionCaption, "Commencer");
        exercise.NewExercise();
        EXPECT_FALSE(exercise.View().btQuestionEnabled);

        std::filesystem::rename(dir.Path() / "aside", dir.Path() / missing);
        exercise.ReloadLists(dir.Path());
        exercise.NewExercise();
        EXPECT_TRUE(exercise.View().btQuestionEnabled);
        EXPECT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
        EXPECT_EQ(exercise.View().edMasc, "un cousin0");
    }
}

// The review and the retry name nouns by their place in the old list; a failed read must leave
// nothing to retry, or the retry would draw from a list that is gone.
TEST(ExerciseReload, ForgetsTheMistakesOfTheOldLists) {
    TTempDir dir;
    dir.Write(NounFileName, Nouns(30));
    dir.Write(IrregularFileName, "");
    TExercise exercise(FirstPick());
    exercise.StartUp(dir.Path());
    exercise.NewExercise();
    exercise.QuestionClick("");
    exercise.QuestionClick("une faute");
    ASSERT_TRUE(exercise.View().mExerciseRetryEnabled);

    dir.Write(NounFileName, "");
    std::filesystem::remove(dir.Path() / IrregularFileName);
    EXPECT_THROW(exercise.ReloadLists(dir.Path()), EInOutError);
    EXPECT_TRUE(exercise.Review().Rows().empty());
    EXPECT_FALSE(exercise.View().mExerciseRetryEnabled);
}

TEST(ExerciseReload, AfterAFailedStartUpTheFirstGoodReadBringsTheDefaultCount) {
    TTempDir dir;
    TExercise exercise(FirstPick());
    EXPECT_THROW(exercise.StartUp(dir.Path()), EInOutError);
    EXPECT_EQ(exercise.QuestionsSetting(), 0);
    dir.Write(NounFileName, Nouns(30));
    dir.Write(IrregularFileName, "");
    exercise.ReloadLists(dir.Path());
    exercise.NewExercise();
    EXPECT_EQ(exercise.ExerciseQuestions(), 20);
    EXPECT_TRUE(exercise.View().btQuestionEnabled);
}

} // namespace
} // namespace varlenc
