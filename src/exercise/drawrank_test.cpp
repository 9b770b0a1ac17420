// The draw that follows the learner's progress: due nouns first, the least likely to be recalled
// first, then the nouns never asked, then the rest, within the exercise's bounds.

#include "exercise/exercise.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace varlenc {
namespace {

// Regular nouns (-) and nouns of -teur → -trice (R) and of the irregular list (I).
TNouns Nouns() {
    // The order matters: Ranks() gives its ranks by position in this list, and the tests count on
    // six regular nouns, five of code R and one of code I.
    return {{"ami", '-'},      {"acteur", 'R'}, {"voisin", '-'},  {"directeur", 'R'},
            {"roi", 'I'},      {"client", '-'}, {"lecteur", 'R'}, {"moniteur", 'R'},
            {"marchand", '-'}, {"cousin", '-'}, {"avocat", '-'},  {"électeur", 'R'}};
}

TDrawRank Due(double retrievability) {
    return {TDrawTier::Due, retrievability};
}
// Retrievability is compared between due nouns only, so the 1 here and the 0.95 of Rest do not
// affect the order.
constexpr TDrawRank Never{TDrawTier::Never, 1};
constexpr TDrawRank Rest{TDrawTier::Rest, 0.95};

// Two due nouns of each kind, three never asked; the rest was asked and is not due.
TDrawRanks Ranks() {
    // By position, the due nouns are ami 0.8, voisin 0.3, lecteur 0.6 and électeur 0.1, so they
    // must come out as électeur, voisin, lecteur, ami.
    return {Due(0.8), Rest,  Due(0.3), Never, Rest, Rest,
            Due(0.6), Never, Rest,     Never, Rest, Due(0.1)};
}

// The nouns of a whole exercise in the order drawn, without "un ".
std::vector<std::string> Drawn(TExercise& exercise) {
    // Takes up the current settings and orders the pool anew, so the number of questions is read
    // only after it.
    exercise.NewExercise();
    std::vector<std::string> drawn;
    for (std::int32_t i = 0; i < exercise.ExerciseQuestions(); ++i) {
        EXPECT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
        drawn.push_back(exercise.View().edMasc.substr(3));
        // A wrong reply on purpose: it makes the noun a mistake to retry, and without a reply the
        // next click would evaluate instead of asking.
        exercise.QuestionClick("une\u00a0?");
    }
    return drawn;
}

// The nouns from position `from` up to but not including `to`, as a set, because the order within
// a tier depends on the seed. `to` must not exceed the size, so tests that slice at fixed
// positions assert the size first.
std::set<std::string> Of(const std::vector<std::string>& drawn, std::size_t from, std::size_t to) {
    return {drawn.begin() + static_cast<std::ptrdiff_t>(from),
            drawn.begin() + static_cast<std::ptrdiff_t>(to)};
}

class ReviewDrawTest : public ::testing::TestWithParam<std::uint64_t> {
protected:
    // The ranks are used only if there are as many as nouns, here 12 and 12. They take effect at
    // the next NewExercise, which Drawn calls.
    ReviewDrawTest() : Exercise(SeededPick(GetParam())) {
        Exercise.StartUp(Nouns(), {{"roi", "reine", "reine"}});
        Exercise.SetDrawRanks(Ranks());
    }
    TExercise Exercise;
};

TEST_P(ReviewDrawTest, DueByRetrievabilityThenNeverAskedThenTheRest) {
    const std::vector<std::string> drawn = Drawn(Exercise);
    ASSERT_EQ(drawn.size(), 12U);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 4),
              (std::vector<std::string>{"électeur", "voisin", "lecteur", "ami"}));
    EXPECT_EQ(Of(drawn, 4, 7), (std::set<std::string>{"directeur", "moniteur", "cousin"}));
    EXPECT_EQ(Of(drawn, 7, 12),
              (std::set<std::string>{"acteur", "roi", "client", "marchand", "avocat"}));
}

TEST_P(ReviewDrawTest, BoundedByTheCountTheExclusionAndTheRule) {
    // Only the setting changes here, and it stays 10 for the whole test; each new exercise lowers
    // its own count to the nouns it can draw: 10 of 12, then 6, then 5.
    Exercise.SetQuestionsFromText("10");
    std::vector<std::string> drawn = Drawn(Exercise);
    EXPECT_EQ(drawn.size(), 10U);
    EXPECT_EQ(drawn[0], "électeur");

    // Six nouns are left: two due, two never asked, then acteur and roi in the last tier.
    Exercise.ToggleExcludeRegular();
    drawn = Drawn(Exercise);
    ASSERT_EQ(drawn.size(), 6U);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 2),
              (std::vector<std::string>{"électeur", "lecteur"}));
    EXPECT_EQ(Of(drawn, 2, 4), (std::set<std::string>{"directeur", "moniteur"}));

    Exercise.ToggleExcludeRegular();
    // Position 1 is acteur, so the rule is that of the five -teur nouns. Without roi, acteur is
    // alone in the last tier and its place is certain.
    Exercise.ChooseRule(Exercise.GroupOf(1));
    drawn = Drawn(Exercise);
    ASSERT_EQ(drawn.size(), 5U);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 2),
              (std::vector<std::string>{"électeur", "lecteur"}));
    EXPECT_EQ(Of(drawn, 2, 4), (std::set<std::string>{"directeur", "moniteur"}));
    EXPECT_EQ(drawn[4], "acteur");
}

TEST_P(ReviewDrawTest, RetryDrawsTheMistakesWhateverTheRanks) {
    Exercise.SetQuestionsFromText("10");
    const std::vector<std::string> drawn = Drawn(Exercise); // every reply wrong
    // Starts the new exercise itself. Drawn cannot be used for the loop below, as its NewExercise
    // would empty the retry pool.
    Exercise.RetryMistakes();
    std::set<std::string> retried;
    for (std::int32_t i = 0; i < Exercise.ExerciseQuestions(); ++i) {
        Exercise.QuestionClick("");
        retried.insert(Exercise.View().edMasc.substr(3));
        Exercise.QuestionClick("une\u00a0?");
    }
    EXPECT_EQ(retried, Of(drawn, 0, drawn.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReviewDrawTest, ::testing::Values(1, 2, 3, 25, 1000));

TEST(ReviewDrawRanksTest, RanksOfAnotherListLeaveTheDrawAtRandom) {
    std::set<std::string> firsts;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        TExercise exercise(SeededPick(seed));
        exercise.StartUp(Nouns(), {{"roi", "reine", "reine"}});
        TDrawRanks ranks = Ranks();
        // Eleven ranks for twelve nouns: the sizes differ, so the draw ignores them all.
        ranks.pop_back();
        exercise.SetDrawRanks(ranks);
        firsts.insert(Drawn(exercise).front());
    }
    // Had the ranks been followed, the same due noun would come first for every seed and the set
    // would hold one name.
    EXPECT_GT(firsts.size(), 4U);
}

} // namespace
} // namespace varlenc
