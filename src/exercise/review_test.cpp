// The review of an exercise, the retry of its mistakes, the rule line and the reasons the
// question button gives when it is off.

#include "exercise/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varlenc {
namespace {

// The order matters: with a random source that returns 0 the nouns are asked as listed, so ami is
// entry 0, roi 1, élève 2, acteur 3, veuf 4 and cousin 5. The two marked '-' are the regular ones,
// which the exclusion leaves out.
TNouns SixNouns() {
    return {{"ami", '-'},    {"roi", 'I'},  {"élève", 'C'},
            {"acteur", 'R'}, {"veuf", 'R'}, {"cousin", '-'}};
}

TIrregulars RoiReine() {
    return {{"roi", "reine", "reine"}};
}

// Always the first noun not yet drawn, so the nouns come in list order.
TRandomPick FirstPick() {
    return [](std::int32_t) { return 0; };
}

// Asks one question and replies right or wrong; gives the noun shown.
std::string AskAndReply(TExercise& exercise, bool right) {
    // The first click must find no question waiting, otherwise it would judge the empty text as a
    // reply instead of asking.
    EXPECT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
    // Copied before the second click, so the returned text is that of the question whatever the
    // view shows afterwards.
    std::string shown = exercise.View().edMasc;
    const TQuestionResult result = exercise.QuestionClick(right ? exercise.Answer1() : "une faute");
    EXPECT_NE(result, TQuestionResult::Asked);
    // The last reply leaves the end dialog open, and the button gives its reason for being off
    // only once that is closed. Closing it here lets callers check the finished state straight
    // after their last question.
    if (result == TQuestionResult::Finished) {
        exercise.EndDialogClosed();
    }
    return shown;
}

// Each test begins with a running exercise of six nouns and no question asked yet. The random
// source returns 0 each time, so the nouns come in list order, and it records the bounds it was
// given. A test that needs other nouns calls StartUp and NewExercise again.
class Review : public ::testing::Test {
protected:
    Review() {
        // Twenty questions asked for, six nouns: exercises of six.
        Exercise.StartUp(SixNouns(), RoiReine());
        Exercise.NewExercise();
    }
    // Declared before Exercise, whose random source writes to it: members are built in this order
    // and destroyed in reverse, so the vector outlives the function that uses it.
    std::vector<std::int32_t> Picks; // the bounds the draw asked the random source for
    TExercise Exercise{[this](std::int32_t bound) {
        Picks.push_back(bound);
        return 0;
    }};
};

TEST_F(Review, OneRowPerEvaluatedQuestionInOrder) {
    EXPECT_TRUE(Exercise.Review().Rows().empty());
    AskAndReply(Exercise, true);  // ami
    AskAndReply(Exercise, false); // roi
    Exercise.QuestionClick("");   // élève waits for its reply
    EXPECT_EQ(Exercise.Review().Rows().size(), 2u);
    Exercise.QuestionClick("une élève");
    AskAndReply(Exercise, false); // acteur

    const std::vector<TReviewRow>& rows = Exercise.Review().Rows();
    ASSERT_EQ(rows.size(), 4u);
    struct TExpected {
        const char* Masculine;
        const char* Reply;
        const char* Accepted;
        bool Correct;
        const char* Rule;
    };
    const TExpected expected[] = {
        {"un ami", "une amie", "une amie", true, "+e"},
        {"un roi", "une faute", "une reine", false, "forme irrégulière"},
        {"un élève", "une élève", "une élève", true, "même forme, seul l'article change"},
        {"un acteur", "une faute", "une actrice", false, "-teur → -trice"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].Number, static_cast<std::int32_t>(i) + 1);
        EXPECT_EQ(rows[i].NounIndex, static_cast<std::int32_t>(i));
        EXPECT_EQ(rows[i].Masculine, expected[i].Masculine);
        EXPECT_EQ(rows[i].Reply, expected[i].Reply);
        EXPECT_EQ(AcceptedText(rows[i]), expected[i].Accepted);
        EXPECT_EQ(rows[i].Correct, expected[i].Correct);
        EXPECT_EQ(rows[i].Rule, expected[i].Rule);
    }
    EXPECT_EQ(Exercise.Review().WrongNouns(), (std::vector<std::int32_t>{1, 3}));
}

