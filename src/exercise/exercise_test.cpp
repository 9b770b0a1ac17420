/*
 * Drives TExercise the way the window does and compares its TView and counters with expected
 * values. Most tests start with lists in memory, since StartUp takes them as well as a folder; the
 * start-up tests write real files to a temporary folder. NewExercise then applies the settings and
 * resets the run, and QuestionClick works in pairs, the first click asking and the second
 * evaluating. The injected pick makes the draws repeatable: FirstPick gives list order, SeededPick
 * a fixed random sequence. The last test checks the success rate and its colour without an
 * exercise.
 */
#include "exercise/exercise.h"
#include "exercise/successrate.h"

#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;

// Always the first noun not yet drawn, so the nouns come in list order.
TRandomPick FirstPick() {
    // A draw swaps its pick into the drawn front part of the pool. Offset 0 swaps an entry with
    // itself, so the pool keeps list order, also for the following exercises.
    return [](std::int32_t) { return 0; };
}

// Row i of WholeExerciseSteps answers noun i, so the two tables must keep the same order and
// length. Ten nouns are also fewer than the default 20 questions, which makes the new exercise
// lower its count.
TNouns TenNouns() {
    return {{"ami", '-'},    {"médecin", 'P'},  {"roi", 'I'},       {"élève", 'C'},
            {"cousin", '-'}, {"chanteur", 'R'}, {"inventeur", 'r'}, {"témoin", 'N'},
            {"voisin", '-'}, {"prof", 'M'}};
}

// "roi" carries the mark 'I' in the noun tables and needs this entry to have a feminine. Both
// feminines are the same here, and the verdict then shows "une reine" once, whereas "inventeur"
// shows two replies parted by a slash.
TIrregulars RoiReine() {
    return {{"roi", "reine", "reine"}};
}

// n nouns, the regular ones at the positions given.
TNouns MixedNouns(int n, const std::set<int>& regular) {
    // MixedNouns(3, {1}) gives cousin0 'C', cousin1 '-', cousin2 'C'. The number makes each
    // masculine unique, so a set of the edMasc texts counts distinct nouns.
    TNouns nouns;
    for (int i = 0; i < n; ++i) {
        nouns.push_back({"cousin" + std::to_string(i), regular.count(i) ? '-' : 'C'});
    }
    return nouns;
}

// Holds only after a new exercise that has at least one noun to ask: with none, the button is off
// and the last check fails.
void ExpectReady(const TView& view) {
    EXPECT_EQ(view.laQuestion, "Question:");
    for (const std::string* box : {&view.edMasc, &view.edFem, &view.edEval, &view.edQuestions,
                                   &view.edCorrect, &view.edFalse, &view.edSuccess}) {
        EXPECT_EQ(*box, "");
    }
    EXPECT_EQ(view.edEvalColour, TColour::Default);
    EXPECT_EQ(view.edSuccessColour, TColour::Default);
    EXPECT_EQ(view.btQuestionCaption, "Commencer");
    EXPECT_TRUE(view.btQuestionEnabled);
}

std::size_t DoneCount(const TExercise& exercise) {
    // NounsDone() builds a new vector at each call, so it is kept in a local: begin() and end()
    // must belong to the same one.
    const TNounsDone done = exercise.NounsDone();
    return static_cast<std::size_t>(std::count(done.begin(), done.end(), true));
}

TEST(ExerciseStartUp, ReadsBothListsSetsTheDefaultsAndIsReady) {
    TTempDir dir;
    // Two of the three marks differ from "-", hence the NonRegularCount of 2 below.
    dir.Write("substantifs.txt", NounLine("ami", "-") + "\n" + NounLine("roi", "I") + "\n" +
                                     NounLine("élève", "C") + "\n");
    dir.Write("irreguliers.txt", "roi - reine\n");
    TExercise exercise(FirstPick());
    exercise.StartUp(dir.Path());
    EXPECT_EQ(exercise.NounCount(), 3);
    EXPECT_EQ(exercise.NonRegularCount(), 2);
    EXPECT_EQ(exercise.NounsDone().size(), 3u);
    EXPECT_EQ(exercise.Irregulars().size(), 1u);
    // The setting keeps its default of 20 although the list has 3 nouns. A short list lowers
    // ExerciseQuestions, at the new exercise, and leaves the setting alone.
    EXPECT_EQ(exercise.QuestionsSetting(), 20);
    EXPECT_FALSE(exercise.ExcludeRegularSetting());
    // Nothing to click until the first new exercise is prepared.
    EXPECT_FALSE(exercise.View().btQuestionEnabled);

    exercise.NewExercise();
    ExpectReady(exercise.View());
    EXPECT_EQ(DoneCount(exercise), 0u);
}

