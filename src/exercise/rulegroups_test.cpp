// Practising by rule: the items of Options > "Règle à travailler", the draw of one rule group,
// the score per rule of an exercise, and the choice across a reload of the lists.

#include "exercise/exercise.h"
#include "exercise/rulegroups.h"

#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;

// Six groups; "+e" holds two regular nouns and one of another letter, "déjà en -e" only a
// regular one, and porteur goes with chanteur by its pair.
TNouns TwelveNouns() {
    // The order counts: the score test further down pairs its replies with these nouns by
    // position.
    return {{"acteur", 'R'},   {"directeur", 'R'}, {"lecteur", 'R'}, {"moniteur", 'R'},
            {"chanteur", 'R'}, {"ami", '-'},       {"voisin", '-'},  {"client", 'x'},
            {"roi", 'I'},      {"porteur", 'I'},   {"élève", 'C'},   {"philosophe", '-'}};
}

TIrregulars TwoIrregulars() {
    // The same word twice stands for a single accepted feminine.
    return {{"roi", "reine", "reine"}, {"porteur", "porteuse", "porteuse"}};
}

// The visible half of a rule item, without its Group, so that an expected menu can be written as
// captions and check marks.
struct TShownItem {
    std::string Caption;
    bool Checked;
    bool operator==(const TShownItem&) const = default;
};

// GoogleTest finds this overload through the argument's namespace, so a failed comparison prints
// "[x] +e (1)" rather than raw bytes.
void PrintTo(const TShownItem& item, std::ostream* os) {
    *os << (item.Checked ? "[x] " : "[ ] ") << item.Caption;
}

std::vector<TShownItem> Shown(const TExercise& exercise) {
    std::vector<TShownItem> shown;
    for (const TRuleItem& item : exercise.RuleItems()) {
        shown.push_back({item.Caption, item.Checked});
    }
    return shown;
}

// The caption must match exactly, count included, and the counts move with the exclusion and the
// lists: "+e (3)" exists only while regular nouns are counted. A miss records a failure without
// stopping the test, and the nullopt it returns means every rule.
TRuleChoice GroupCaptioned(const TExercise& exercise, const std::string& caption) {
    for (const TRuleItem& item : exercise.RuleItems()) {
        if (item.Caption == caption) {
            return item.Group;
        }
    }
    ADD_FAILURE() << "no item " << caption;
    return std::nullopt;
}

// Gives each test the twelve nouns, an exercise already started and a random source that notes
// each bound it receives. Answering bound - 1 takes the last index allowed, so the draws are the
// same on every run.
class PractiseByRule : public ::testing::Test {
protected:
    PractiseByRule() {
        Exercise.StartUp(TwelveNouns(), TwoIrregulars());
        Exercise.NewExercise();
    }
    // Asks every question of the exercise, with the right reply; gives the nouns shown.
    std::set<std::string> AskAll() {
        std::set<std::string> asked;
        // Each turn takes two clicks: the first asks a question, the second hands in the reply.
        // The noun is read between them, while its question is open. With nothing to ask, the loop
        // is skipped and the set stays empty.
        while (Exercise.View().btQuestionEnabled) {
            EXPECT_EQ(Exercise.QuestionClick(""), TQuestionResult::Asked);
            asked.insert(Exercise.View().edMasc);
            if (Exercise.QuestionClick(Exercise.Answer1()) == TQuestionResult::Finished) {
                Exercise.EndDialogClosed();
            }
        }
        return asked;
    }
    std::vector<std::int32_t> Picks; // the bounds the draw asked the random source for
    // Declared after Picks, which the callback writes to: members are built in this order and
    // destroyed in reverse, so Picks exists for as long as the exercise does.
    TExercise Exercise{[this](std::int32_t bound) {
        Picks.push_back(bound);
        return bound - 1;
    }};
};

TEST_F(PractiseByRule, TheItemsCountTheNounsTheNextExerciseCanDraw) {
    const std::vector<TShownItem> all = {
        {"Toutes les règles", true},
        {"-teur → -trice (4)", false},
        {"+e (3)", false},
        {"-teur → -teuse (2)", false},
        {"forme irrégulière (1)", false},
        {"même forme, seul l'article change (1)", false},
        {"déjà en -e, seul l'article change (1)", false},
    };
    EXPECT_EQ(Shown(Exercise), all);

    // The exclusion leaves out the regular nouns, and the groups they alone made.
    Exercise.ToggleExcludeRegular();
    const std::vector<TShownItem> nonRegular = {
        {"Toutes les règles", true},
        {"-teur → -trice (4)", false},
        {"-teur → -teuse (2)", false},
        {"forme irrégulière (1)", false},
        {"même forme, seul l'article change (1)", false},
        {"+e (1)", false},
    };
    EXPECT_EQ(Shown(Exercise), nonRegular);

    // A chosen group stays in the list, checked, when the exclusion empties it.
    Exercise.ToggleExcludeRegular();
    Exercise.ChooseRule(GroupCaptioned(Exercise, "déjà en -e, seul l'article change (1)"));
    Exercise.ToggleExcludeRegular();
    std::vector<TShownItem> emptied = nonRegular;
    emptied[0].Checked = false;
    emptied.push_back({"déjà en -e, seul l'article change (0)", true});
    EXPECT_EQ(Shown(Exercise), emptied);
}