// The same words as the rule line, so that an irregular pair names the ending rule it follows
// there too, as the table per rule groups it.
TEST_F(Review, TheRuleIsWordedAsTheRuleLineWordsIt) {
    Exercise.StartUp({{"porteur", 'I'}}, {{"porteur", "porteuse", "porteuse"}});
    Exercise.NewExercise();
    AskAndReply(Exercise, true);
    ASSERT_EQ(Exercise.Review().Rows().size(), 1u);
    EXPECT_EQ(Exercise.Review().Rows()[0].Rule, "-teur → -teuse");
    EXPECT_EQ(Exercise.View().laRule, "Règle\u00a0: -teur → -teuse (un porteur → une porteuse)");
    EXPECT_EQ(RuleScores(Exercise.Review())[0].Wording, "-teur → -teuse");
}

// The 1990 spelling is right: the verdict, the score and the Bilan say so, the rule line names
// the spelling, and the sound is that of the accepted reply it spells.
TEST_F(Review, AReplyWithoutTheCircumflexOnIOrUIsRight) {
    Exercise.StartUp(
        {{"maître", 'L'}, {"hôte", 'I'}, {"inventeur", 'r'}, {"pompier", 'P'}, {"témoin", 'N'}},
        {{"hôte", "hôtesse", "hôte"}});
    Exercise.NewExercise();
    struct TCase {
        const char* Reply;
        bool Right;
        const char* Verdict;
        const char* RuleLine;
        const char* Gap;
        const char* Spoken;
    };
    const TCase cases[] = {
        {"une maitresse", true, "Réponse correcte",
         "Règle\u00a0: -e → -esse (un maître → une maîtresse) (orthographe de 1990)", "",
         "une maîtresse"},
        // The circumflex on o is no rectification: the reply is wrong, and the first is spoken.
        {"une hotesse", false, "Faux! Réponse correcte: une hôtesse / une hôte",
         "Règle\u00a0: -e → -esse ou même forme (un hôte → une hôtesse / une hôte)",
         "Écart\u00a0: accent\u00a0: «\u00a0o\u00a0» tapé, «\u00a0ô\u00a0» attendu", "une hôtesse"},
        // The second accepted reply, given, is the one spoken.
        {"une inventeuse", true, "Réponse correcte",
         "Règle\u00a0: -teur → -trice ou -teuse (un inventeur → une inventrice / une inventeuse)",
         "", "une inventeuse"},
        // Wrong: the first accepted reply, unless only the second is a feminine.
        {"une pompière", false, "Faux! Réponse correcte: un pompier / une femme pompier",
         "Règle\u00a0: «\u00a0femme\u00a0» + nom (un pompier → un pompier / une femme pompier)",
         "Écart\u00a0: règle\u00a0: -er → -ère appliquée\u00a0; ici «\u00a0femme\u00a0» + nom",
         "une femme pompier"},
        {"une témoin", false, "Faux! Réponse correcte: un témoin",
         "Règle\u00a0: pas de féminin (un témoin → un témoin)",
         "Écart\u00a0: article\u00a0: «\u00a0une\u00a0» tapé, «\u00a0un\u00a0» attendu",
         "un témoin"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reply);
        Exercise.QuestionClick("");
        const TQuestionResult result = Exercise.QuestionClick(c.Reply);
        EXPECT_EQ(Exercise.View().edEval, c.Verdict);
        EXPECT_EQ(Exercise.View().edEvalColour, c.Right ? TColour::Lime : TColour::Red);
        EXPECT_EQ(Exercise.View().laRule, c.RuleLine);
        EXPECT_EQ(Exercise.View().laGap, c.Gap);
        EXPECT_EQ(Exercise.SpokenReply(), c.Spoken);
        EXPECT_EQ(Exercise.Review().Rows().back().Correct, c.Right);
        if (result == TQuestionResult::Finished) {
            Exercise.EndDialogClosed();
        }
    }
    EXPECT_EQ(Exercise.CorrectCount(), 2);
    EXPECT_EQ(Exercise.Review().Rows()[0].Spoken, "une maîtresse");
}