// A list that cannot be read leaves the question button off, also after a new exercise.
TEST(ExerciseStartUp, AFailedReadKeepsTheQuestionButtonOff) {
    struct TCase {
        bool writeNouns;
        bool writeIrregulars;
    };
    // Either file missing, then both: one list read well is not enough to turn the button on.
    for (const TCase& c : {TCase{false, true}, TCase{true, false}, TCase{false, false}}) {
        SCOPED_TRACE(std::to_string(c.writeNouns) + std::to_string(c.writeIrregulars));
        TTempDir dir;
        if (c.writeNouns) {
            dir.Write("substantifs.txt", NounLine("ami", "-") + "\n");
        }
        if (c.writeIrregulars) {
            dir.Write("irreguliers.txt", "roi - reine\n");
        }
        TExercise exercise(FirstPick());
        try {
            exercise.StartUp(dir.Path());
            // Reached only when StartUp returns normally; without it, a start-up that no longer
            // throws would go unnoticed here.
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_STREQ(error.what(), "File not found");
        }
        exercise.NewExercise();
        EXPECT_EQ(exercise.View().btQuestionCaption, "Commencer");
        EXPECT_FALSE(exercise.View().btQuestionEnabled);
        exercise.NewExercise();
        EXPECT_FALSE(exercise.View().btQuestionEnabled);
        // Whatever the options, the next new exercise has nothing to ask either.
        for (const char* questions : {"15", "5"}) {
            exercise.SetQuestionsFromText(questions);
            exercise.NewExercise();
            EXPECT_FALSE(exercise.View().btQuestionEnabled) << questions;
            // The flip carries over to the next pass, so both counts are tried with both states:
            // "15" with the exclusion off then on, "5" with it on then off.
            exercise.ToggleExcludeRegular();
            exercise.NewExercise();
            EXPECT_FALSE(exercise.View().btQuestionEnabled) << questions << ", exclusion toggled";
        }
    }
}

// Each reply of the whole exercise, and what its evaluation shows.
struct TWholeExerciseStep {
    // Passed to the evaluating click and expected back unchanged in edFem, trailing blank
    // included.
    const char* reply;
    const char* verdict;
    TColour verdictColour;
    // The running number of right replies, as the text of its box; the test turns it into a number
    // to work out the wrong ones.
    const char* correct;
    const char* success;
    TColour successColour;
};
// A trailing blank ("une reine ") or a capital ("une Cousine") makes a reply wrong. The rates are
// whole percentages of the questions evaluated so far: 3 of 7 is 42.86, shown as 43% in red; 5 of
// 9 is 55.56, shown as 56% in yellow; 6 of 10 gives 60%, the lowest rate shown in lime.
const TWholeExerciseStep WholeExerciseSteps[] = {
    {"une amie", "Réponse correcte", TColour::Lime, "1", "100%", TColour::Lime},
    {"une femme médecin", "Réponse correcte", TColour::Lime, "2", "100%", TColour::Lime},
    {"une reine ", "Faux! Réponse correcte: une reine", TColour::Red, "2", "67%", TColour::Lime},
    {"", "Faux! Réponse correcte: une élève", TColour::Red, "2", "50%", TColour::Yellow},
    {"une Cousine", "Faux! Réponse correcte: une cousine", TColour::Red, "2", "40%", TColour::Red},
    {"une chanteuse", "Réponse correcte", TColour::Lime, "3", "50%", TColour::Yellow},
    {"une inventeur", "Faux! Réponse correcte: une inventrice / une inventeuse", TColour::Red, "3",
     "43%", TColour::Red},
    {"un témoin", "Réponse correcte", TColour::Lime, "4", "50%", TColour::Yellow},
    {"une voisine", "Réponse correcte", TColour::Lime, "5", "56%", TColour::Yellow},
    {"une profe", "Réponse correcte", TColour::Lime, "6", "60%", TColour::Lime},
};

