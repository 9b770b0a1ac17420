// A seeded monkey: thousands of random learner actions on the real window, with every modal
// dialog answered at random, and the drill's invariants checked after each action.

#include "app/reviewwindow.h"
#include "feminine/rule.h"
#include "testing/readfile.h"
#include "testing/windowtest.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::ReadFile;
using testing::TWindowTest;
using testing::TypeText;

// The path is built from VARLENC_DATA_DIR, which the build must define as a string or path. It
// runs while the test parameters are being built, before a fixture exists, so it can't use the
// fixture's own directory.
std::string ReadDataFile(const char* name) {
    return ReadFile(std::filesystem::path(VARLENC_DATA_DIR) / name);
}

// One parameter of the suite. Nouns and Irregulars hold the full text of the two list files, not
// paths: the test body writes them to disk for the drill. Seed and Actions together fix how the
// run is drawn and how long it lasts.
struct TMonkeyCase {
    const char* Name;
    std::string Nouns;
    std::string Irregulars;
    std::uint32_t Seed;
    int Actions;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TMonkeyCase. Without it a failing parameter would be printed as a dump of raw bytes.
void PrintTo(const TMonkeyCase& c, std::ostream* os) {
    *os << c.Name;
}

// Letters a learner may type: plain, accented (precomposed and combining), other scripts, and
// characters outside the Basic Multilingual Plane.
const QString TypedLetters = QString::fromUtf8("abcdeéèêëàâîïôûùüçœæ ÉÇ-'e\u0301ЖжλΩ字한😀\u00a0\t");

// Act() picks an entry with Below(9), so that bound and the number of names here must change
// together.
const char* const AccentButtons[] = {"btAcirc", "btEaigu",  "btEgrave", "btEcirc", "btEtrema",
                                     "btIcirc", "btItrema", "btUcirc",  "btCcedil"};

// Drives the window through Act() and keeps its own record of what was asked and how it was
// answered. Holds() then compares that record with the exercise, its review and the widgets, so a
// wrong count on either side shows up as a disagreement.
class MonkeyTest : public TWindowTest, public ::testing::WithParamInterface<TMonkeyCase> {
protected:
    // Actions, typed text and dialog answers all draw from this one generator, so adding or
    // removing a single draw changes everything that follows for a given seed. The engine's
    // sequence is fixed by the C++ standard but the distribution's is not, so a seed may play out
    // differently with another standard library.
    std::mt19937 Random{GetParam().Seed};

    // Gives 0 to bound - 1. The bound must be at least 1, because the distribution requires its
    // lower limit not to exceed its upper one; callers with a possibly empty list have to check
    // first.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(Random); }

    // The length runs from 0 to maxLength inclusive, so an empty text is a possible result.
    // Letters are picked by UTF-16 code unit: the emoji takes two units and is drawn one half at a
    // time, and the combining accent can land without a base letter.
    QString RandomText(int maxLength) {
        QString text;
        const int length = Below(maxLength + 1);
        for (int i = 0; i < length; ++i) {
            text += TypedLetters[Below(static_cast<int>(TypedLetters.size()))];
        }
        return text;
    }

    // What the number of questions box gets typed into it.
    QString RandomQuestionsText() {
        // The cases cover -5 to 34, 0 to 2999, an empty box, a number padded with spaces, a number
        // too large for 32 bits (the limit is 2147483647) and up to six arbitrary letters.
        switch (Below(6)) {
        case 0:
            return QString::number(Below(40) - 5);
        case 1:
            return QString::number(Below(3000));
        case 2:
            return {};
        case 3:
            return QStringLiteral(" 12 ");
        case 4:
            return QStringLiteral("99999999999");
        default:
            return RandomText(6);
        }
    }