TEST_F(Review, BothAcceptedRepliesAreListed) {
    Exercise.StartUp({{"inventeur", 'r'}}, {});
    Exercise.NewExercise();
    AskAndReply(Exercise, false);
    ASSERT_EQ(Exercise.Review().Rows().size(), 1u);
    EXPECT_EQ(Exercise.Review().Rows()[0].Answer1, "une inventrice");
    EXPECT_EQ(Exercise.Review().Rows()[0].Answer2, "une inventeuse");
    EXPECT_EQ(AcceptedText(Exercise.Review().Rows()[0]), "une inventrice / une inventeuse");
}

TEST_F(Review, ANewExerciseEmptiesItAndADroppedQuestionIsNotInIt) {
    AskAndReply(Exercise, false);
    // This question is still waiting when the next line starts a new exercise, so it never gets a
    // row, and the mistake made before it is forgotten with the rest.
    Exercise.QuestionClick("");
    Exercise.NewExercise();
    EXPECT_TRUE(Exercise.Review().Rows().empty());
    EXPECT_FALSE(Exercise.View().mExerciseRetryEnabled);
}

TEST_F(Review, TheRuleLineFollowsEachReplyAndIsEmptyWhileOneIsAwaited) {
    EXPECT_EQ(Exercise.View().laRule, "");
    Exercise.QuestionClick("");
    EXPECT_EQ(Exercise.View().laRule, "");
    Exercise.QuestionClick("une amie");
    EXPECT_EQ(Exercise.View().laRule, "Règle\u00a0: +e (un ami → une amie)");
    Exercise.QuestionClick("");
    EXPECT_EQ(Exercise.View().laRule, "");
    Exercise.QuestionClick("une faute");
    EXPECT_EQ(Exercise.View().laRule, "Règle\u00a0: forme irrégulière");
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.View().laRule, "");
}

TEST_F(Review, TheGapLineFollowsTheRuleLineAndNamesWhatWasWrong) {
    EXPECT_EQ(Exercise.View().laGap, "");
    Exercise.QuestionClick("");
    Exercise.QuestionClick("une amie");
    EXPECT_EQ(Exercise.View().laGap, "");
    EXPECT_TRUE(Exercise.View().laGapDifference.empty());
    Exercise.QuestionClick("");
    Exercise.QuestionClick("une Reine");
    EXPECT_EQ(
        Exercise.View().laGap,
        "Écart\u00a0: majuscule\u00a0: «\u00a0Reine\u00a0» tapé, «\u00a0reine\u00a0» attendu");
    EXPECT_EQ(Exercise.View().laGapDifference,
              (std::vector<TDiffSegment>{{TDiffKind::Same, "une ", "une "},
                                         {TDiffKind::Replaced, "R", "r"},
                                         {TDiffKind::Same, "eine", "eine"}}));
    // Nothing gives the answer away while the next reply is awaited.
    Exercise.QuestionClick("");
    EXPECT_EQ(Exercise.View().laGap, "");
    EXPECT_TRUE(Exercise.View().laGapDifference.empty());
    Exercise.QuestionClick("un élève");
    EXPECT_EQ(Exercise.View().laGap,
              "Écart\u00a0: article\u00a0: «\u00a0un\u00a0» tapé, «\u00a0une\u00a0» attendu");

    // The Bilan has the same sentence, without the line's heading, for the wrong rows only.
    std::vector<std::string> gaps;
    for (const TReviewRow& row : Exercise.Review().Rows()) {
        gaps.push_back(row.Gap);
    }
    EXPECT_EQ(gaps,
              (std::vector<std::string>{
                  "", "majuscule\u00a0: «\u00a0Reine\u00a0» tapé, «\u00a0reine\u00a0» attendu",
                  "article\u00a0: «\u00a0un\u00a0» tapé, «\u00a0une\u00a0» attendu"}));
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.View().laGap, "");
    EXPECT_TRUE(Exercise.View().laGapDifference.empty());
}