// One whole exercise in list order: right, Answer2-only, wrong and empty replies, checking
// every control after each ask and each evaluation.
TEST(ExerciseCycle, AWholeExerciseThroughEveryState) {
    const TNouns nouns = TenNouns();
    TExercise exercise(FirstPick());
    exercise.StartUp(nouns, RoiReine());
    exercise.NewExercise();
    // 20 questions asked for, but only 10 nouns to draw.
    EXPECT_EQ(exercise.ExerciseQuestions(), 10);
    ExpectReady(exercise.View());

    // A copy, because View() returns a reference to the one view that the next click changes.
    TView before = exercise.View();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        const TWholeExerciseStep& step = WholeExerciseSteps[i];
        // The ask step must ignore the reply text: "left over" may not show up in edFem.
        ASSERT_EQ(exercise.QuestionClick("left over"), TQuestionResult::Asked);
        const TView& asked = exercise.View();
        EXPECT_EQ(asked.laQuestion, "Question " + std::to_string(i + 1) + " / 10");
        EXPECT_EQ(asked.edMasc, "un " + nouns[i].Masculine);
        EXPECT_EQ(asked.edFem, "");
        EXPECT_EQ(asked.edEval, "");
        EXPECT_EQ(asked.edEvalColour, TColour::Default);
        EXPECT_EQ(asked.btQuestionCaption, "Réponse");
        EXPECT_TRUE(asked.btQuestionEnabled);
        // The score stays as the previous evaluation left it.
        EXPECT_EQ(asked.edQuestions, before.edQuestions);
        EXPECT_EQ(asked.edCorrect, before.edCorrect);
        EXPECT_EQ(asked.edFalse, before.edFalse);
        EXPECT_EQ(asked.edSuccess, before.edSuccess);
        EXPECT_EQ(asked.edSuccessColour, before.edSuccessColour);
        EXPECT_EQ(DoneCount(exercise), static_cast<std::size_t>(i + 1));

        const TQuestionResult result = exercise.QuestionClick(step.reply);
        // The tenth evaluation reports Finished in place of Evaluated, though its verdict and
        // score are shown like the others.
        EXPECT_EQ(result, i == 9 ? TQuestionResult::Finished : TQuestionResult::Evaluated);
        const TView& evaluated = exercise.View();
        EXPECT_EQ(evaluated.laQuestion, asked.laQuestion);
        EXPECT_EQ(evaluated.edMasc, "un " + nouns[i].Masculine);
        EXPECT_EQ(evaluated.edFem, step.reply);
        EXPECT_EQ(evaluated.edEval, step.verdict);
        EXPECT_EQ(evaluated.edEvalColour, step.verdictColour);
        EXPECT_EQ(evaluated.edQuestions, std::to_string(i + 1));
        EXPECT_EQ(evaluated.edCorrect, step.correct);
        // Wrong replies are the evaluated ones less the right ones: at i = 3, 4 - 2 = 2.
        EXPECT_EQ(evaluated.edFalse, std::to_string(i + 1 - std::stoi(step.correct)));
        EXPECT_EQ(evaluated.edSuccess, step.success);
        EXPECT_EQ(evaluated.edSuccessColour, step.successColour);
        EXPECT_EQ(evaluated.btQuestionCaption, "Question");
        EXPECT_TRUE(evaluated.btQuestionEnabled);
        // Kept for the next pass, where asking must leave these score boxes untouched.
        before = evaluated;
    }
    // Finished: the end dialog closes, the button goes off and keeps its caption.
    exercise.EndDialogClosed();
    EXPECT_EQ(exercise.View().btQuestionCaption, "Question");
    EXPECT_FALSE(exercise.View().btQuestionEnabled);
    EXPECT_EQ(exercise.View().edSuccess, "60%");

    exercise.NewExercise();
    ExpectReady(exercise.View());
    EXPECT_EQ(exercise.QuestionNumber(), 0);
    EXPECT_EQ(exercise.CorrectCount(), 0);
    EXPECT_EQ(DoneCount(exercise), 0u);
}