// Nouns left out of the draw count in no group: the counts are what the next exercise asks.
TEST(RuleItems, NounsLeftOutOfTheDrawAreNotCounted) {
    TExercise exercise;
    exercise.StartUp({{"acteur", 'R'},
                      {"artiste", 'R'}, // no rule takes its ending
                      {"\xE9"
                       "diteur",
                       'R'},         // a Latin-1 line
                      {"dieu", 'I'}, // missing from the irregular list
                      {"roi", 'I'}},
                     {{"roi", "reine", "reine"}});
    const std::vector<TShownItem> items = {
        {"Toutes les règles", true},
        {"forme irrégulière (1)", false},
        {"-teur → -trice (1)", false},
    };
    EXPECT_EQ(Shown(exercise), items);
    exercise.ChooseRule(GroupCaptioned(exercise, "-teur → -trice (1)"));
    exercise.NewExercise();
    EXPECT_EQ(exercise.ExerciseQuestions(), 1);
}

TEST_F(PractiseByRule, TheDrawTakesOnlyTheGroupWithTheExclusionBoundedByWhatIsLeft) {
    struct TCase {
        const char* Caption;
        bool Exclude;
        std::set<std::string> Nouns;
    };
    const TCase cases[] = {
        {"-teur → -trice (4)", false, {"un acteur", "un directeur", "un lecteur", "un moniteur"}},
        {"-teur → -teuse (2)", false, {"un chanteur", "un porteur"}},
        {"+e (3)", false, {"un ami", "un voisin", "un client"}},
        {"+e (1)", true, {"un client"}},
        {"forme irrégulière (1)", true, {"un roi"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        if (Exercise.ExcludeRegularSetting() != c.Exclude) {
            Exercise.ToggleExcludeRegular();
        }
        Exercise.ChooseRule(GroupCaptioned(Exercise, c.Caption));
        Exercise.NewExercise();
        // Twenty questions asked for: as many as the group has nouns left.
        EXPECT_EQ(Exercise.ExerciseQuestions(), static_cast<std::int32_t>(c.Nouns.size()));
        Picks.clear();
        EXPECT_EQ(AskAll(), c.Nouns);
        EXPECT_EQ(Exercise.QuestionNumber(), Exercise.ExerciseQuestions());
        // Each pick was among the group's nouns not yet drawn, and nothing else.
        ASSERT_EQ(Picks.size(), c.Nouns.size());
        for (std::size_t i = 0; i < Picks.size(); ++i) {
            EXPECT_EQ(Picks[i], static_cast<std::int32_t>(c.Nouns.size() - i));
        }
    }
}

TEST_F(PractiseByRule, TheChoiceWaitsForTheNextNouveau) {
    // Opens a question first, so that the choice is made in the middle of an exercise.
    Exercise.QuestionClick("");
    Exercise.ChooseRule(GroupCaptioned(Exercise, "forme irrégulière (1)"));
    // PractisedRule tells the rule of the running exercise, which keeps its 12 questions until it
    // is replaced.
    EXPECT_EQ(Exercise.PractisedRule(), std::nullopt);
    EXPECT_EQ(Exercise.ExerciseQuestions(), 12);
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.PractisedRule(), TRule::Irregular);
    EXPECT_EQ(Exercise.ExerciseQuestions(), 1);
    EXPECT_EQ(Shown(Exercise)[0], (TShownItem{"Toutes les règles", false}));

    // No group is the choice behind the first item, so all 12 nouns come back.
    Exercise.ChooseRule(std::nullopt);
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 12);
}

TEST_F(PractiseByRule, AGroupOfRegularNounsOnlyUnderTheExclusionLeavesNothingToAsk) {
    Exercise.ChooseRule(GroupCaptioned(Exercise, "déjà en -e, seul l'article change (1)"));
    Exercise.ToggleExcludeRegular();
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 0);
    EXPECT_FALSE(Exercise.View().btQuestionEnabled);
    EXPECT_EQ(Exercise.View().btQuestionToolTip,
              "Tous les substantifs de la règle choisie sont réguliers\u00a0: décochez Options > "
              "Exclure substantifs réguliers, ou choisissez une autre règle dans Options > "
              "Règle à travailler, puis choisissez Exercice > Nouveau.");
}