TEST_F(Review, RetryDrawsOnlyTheWrongNounsEachOnceInAFreshDraw) {
    // By list order the misses fall on roi, acteur and veuf, entries 1, 3 and 4.
    const bool right[] = {true, false, true, false, false, true};
    std::set<std::string> wrong;
    for (bool r : right) {
        const std::string shown = AskAndReply(Exercise, r);
        if (!r) {
            wrong.insert(shown);
        }
    }
    ASSERT_FALSE(Exercise.View().btQuestionEnabled);
    ASSERT_TRUE(Exercise.View().mExerciseRetryEnabled);

    // Drops the bounds recorded during the first exercise, so that the check further down sees the
    // draws of the retry alone.
    Picks.clear();
    const std::int32_t setting = Exercise.QuestionsSetting();
    Exercise.RetryMistakes();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 3);
    // The retry sets the count of its own exercise and leaves the stored setting alone, which the
    // next NewExercise relies on.
    EXPECT_EQ(Exercise.QuestionsSetting(), setting);
    EXPECT_EQ(Exercise.View().btQuestionCaption, "Commencer");
    EXPECT_TRUE(Exercise.View().btQuestionEnabled);
    EXPECT_FALSE(Exercise.View().mExerciseRetryEnabled);
    EXPECT_TRUE(Exercise.Review().Rows().empty());

    // All right this time: the retry ends as any exercise does, with nothing left to retry.
    std::set<std::string> asked;
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Exercise.QuestionClick(""), TQuestionResult::Asked);
        EXPECT_EQ(Exercise.View().laQuestion, "Question " + std::to_string(n) + " / 3");
        asked.insert(Exercise.View().edMasc);
        EXPECT_EQ(Exercise.QuestionClick(Exercise.Answer1()),
                  n == 3 ? TQuestionResult::Finished : TQuestionResult::Evaluated);
    }
    Exercise.EndDialogClosed();
    EXPECT_EQ(asked, wrong);
    // Each draw picked among the wrong nouns not yet asked.
    EXPECT_EQ(Picks, (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_FALSE(Exercise.View().btQuestionEnabled);
    EXPECT_FALSE(Exercise.View().mExerciseRetryEnabled);
    // The retry filled a review of its own with right replies only, hence Finished and not
    // FinishedWithMistakes.
    EXPECT_EQ(Exercise.QuestionButtonOff(), TButtonOff::Finished);

    // Nothing to retry: nothing changes.
    Exercise.RetryMistakes();
    // With no wrong noun RetryMistakes returns before it reaches NewExercise, so the finished
    // exercise keeps its count of 3 and its button stays off.
    EXPECT_FALSE(Exercise.View().btQuestionEnabled);
    EXPECT_EQ(Exercise.ExerciseQuestions(), 3);
    // Nouveau goes back to the setting.
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 6);
}

TEST_F(Review, RetryWorksMidExerciseAndAfterARetryAndIgnoresANewExclusion) {
    AskAndReply(Exercise, false); // ami, regular
    AskAndReply(Exercise, false); // roi
    AskAndReply(Exercise, true);
    Exercise.QuestionClick(""); // a question waits; the retry drops it
    // Regular nouns excluded from now on, and no non-regular noun left would not matter:
    // the retry asks what was missed.
    Exercise.ToggleExcludeRegular();
    Exercise.RetryMistakes();
    // ami counts although regular nouns are now excluded: the two questions come from the wrong
    // nouns, which the new setting does not filter.
    EXPECT_EQ(Exercise.ExerciseQuestions(), 2);
    EXPECT_EQ(AskAndReply(Exercise, true), "un ami");
    EXPECT_EQ(AskAndReply(Exercise, false), "un roi");
    // Only roi was missed this time. The next retry reads the review of this retry, not that of
    // the first exercise, so it has a single question.
    EXPECT_EQ(Exercise.QuestionButtonOff(), TButtonOff::FinishedWithMistakes);
    Exercise.RetryMistakes();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 1);
    EXPECT_EQ(AskAndReply(Exercise, true), "un roi");
    const TNounsDone done = Exercise.NounsDone();
    // The marks cover the current exercise alone: roi is the one noun asked in the second retry,
    // and ami from the earlier ones is unmarked again.
    EXPECT_EQ(std::count(done.begin(), done.end(), true), 1);
}