TEST(ExerciseCycle, NewExerciseWhileAReplyIsAwaitedDropsTheQuestion) {
    TExercise exercise(FirstPick());
    exercise.StartUp(TenNouns(), RoiReine());
    exercise.NewExercise();
    // Ask, answer rightly, ask again: there is now a score of 1 and an open question, both of
    // which the new exercise has to clear.
    exercise.QuestionClick("");
    exercise.QuestionClick("une amie");
    exercise.QuestionClick("");
    ASSERT_EQ(exercise.View().btQuestionCaption, "Réponse");

    exercise.NewExercise();
    ExpectReady(exercise.View());
    EXPECT_EQ(exercise.QuestionNumber(), 0);
    EXPECT_EQ(exercise.CorrectCount(), 0);
    EXPECT_EQ(DoneCount(exercise), 0u);
    // The dropped noun, and the one answered before, can come again.
    exercise.QuestionClick("");
    EXPECT_EQ(exercise.View().laQuestion, "Question 1 / 10");
    EXPECT_EQ(exercise.View().edMasc, "un ami");
}

TEST(ExerciseDraw, NoNounTwiceInAnExerciseAndAllOfThemInTheEnd) {
    TExercise exercise(SeededPick(7));
    exercise.StartUp(MixedNouns(40, {}), {});
    // The default of 20 would ask only half of the nouns.
    exercise.SetQuestionsFromText("40");
    // A new exercise resets the drawn count but keeps the pool in the order the last one left, so
    // later rounds check that the swaps lost or doubled no noun.
    for (int round = 0; round < 3; ++round) {
        exercise.NewExercise();
        std::set<std::string> asked;
        for (int i = 0; i < 40; ++i) {
            exercise.QuestionClick("");
            asked.insert(exercise.View().edMasc);
            EXPECT_EQ(DoneCount(exercise), static_cast<std::size_t>(i + 1));
            exercise.QuestionClick("");
        }
        EXPECT_EQ(asked.size(), 40u);
        EXPECT_EQ(exercise.View().laQuestion, "Question 40 / 40");
    }
}

TEST(ExerciseDraw, TheExclusionLeavesRegularNounsOutAndLowersTheCount) {
    // 13 of the 20 positions, which leaves 3, 4, 6, 7, 11, 12 and 17: seven nouns to ask.
    const std::set<int> regular = {0, 1, 2, 5, 8, 9, 10, 13, 14, 15, 16, 18, 19};
    TExercise exercise(SeededPick(3));
    exercise.StartUp(MixedNouns(20, regular), {});
    ASSERT_EQ(exercise.NonRegularCount(), 7);
    exercise.ToggleExcludeRegular();
    exercise.NewExercise();
    EXPECT_EQ(exercise.ExerciseQuestions(), 7);
    std::set<std::string> asked;
    for (int i = 0; i < 7; ++i) {
        exercise.QuestionClick("");
        if (i == 0) {
            EXPECT_EQ(exercise.View().laQuestion, "Question 1 / 7");
        }
        asked.insert(exercise.View().edMasc);
        exercise.QuestionClick("");
    }
    std::set<std::string> nonRegular;
    for (int i = 0; i < 20; ++i) {
        if (!regular.count(i)) {
            nonRegular.insert("un cousin" + std::to_string(i));
        }
    }
    // Equal sets show both that no regular noun was asked and that no other noun was missed.
    EXPECT_EQ(asked, nonRegular);
}