    // Answers whatever modal dialog is open, at random; never the error dialog's "Quitter le
    // programme", which would end the test program.
    void AnswerModal() {
        // The timer also ticks when no dialog is open. Returning here before any draw keeps those
        // idle ticks, whose number depends on timing, from shifting the random sequence.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        ++DialogsAnswered;
        // The text is set before the way out is chosen, so cancelling and closing are also tried
        // with a changed value in the box, which must then leave the drill consistent.
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(RandomQuestionsText());
            switch (Below(3)) {
            case 0:
                input->accept();
                break;
            case 1:
                input->reject();
                break;
            default:
                input->close();
                break;
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The click needs a box that has an Ok button, since button() returns null for a
            // standard button the box lacks.
            if (Below(2) == 0) {
                box->button(QMessageBox::Ok)->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        } else {
            // The failure is recorded without stopping, and the dialog is still closed: left open,
            // its event loop would keep Act() from returning.
            ADD_FAILURE() << "unexpected dialog " << modal->metaObject()->className();
            modal->close();
        }
    }

    // Forgets the exercise that ended; a retry keeps its mistakes as the only nouns to draw.
    void StartOver(bool retry) {
        // RetryNouns must be copied before Wrong is cleared. With Wrong = {"un roi"}, a retry
        // starts with RetryNouns = {"un roi"} and Wrong empty, ready to collect the retry's own
        // mistakes. The run-wide counters are left alone.
        Asked.clear();
        AskedGroups.clear();
        Retrying = retry;
        RetryNouns = retry ? Wrong : std::set<std::string>();
        Wrong.clear();
        AnsweredRight.clear();
    }

    // Performs one action, chosen by a single draw from 0 to 111. The width of each range is its
    // weight: 30 chances in 112 press the question button, 6 start a new exercise. The ranges from
    // 100 up are tested first, which is why the last branch is reached only by 98 and 99.
    void Act() {
        const TExercise& exercise = fVarlenc->Exercise();
        QLineEdit* edFem = Find<QLineEdit>("edFem");
        const int action = Below(112);
        if (action >= 109) {
            PractiseFromBilan();
        } else if (action >= 106) {
            // Below() needs a non-empty menu, which the previous Holds() ensured by finding
            // exactly one checked item. StartOver() is not called, so the record expects a choice
            // of rule to leave the running exercise as it is.
            const QList<QAction*> items = Find<QMenu>("mOptionsRule")->actions();
            items[Below(static_cast<int>(items.size()))]->trigger();
        } else if (action >= 103) {
            // Both values are read before the trigger, because a retry that starts changes them.
            const bool enabled = Find<QAction>("mExerciseRetry")->isEnabled();
            const std::int32_t before = exercise.QuestionNumber();
            Trigger("mExerciseRetry");
            if (enabled) {
                ++Retries;
                StartOver(true);
            } else if (exercise.QuestionNumber() != before) {
                ADD_FAILURE() << "a disabled retry changed the exercise";
            }
        } else if (action >= 100) {
            // The window is looked up each time and may be null. When it is visible, half the
            // draws close it and the other half trigger the menu item again while it is open.
            auto* review = fVarlenc->findChild<TfReview*>();
            if (review && review->isVisible() && Below(2) == 0) {
                review->close();
            } else {
                Trigger("mExerciseReview");
            }
        } else if (action < 30) {
            // One button both asks and evaluates, so the state is saved before the click to tell
            // afterwards which of the two happened. The exercise is held by reference and shows
            // the new counts after the click.
            const std::int32_t before = exercise.QuestionNumber();
            const std::int32_t correctBefore = exercise.CorrectCount();
            const bool evaluating = Find<QPushButton>("btQuestion")->text() == "Réponse";
            Click("btQuestion");
            const std::string shown = Text("edMasc").toStdString();
            // A changed question number means a new noun was asked. Otherwise a reply counts as
            // evaluated only if the caption went from "Réponse" to "Question", so a click that
            // leaves the question waiting records nothing.
            if (exercise.QuestionNumber() != before) {
                Asked.push_back(shown);
                AskedGroups.push_back(GroupOfShown(shown));
                RuleQuestions += exercise.PractisedRule() ? 1 : 0;
            } else if (evaluating && Find<QPushButton>("btQuestion")->text() == "Question") {
                (Text("edEval").startsWith("Faux!") ? Wrong : AnsweredRight).insert(shown);
            }
            CorrectReplies += exercise.CorrectCount() > correctBefore ? 1 : 0;
        } else if (action < 45) {
            TypeText(edFem, RandomText(8));
        } else if (action < 55) {
            // Now and then the right reply, so that correct answers are counted too.
            QTest::keyClick(edFem, Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A has just selected any leftover text so that the answer can replace it. The
            // reply is only typed here; a later draw has to press the button, and other typing may
            // spoil it before then.
            TypeText(edFem,
                     QString::fromStdString(Below(2) ? exercise.Answer1() : exercise.Answer2()));
        } else if (action < 58) {
            QTest::keyClick(edFem, Below(2) ? Qt::Key_Backspace : Qt::Key_Home);
        } else if (action < 73) {
            Click(AccentButtons[Below(9)]);
        } else if (action < 79) {
            // The record is reset after the trigger and without a condition: this item is expected
            // to start afresh from any state.
            Trigger("mExerciseNew");
            StartOver(false);
        } else if (action < 85) {
            Trigger("mOptionsQuestions");
        } else if (action < 91) {
            Trigger("mOptionsRegExclude");
        } else if (action < 94) {
            Trigger("mHelpGrammar");
        } else if (action < 96) {
            Trigger("mHelpHelp");
        } else if (action < 98) {
            Trigger("mHelpAbout");
        } else if (fHelp != nullptr && fHelp->isVisible()) {
            // Draws 98 and 99 close the help window; when it isn't open they do nothing, and the
            // invariants are simply checked again.
            QTest::mouseClick(fHelp->findChild<QPushButton*>("btClose"), Qt::LeftButton);
        }
    }

    // "Exercer cette règle" on a random row of "Par règle", the Bilan opened first when needed.
    void PractiseFromBilan() {
        // With the window closed, this action only opens it and ends there; practising is left to
        // a later draw, so Holds() also sees the freshly opened window.
        auto* review = fVarlenc->findChild<TfReview*>();
        if (review == nullptr || !review->isVisible()) {
            Trigger("mExerciseReview");
            return;
        }
        auto* table = review->findChild<QTableWidget*>("tbRules");
        // Guards Below() against a bound of 0 when no rule has been met yet. The button is clicked
        // all the same, to try it without a selection.
        if (table->rowCount() > 0) {
            table->selectRow(Below(table->rowCount()));
        }
        auto* practise = review->findChild<QPushButton*>("btPractiseRule");
        // Read before the click, which may change the button's state. Only a click on an enabled
        // button is taken to have started an exercise, and that exercise is not a retry.
        const bool enabled = practise->isEnabled();
        QTest::mouseClick(practise, Qt::LeftButton);
        if (enabled) {
            ++Practised;
            StartOver(false);
        }
    }

    // The group of the noun just asked, from its rule and replies.
    TRule GroupOfShown(const std::string& shown) const {
        // Works only right after a question is asked, since Answer1() and Answer2() belong to the
        // current question. The text "un roi" is matched to the noun whose Masculine is "roi".
        const TExercise& e = fVarlenc->Exercise();
        for (const TNoun& noun : e.Nouns()) {
            if ("un " + noun.Masculine == shown) {
                return RuleGroup(noun, e.Answer1(), e.Answer2());
            }
        }
        ADD_FAILURE() << "no noun " << shown;
        return TRule::None;
    }

    // The rule menu shows the exercise's items, one checked; a one-rule exercise asks only nouns
    // of its group; "Par règle" has one row per group met.
    ::testing::AssertionResult RulesHold() const {
        const TExercise& e = fVarlenc->Exercise();
        const std::vector<TRuleItem> items = e.RuleItems();
        const QList<QAction*> shown = fVarlenc->findChild<QMenu*>("mOptionsRule")->actions();
        // Equal sizes must be established first, as the loop below uses one index for both lists.
        if (static_cast<std::size_t>(shown.size()) != items.size()) {
            return ::testing::AssertionFailure()
                   << shown.size() << " rule items for " << items.size();
        }
        int checked = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QAction* action = shown[static_cast<qsizetype>(i)];
            checked += action->isChecked() ? 1 : 0;
            if (action->text().toStdString() != items[i].Caption ||
                action->isChecked() != (items[i].Group == e.PractisedRuleSetting())) {
                return ::testing::AssertionFailure() << "rule item " << items[i].Caption;
            }
        }
        // The loop alone would accept a menu with nothing checked if the setting matched no item,
        // and several checked items if they shared a group. The count rules out both.
        if (checked != 1) {
            return ::testing::AssertionFailure() << checked << " rule items checked";
        }
        // The rule of the running exercise, which can differ from the setting compared above. When
        // it is empty, nouns of any group may be asked.
        if (const TRuleChoice rule = e.PractisedRule()) {
            for (std::size_t i = 0; i < Asked.size(); ++i) {
                if (AskedGroups[i] != *rule) {
                    return ::testing::AssertionFailure()
                           << Asked[i] << " asked in an exercise of " << RuleWording(*rule);
                }
            }
        }
        // The table is compared even while the window is hidden, so it has to be kept up to date
        // after closing too.
        if (const auto* review = fVarlenc->findChild<TfReview*>()) {
            const auto* table = review->findChild<QTableWidget*>("tbRules");
            const std::size_t groups = RuleScores(e.Review()).size();
            if (static_cast<std::size_t>(table->rowCount()) != groups) {
                return ::testing::AssertionFailure()
                       << "\"Par règle\" shows " << table->rowCount() << " rows for " << groups;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The drill's invariants, in the window and in the exercise behind it.
    // The question button's caption and state agree with where the exercise stands.
    ::testing::AssertionResult ButtonHolds() const {
        // Exactly five states are allowed. In an exercise of 10, "Question" must be on after the
        // reply to question 4 and off after the reply to question 10; "Réponse" needs a question
        // to have been asked.
        const TExercise& e = fVarlenc->Exercise();
        const auto* button = fVarlenc->findChild<QPushButton*>("btQuestion");
        const std::string caption = button->text().toStdString();
        const bool enabled = button->isEnabled();
        const bool ready = caption == "Commencer" && enabled && e.QuestionNumber() == 0;
        const bool waiting = caption == "Réponse" && enabled && e.QuestionNumber() >= 1;
        const bool evaluated = caption == "Question" && enabled && e.QuestionNumber() >= 1 &&
                               e.QuestionNumber() < e.ExerciseQuestions();
        const bool finished =
            caption == "Question" && !enabled && e.QuestionNumber() == e.ExerciseQuestions();
        // An exercise with no noun to draw is refused: it never leaves Ready, button off.
        const bool refused = caption == "Commencer" && !enabled && e.ExerciseQuestions() == 0;
        if (!(ready || waiting || evaluated || finished || refused)) {
            return ::testing::AssertionFailure()
                   << "button \"" << caption << "\" " << (enabled ? "on" : "off") << " at question "
                   << e.QuestionNumber() << " of " << e.ExerciseQuestions();
        }
        return ::testing::AssertionSuccess();
    }

    // The score boxes are all empty or add up.
    ::testing::AssertionResult ScoreBoxesHold() const {
        const QString questions = Text("edQuestions");
        const QString correct = Text("edCorrect");
        const QString wrong = Text("edFalse");
        // Entered when at least one box is empty, and then all three must be. Otherwise 5
        // questions with 3 correct must show 2 wrong.
        if (questions.isEmpty() || correct.isEmpty() || wrong.isEmpty()) {
            if (!(questions.isEmpty() && correct.isEmpty() && wrong.isEmpty())) {
                return ::testing::AssertionFailure() << "only some score boxes are empty";
            }
        } else if (wrong.toInt() != questions.toInt() - correct.toInt()) {
            return ::testing::AssertionFailure()
                   << "edFalse " << wrong.toStdString() << " is not " << questions.toStdString()
                   << " - " << correct.toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult Holds() const {
        // The checks run from basic to derived and the first failure is returned, so a broken
        // count is reported as such and not as one of its consequences.
        const TExercise& e = fVarlenc->Exercise();
        if (!(0 <= e.CorrectCount() && e.CorrectCount() <= e.QuestionNumber() &&
              e.QuestionNumber() <= e.ExerciseQuestions())) {
            return ::testing::AssertionFailure()
                   << "counts: correct " << e.CorrectCount() << ", question " << e.QuestionNumber()
                   << ", of " << e.ExerciseQuestions();
        }
        // Each question must mark one noun not marked before, so the number of true flags equals
        // the question number.
        const TNounsDone done = e.NounsDone();
        const auto asked = std::count(done.begin(), done.end(), true);
        if (asked != e.QuestionNumber()) {
            return ::testing::AssertionFailure()
                   << asked << " asked flags for question " << e.QuestionNumber();
        }
        // The set drops repeats: three nouns asked with "un roi" twice leave two entries, and the
        // sizes differ.
        const std::set<std::string> distinct(Asked.begin(), Asked.end());
        if (distinct.size() != Asked.size()) {
            return ::testing::AssertionFailure() << "a noun came twice in one exercise";
        }
        // The result converts to bool for the test and is returned whole, so its message reaches
        // the ASSERT in the test body.
        if (auto button = ButtonHolds(); !button) {
            return button;
        }
        if (auto score = ScoreBoxesHold(); !score) {
            return score;
        }
        // ButtonHolds() has passed, so "Réponse" implies a question number of at least 1 and the
        // unsigned subtraction below can't wrap. While question 4 awaits its reply, 3 rows are
        // expected; once it is evaluated, 4.
        const std::string caption =
            fVarlenc->findChild<QPushButton*>("btQuestion")->text().toStdString();
        // The review has one row per evaluated question, and the Bilan shows them all.
        const std::size_t replied =
            static_cast<std::size_t>(e.QuestionNumber()) - (caption == "Réponse" ? 1 : 0);
        if (e.Review().Rows().size() != replied) {
            return ::testing::AssertionFailure() << e.Review().Rows().size() << " review rows for "
                                                 << replied << " replied questions";
        }
        if (const auto* review = fVarlenc->findChild<TfReview*>()) {
            const auto* table = review->findChild<QTableWidget*>("tbQuestions");
            if (static_cast<std::size_t>(table->rowCount()) != replied) {
                return ::testing::AssertionFailure()
                       << "the Bilan shows " << table->rowCount() << " rows for " << replied;
            }
        }
        // This applies during a retry as well: the item goes off when the retry starts, because
        // Wrong has been emptied, and comes back with its first mistake.
        const bool retryOn = fVarlenc->findChild<QAction*>("mExerciseRetry")->isEnabled();
        if (retryOn != !Wrong.empty()) {
            return ::testing::AssertionFailure() << "retry " << (retryOn ? "on" : "off") << " with "
                                                 << Wrong.size() << " wrong replies";
        }
        // A retry draws only what was answered wrong, so never a noun answered right.
        if (Retrying) {
            for (const std::string& noun : Asked) {
                if (RetryNouns.count(noun) == 0) {
                    return ::testing::AssertionFailure()
                           << "the retry asked " << noun << ", which was not answered wrong";
                }
            }
            // A retry asks each wrong noun once whatever number of questions is set: two mistakes
            // give an exercise of two questions.
            if (static_cast<std::size_t>(e.ExerciseQuestions()) != RetryNouns.size()) {
                return ::testing::AssertionFailure() << "a retry of " << e.ExerciseQuestions()
                                                     << " questions for " << RetryNouns.size();
            }
        }
        return RulesHold();
    }

    std::vector<std::string> Asked; // the nouns shown since the last new exercise
    // Entry i is the group of Asked[i]; the two lists are filled and cleared together.
    std::vector<TRule> AskedGroups; // their rule groups
    int RuleQuestions = 0;          // questions asked in one-rule exercises
    int Practised = 0;              // exercises started by "Exercer cette règle"
    // Holds the text as shown in the window, such as "un roi". Asked uses the same form, which
    // lets a retry's nouns be looked up directly.
    std::set<std::string> Wrong;    // answered wrong in this exercise
    std::set<std::string> AnsweredRight;
    // Stays true until a new exercise is started from the menu or from the Bilan.
    bool Retrying = false;
    std::set<std::string> RetryNouns; // what the running retry may draw
    // This counter and the two below cover the whole run and feed the final expectations;
    // StartOver() doesn't reset them.
    int Retries = 0;
    int DialogsAnswered = 0;
    int CorrectReplies = 0;
};

TEST_P(MonkeyTest, InvariantsHoldAfterEveryAction) {
    const TMonkeyCase& c = GetParam();
    // Both lists must be on disk before StartDrill() opens the drill.
    Dir.Write("substantifs.txt", c.Nouns);
    Dir.Write("irreguliers.txt", c.Irregulars);
    StartDrill();
    // Checks the untouched window first, so a bad starting state isn't blamed on the first action.
    ASSERT_TRUE(Holds());

    // Runs inside every modal dialog's own event loop, as soon as the dialog is open.
    QTimer answerer;
    // An interval of 0 fires as soon as the event loop has handled its pending events. A modal
    // dialog blocks Act() inside a nested loop, and this tick is what answers it; without the
    // timer the test would hang at the first dialog.
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [this] { AnswerModal(); });
    answerer.start();

    // Kept for the whole run, so the window must go on using the same button object.
    const auto* button = fVarlenc->findChild<QPushButton*>("btQuestion");
    int finished = 0;
    for (int action = 0; action < c.Actions; ++action) {
        const bool wasEnabled = button->isEnabled();
        Act();
        // Stops at the first broken invariant, since later ones would mostly be fallout. The
        // action index and seed in the message are what is needed to replay the run.
        ASSERT_TRUE(Holds()) << "after action " << action << " (seed " << c.Seed << ")";
        // Counts the change from on to off, so a button that stays off over several actions adds
        // 1, not one per action.
        finished += wasEnabled && !button->isEnabled() ? 1 : 0;
    }
    std::cout << c.Name << ": " << c.Actions << " actions, " << DialogsAnswered
              << " dialogs answered, " << CorrectReplies << " correct replies, " << finished
              << " exercises finished, " << Retries << " retries, " << Practised
              << " exercises from the Bilan, " << RuleQuestions << " questions of one rule\n";
    // The monkey did reach the dialogs, the right replies and the ends of exercises.
    EXPECT_GT(DialogsAnswered, c.Actions / 50);
    // These expectations keep the test from passing without having exercised much: above, at least
    // 281 dialogs are required for 14000 actions and 121 for 6000. A changed seed, weight or
    // action count has to meet them again.
    EXPECT_GT(CorrectReplies, 0);
    EXPECT_GT(finished, 0);
    EXPECT_GT(Retries, 0);
    EXPECT_GT(Practised, 0);
    EXPECT_GT(RuleQuestions, 0);
}

std::string TinyNouns() {
    // With three nouns and no repeats, an exercise has at most three questions, so ends and
    // retries come quickly. "roi" is also the noun in the irregulars text of the ThreeNouns case,
    // and the two should be kept in step.
    return NounLine("ami", "-") + "\n" + NounLine("roi", "I") + "\n" + NounLine("acteur", "R") +
           "\n";
}

// The last argument turns Name into the suffix of the test's name, so names must be unique and
// made of characters GoogleTest accepts there, which excludes spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Lists, MonkeyTest,
    ::testing::Values(TMonkeyCase{"Bundled", ReadDataFile("substantifs.txt"),
                                  ReadDataFile("irreguliers.txt"), 20260701, 14000},
                      TMonkeyCase{"ThreeNouns", TinyNouns(), "roi - reine\n", 7, 6000}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace varlenc