TEST(RuleScores, OneRowPerGroupMetTheWorstFirst) {
    // The nouns in list order, each replied right or wrong as listed.
    TExercise exercise([](std::int32_t) { return 0; });
    exercise.StartUp(TwelveNouns(), TwoIrregulars());
    exercise.NewExercise();
    const bool right[] = {true, false, false, true,  true, false,
                          true, true,  false, false, true, true};
    for (const bool r : right) {
        exercise.QuestionClick("");
        if (exercise.QuestionClick(r ? exercise.Answer1() : "une faute") ==
            TQuestionResult::Finished) {
            exercise.EndDialogClosed();
        }
    }
    struct TRow {
        std::string_view Wording;
        std::int32_t Questions;
        std::int32_t Correct;
        std::int32_t Success;
        TColour Colour;
    };
    const TRow expected[] = {
        {"forme irrégulière", 1, 0, 0, TColour::Red},
        {"-teur → -trice", 4, 2, 50, TColour::Yellow},
        {"-teur → -teuse", 2, 1, 50, TColour::Yellow},
        {"+e", 3, 2, 67, TColour::Lime},
        {"même forme, seul l'article change", 1, 1, 100, TColour::Lime},
        {"déjà en -e, seul l'article change", 1, 1, 100, TColour::Lime},
    };
    const std::vector<TRuleScore> scores = RuleScores(exercise.Review());
    ASSERT_EQ(scores.size(), std::size(expected));
    for (std::size_t i = 0; i < scores.size(); ++i) {
        SCOPED_TRACE(expected[i].Wording);
        EXPECT_EQ(scores[i].Wording, expected[i].Wording);
        EXPECT_EQ(RuleWording(scores[i].Group), expected[i].Wording);
        EXPECT_EQ(scores[i].Questions, expected[i].Questions);
        EXPECT_EQ(scores[i].Correct, expected[i].Correct);
        EXPECT_EQ(scores[i].Success, expected[i].Success);
        EXPECT_EQ(scores[i].Colour, expected[i].Colour);
    }
    exercise.NewExercise();
    EXPECT_TRUE(RuleScores(exercise.Review()).empty());
}

// Both irregular letters group a noun by the pair the irregular list gives it, as its suffix
// would; a noun whose pair follows no rule is an irregular form.
TEST(RuleGroupsTest, BothIrregularLettersGroupByThePair) {
    const TIrregulars irregulars = TwoIrregulars();
    const TIrregularLookup lookup(irregulars);
    for (const char code : {'I', 'i'}) {
        SCOPED_TRACE(code);
        TRuleGroups groups;
        groups.Build({{"porteur", code}, {"roi", code}, {"chanteur", 'R'}}, lookup);
        EXPECT_EQ(groups.GroupOf(0), groups.GroupOf(2));
        EXPECT_EQ(groups.GroupOf(1), TRule::Irregular);
        EXPECT_EQ(groups.Count(groups.GroupOf(2), true), 2);
    }
}

// Works on files, as a reload reads the lists from a directory. The steps build on one another:
// the group survives a reload, then a failed read, and is dropped when the lists no longer have
// it.
TEST(PractiseByRuleReload, KeepsTheChosenGroupWhileTheListsHaveIt) {
    TTempDir dir;
    dir.Write(NounFileName, NounLine("acteur", "R") + "\n" + NounLine("ami", "-") + "\n");
    // An empty file reads as a list without irregular nouns; a missing one makes the reload throw,
    // as used below.
    dir.Write(IrregularFileName, "");
    TExercise exercise([](std::int32_t) { return 0; });
    exercise.StartUp(dir.Path());
    exercise.ChooseRule(GroupCaptioned(exercise, "-teur → -trice (1)"));
    exercise.ToggleExcludeRegular();

    // Still there, with a new count.
    dir.Write(NounFileName, NounLine("acteur", "R") + "\n" + NounLine("lecteur", "R") + "\n");
    exercise.ReloadLists(dir.Path());
    EXPECT_EQ(exercise.PractisedRuleSetting(), TRule::TeurTrice);
    exercise.NewExercise();
    // Acteur and lecteur are both non-regular, so the exclusion, still on, removes neither.
    EXPECT_EQ(exercise.ExerciseQuestions(), 2);

    // A failed read keeps the choice for the next good one.
    std::filesystem::remove(dir.Path() / IrregularFileName);
    EXPECT_THROW(exercise.ReloadLists(dir.Path()), EInOutError);
    EXPECT_EQ(exercise.PractisedRuleSetting(), TRule::TeurTrice);
    dir.Write(IrregularFileName, "");

    // Gone from the new lists: every rule again, the exclusion kept.
    dir.Write(NounFileName, NounLine("ami", "-") + "\n" + NounLine("élève", "C") + "\n");
    exercise.ReloadLists(dir.Path());
    EXPECT_EQ(exercise.PractisedRuleSetting(), std::nullopt);
    EXPECT_TRUE(exercise.ExcludeRegularSetting());
    // Ami is regular and left out by the exclusion, so its "+e" group has no item; élève alone
    // gives the 1.
    const std::vector<TShownItem> items = {
        {"Toutes les règles", true},
        {"même forme, seul l'article change (1)", false},
    };
    EXPECT_EQ(Shown(exercise), items);
    exercise.NewExercise();
    EXPECT_EQ(exercise.PractisedRule(), std::nullopt);
    EXPECT_EQ(exercise.ExerciseQuestions(), 1);
}

} // namespace
} // namespace varlenc