// Each eligible noun must be the first question about as often as the others; a draw that
// took the next eligible noun after a random position would favour those after regular runs.
TEST(ExerciseDraw, TheFirstQuestionIsUniformOverTheEligibleNouns) {
    // Only 0, 7 and 9 are eligible. Taking the next eligible noun from a random position would
    // give them 1, 7 and 2 chances in 10, or about 3000, 21000 and 6000 firsts, far from the 10000
    // ± 1000 accepted below.
    const std::set<int> regular = {1, 2, 3, 4, 5, 6, 8};
    TExercise exercise(SeededPick(11));
    exercise.StartUp(MixedNouns(10, regular), {});
    exercise.ToggleExcludeRegular();
    std::map<std::string, int> firsts;
    constexpr int Runs = 30000;
    for (int run = 0; run < Runs; ++run) {
        // No evaluation is needed between runs, since a new exercise drops the open question.
        exercise.NewExercise();
        exercise.QuestionClick("");
        ++firsts[exercise.View().edMasc];
    }
    // A noun that never came first would have no entry in the map, and the loop below would not
    // miss it.
    ASSERT_EQ(firsts.size(), 3u);
    for (const auto& [noun, count] : firsts) {
        EXPECT_NEAR(count, Runs / 3.0, Runs / 30.0) << noun;
    }
}

// How many questions a new exercise gets, and whether it can start at all.
TEST(ExerciseCount, NeverMoreQuestionsThanEligibleNouns) {
    struct TCase {
        int nouns;
        std::set<int> regular;
        const char* typed; // the number of questions option, or nullptr for the default 20
        bool exclude;
        int questions;
        bool enabled;
    };
    // With the exclusion, 30 nouns less 3 leave 27, so the default of 20 stands; 10 less 3 lower
    // it to 7; 3 less 3 leave nothing, and the button stays off.
    const TCase cases[] = {
        {25, {}, nullptr, false, 20, true},
        {8, {}, nullptr, false, 8, true},
        {8, {}, "9", false, 8, true}, // 9 is raised to 10, then the 8 nouns lower it
        {30, {}, "15", false, 15, true},
        {30, {0, 1, 2}, nullptr, true, 20, true},
        {10, {0, 1, 2}, nullptr, true, 7, true},
        {3, {0, 1, 2}, nullptr, true, 0, false},
        {3, {0, 1, 2}, nullptr, false, 3, true},
        {0, {}, nullptr, false, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nouns) + " nouns, exclusion " + std::to_string(c.exclude));
        TExercise exercise(FirstPick());
        exercise.StartUp(MixedNouns(c.nouns, c.regular), {});
        if (c.typed) {
            exercise.SetQuestionsFromText(c.typed);
        }
        if (c.exclude) {
            exercise.ToggleExcludeRegular();
        }
        exercise.NewExercise();
        EXPECT_EQ(exercise.ExerciseQuestions(), c.questions);
        EXPECT_EQ(exercise.View().btQuestionEnabled, c.enabled);
        if (c.enabled) {
            // The exercise runs to its end and then takes no further question.
            for (int i = 0; i < c.questions; ++i) {
                ASSERT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
                exercise.QuestionClick("");
            }
            EXPECT_EQ(exercise.QuestionNumber(), c.questions);
        }
    }
}

TEST(ExerciseSettings, ChangesWaitForTheNextNewExercise) {
    TExercise exercise(FirstPick());
    // The regular nouns come first, so with FirstPick the noun asked tells whether the exclusion
    // is in force.
    exercise.StartUp(MixedNouns(30, {0, 1, 2, 3}), {});
    exercise.NewExercise();
    exercise.QuestionClick("");
    exercise.SetQuestionsFromText("15");
    exercise.ToggleExcludeRegular();
    EXPECT_EQ(exercise.ExerciseQuestions(), 20);
    EXPECT_FALSE(exercise.ExcludeRegular());
    // The first nouns are regular; the running exercise still asks them.
    exercise.QuestionClick("");
    exercise.QuestionClick("");
    EXPECT_EQ(exercise.View().laQuestion, "Question 2 / 20");
    EXPECT_EQ(exercise.View().edMasc, "un cousin1");

    exercise.NewExercise();
    EXPECT_TRUE(exercise.ExcludeRegular());
    exercise.QuestionClick("");
    EXPECT_EQ(exercise.View().laQuestion, "Question 1 / 15");
    // cousin0 to cousin3 are now left out; the 26 others are enough for the 15 questions typed.
    EXPECT_EQ(exercise.View().edMasc, "un cousin4");
}