TEST_F(Review, ARetryOfRegularNounsUnderTheExclusionCanBeAsked) {
    Exercise.StartUp({{"ami", '-'}, {"cousin", '-'}}, {});
    Exercise.NewExercise();
    AskAndReply(Exercise, false);
    AskAndReply(Exercise, true);
    // With only regular nouns, the exclusion leaves Nouveau nothing to ask, but not the retry.
    Exercise.ToggleExcludeRegular();
    Exercise.RetryMistakes();
    EXPECT_EQ(Exercise.ExerciseQuestions(), 1);
    EXPECT_TRUE(Exercise.View().btQuestionEnabled);
    EXPECT_EQ(Exercise.View().btQuestionToolTip, "");
    EXPECT_EQ(AskAndReply(Exercise, true), "un ami");
    // A new exercise brings the exclusion into force, and with two regular nouns in the list
    // nothing is left to ask.
    Exercise.NewExercise();
    EXPECT_FALSE(Exercise.View().btQuestionEnabled);
}

TEST_F(Review, TheRetryIsOffWhileThereIsNoMistake) {
    EXPECT_FALSE(Exercise.View().mExerciseRetryEnabled);
    AskAndReply(Exercise, true);
    EXPECT_FALSE(Exercise.View().mExerciseRetryEnabled);
    Exercise.RetryMistakes();
    // The number would not still be 1 if the call had begun a new exercise, so this shows that a
    // retry without mistakes leaves the running one untouched.
    EXPECT_EQ(Exercise.QuestionNumber(), 1);
    AskAndReply(Exercise, false);
    EXPECT_TRUE(Exercise.View().mExerciseRetryEnabled);
    AskAndReply(Exercise, true);
    // A right reply does not cancel an earlier mistake: one wrong row anywhere in the review keeps
    // the retry on.
    EXPECT_TRUE(Exercise.View().mExerciseRetryEnabled);
}

constexpr std::string_view ListsNotReadHint =
    "Les listes de mots n'ont pas pu être lues\u00a0: placez substantifs.txt et irreguliers.txt "
    "dans "
    "le dossier de travail, puis choisissez Exercice > Recharger les listes, ou ouvrez un autre "
    "dossier (Exercice > Ouvrir un dossier de listes…).";
constexpr std::string_view FinishedWithMistakesHint =
    "L'exercice est terminé\u00a0: choisissez Exercice > Nouveau pour en commencer un autre, ou "
    "Exercice > Reprendre les erreurs pour revoir les noms manqués.";

TEST(QuestionButtonHint, EachReasonHasItsSentence) {
    const std::pair<TButtonOff, std::string_view> cases[] = {
        {TButtonOff::No, ""},
        {TButtonOff::ListsNotRead, ListsNotReadHint},
        {TButtonOff::EmptyList,
         "La liste des substantifs est vide\u00a0: ajoutez des noms à "
         "substantifs.txt, puis choisissez Exercice > Recharger les listes."},
        {TButtonOff::NoEligibleNoun,
         "Tous les substantifs de la liste sont réguliers\u00a0: décochez Options > Exclure "
         "substantifs réguliers, puis choisissez Exercice > Nouveau."},
        {TButtonOff::Finished,
         "L'exercice est terminé\u00a0: choisissez Exercice > Nouveau pour en commencer un autre."},
        {TButtonOff::FinishedWithMistakes, FinishedWithMistakesHint},
    };
    for (const auto& [reason, text] : cases) {
        EXPECT_EQ(ButtonOffText(reason), text);
    }
}

// What the tooltip of a grey question button says, state by state.
TEST(QuestionButtonHint, SaysWhyTheButtonIsOff) {
    struct TCase {
        const char* Name;
        TNouns Nouns;
        bool Exclude;
        TButtonOff Reason;
        std::string_view ToolTip;
    };
    const TCase cases[] = {
        {"on", SixNouns(), false, TButtonOff::No, ""},
        {"empty list",
         {},
         false,
         TButtonOff::EmptyList,
         "La liste des substantifs est vide\u00a0: ajoutez des noms à substantifs.txt, puis "
         "choisissez Exercice > Recharger les listes."},
        // A noun with no rule for its ending, one missing from the irregular list, a Latin-1 line.
        {"every noun left out",
         {{"artiste", 'R'}, {"dieu", 'I'}, {"\xE9l\xE8ve", 'C'}},
         false,
         TButtonOff::NoAskableNoun,
         "Aucun substantif de la liste ne peut être demandé\u00a0: aucun féminin ne se forme pour "
         "eux, "
         "ou leurs lignes ne sont pas en UTF-8. Corrigez la liste (Exercice > Vérifier les "
         "listes…), puis choisissez Exercice > Recharger les listes."},
        {"only regular nouns, excluded",
         {{"ami", '-'}, {"cousin", '-'}},
         true,
         TButtonOff::NoEligibleNoun,
         "Tous les substantifs de la liste sont réguliers\u00a0: décochez Options > Exclure "
         "substantifs réguliers, puis choisissez Exercice > Nouveau."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TExercise exercise(FirstPick());
        exercise.StartUp(c.Nouns, RoiReine());
        if (c.Exclude) {
            exercise.ToggleExcludeRegular();
        }
        exercise.NewExercise();
        EXPECT_EQ(exercise.QuestionButtonOff(), c.Reason);
        EXPECT_EQ(exercise.View().btQuestionToolTip, c.ToolTip);
        EXPECT_EQ(exercise.View().btQuestionEnabled, c.Reason == TButtonOff::No);
    }
    // Before the lists are read, and after a failed read.
    TExercise unread(FirstPick());
    EXPECT_EQ(unread.View().btQuestionToolTip, ListsNotReadHint);
    EXPECT_THROW(unread.StartUp("/nonexistent/varlenc"), std::exception);
    unread.NewExercise();
    EXPECT_EQ(unread.QuestionButtonOff(), TButtonOff::ListsNotRead);

    // Every reason is a French sentence telling what to do; the button on needs none.
    EXPECT_EQ(ButtonOffText(TButtonOff::No), "");
    for (TButtonOff reason :
         {TButtonOff::ListsNotRead, TButtonOff::EmptyList, TButtonOff::NoAskableNoun,
          TButtonOff::NoEligibleNoun, TButtonOff::Finished, TButtonOff::FinishedWithMistakes}) {
        const std::string_view text = ButtonOffText(reason);
        EXPECT_NE(text.find("\u00a0: "), std::string_view::npos) << text;
        EXPECT_EQ(text.back(), '.') << text;
    }
    EXPECT_NE(ButtonOffText(TButtonOff::FinishedWithMistakes).find("Reprendre les erreurs"),
              std::string_view::npos);
}

TEST_F(Review, TheEndOfAnExerciseGivesItsReasonOnlyOnceTheDialogIsClosed) {
    // Five right replies leave the sixth and last noun. It is asked by hand below because
    // AskAndReply would close the end dialog, and the state before that is what is tested.
    for (int n = 0; n < 5; ++n) {
        AskAndReply(Exercise, true);
    }
    Exercise.QuestionClick("");
    EXPECT_EQ(Exercise.QuestionClick("une faute"), TQuestionResult::Finished);
    // The exercise is over, but the tooltip stays empty until EndDialogClosed. The single miss on
    // the last noun then selects the hint that also offers the retry.
    EXPECT_EQ(Exercise.View().btQuestionToolTip, "");
    Exercise.EndDialogClosed();
    EXPECT_EQ(Exercise.View().btQuestionToolTip, FinishedWithMistakesHint);
    Exercise.NewExercise();
    EXPECT_EQ(Exercise.View().btQuestionToolTip, "");
}

} // namespace
} // namespace varlenc