// A noun the drill cannot ask is left out of the draw, and the exercise goes on with the others.
TEST(ExerciseLeftOut, NounsWithoutATypableFeminineAreNeverAsked) {
    // A hex escape swallows every hex digit after it. These work because l, v and r are not hex
    // digits; a letter from a to f there would need the literal split.
    const TNouns nouns = {
        {"artiste", 'R'},       // no rule takes the ending: "une " alone
        {"ami", '-'},           //
        {"roi (vieilli)", 'I'}, // missing from the irregular list: two empty replies
        {"", 'N'},              // an empty noun field: "un " alone
        {"\xE9l\xE8ve", 'C'},   // a line saved in Latin-1
        {"chanteur", 'R'},      //
        {"h\xE9ros", 'I'},      // its entry cannot be found under the UTF-8 form
        {"roi", 'I'},           //
    };
    const std::set<std::string> askable = {"un ami", "un chanteur", "un roi"};
    for (const bool exclude : {false, true}) {
        SCOPED_TRACE(exclude ? "regular nouns excluded" : "every noun");
        TExercise exercise(FirstPick());
        exercise.StartUp(nouns, RoiReine());
        if (exclude) {
            exercise.ToggleExcludeRegular();
        }
        exercise.SetQuestionsFromText("20");
        exercise.NewExercise();
        // The count is lowered to the nouns that can be asked.
        const int expected = exclude ? 2 : 3;
        EXPECT_EQ(exercise.ExerciseQuestions(), expected);
        std::set<std::string> asked;
        TQuestionResult result = TQuestionResult::Asked;
        while (result != TQuestionResult::Finished) {
            ASSERT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
            asked.insert(exercise.View().edMasc);
            EXPECT_TRUE(askable.count(exercise.View().edMasc)) << exercise.View().edMasc;
            // Answering with Answer1 must count as right each time, so CorrectCount ends equal to
            // the number of questions.
            result = exercise.QuestionClick(exercise.Answer1());
        }
        EXPECT_EQ(asked.size(), static_cast<std::size_t>(expected));
        EXPECT_EQ(exercise.CorrectCount(), expected);
        // Askable does not depend on the exclusion: "ami" stays askable in both passes, though the
        // second does not draw it.
        for (std::int32_t i = 0; i < exercise.NounCount(); ++i) {
            EXPECT_EQ(exercise.Askable(i),
                      askable.count("un " + nouns[static_cast<std::size_t>(i)].Masculine) == 1)
                << nouns[static_cast<std::size_t>(i)].Masculine;
        }
    }
}

TEST(SuccessRate, DividesFirstAndRoundsHalvesToEven) {
    struct TCase {
        int correct;
        int questions;
        int rate;
        TColour colour;
    };
    // Exact halves go to the even number: 12.5 to 12, 37.5 to 38, 62.5 to 62. Dividing first
    // matters for 23 of 40: 0.575 has no exact binary form and falls slightly short, so the rate
    // is 57, where 2300 / 40 would be exactly 57.5 and round to 58. The rows with 49, 50, 59 and
    // 60 pin the colour limits.
    const TCase cases[] = {
        {0, 1, 0, TColour::Red},        {1, 2, 50, TColour::Yellow}, {3, 5, 60, TColour::Lime},
        {1, 8, 12, TColour::Red},       {3, 8, 38, TColour::Red},    {5, 8, 62, TColour::Lime},
        {23, 40, 57, TColour::Yellow},  {11, 40, 28, TColour::Red},  {1, 1, 100, TColour::Lime},
        {59, 100, 59, TColour::Yellow}, {49, 100, 49, TColour::Red},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.correct) + "/" + std::to_string(c.questions));
        const int rate = SuccessRate(c.correct, c.questions);
        EXPECT_EQ(rate, c.rate);
        EXPECT_EQ(SuccessColour(rate), c.colour);
    }
}

} // namespace
} // namespace varlenc
