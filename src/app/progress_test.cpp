// Keeping the learner's progress: the choice and its dialog, the store read at start-up, the
// draw of the nouns due, the line of today's count, erasing, a store that cannot be used, and the
// Progression window with its export.

#include "app/mainwindow.h"
#include "app/progresscontrol.h"
#include "app/progresswindow.h"
#include "app/qtext.h"
#include "app/startup.h"
#include "progress/store.h"
#include "testing/homedir.h"
#include "testing/readfile.h"
#include "testing/windowtest.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace varlenc {
namespace {

using testing::ReadFile;
using testing::THomeDir;
using testing::TModalAnswer;
using testing::TShownMessage;
using testing::TWindowTest;
using testing::TypeText;

// A day is a plain count of days from 1970-01-01, so tests move the date by adding to it: Monday +
// 2 is Wednesday 6 January 2027.
constexpr std::int32_t Monday = 20822; // 2027-01-04

// What a question box showed, answered with the button captioned `press`.
struct TAsked {
    QString Caption;
    QString Text;
    QStringList Buttons;
};

// Fixture for the drill with a home folder and a clock of its own. A test calls Start, then Keep
// to agree to the store, then Play for a whole exercise. To reach another day it changes Today and
// calls Restart, after which the store's file is what carries the earlier replies over.
class ProgressTest : public TWindowTest {
protected:
    THomeDir Home;
    std::int32_t Today = Monday;

    std::filesystem::path File() const { return ProgressFile(); }
    TProgressControl* Control() const { return fVarlenc->findChild<TProgressControl*>(); }
    QAction* Item(const char* name) const { return Find<QAction>(name); }
    QString TodayLine() const { return Find<QLabel>("laProgress")->text(); }
    const TExercise& Exercise() const { return fVarlenc->Exercise(); }

    // Starts the drill with the test's clock and waits until a store, if any, has been opened.
    void Start() {
        // The windows are made but not yet shown, which leaves room to set the clock and the spy
        // before the drill looks for its store.
        CreateWindows();
        // The clock reads Today at each call, so a later change to Today needs no new clock.
        Control()->SetClock([this] { return NoonOf(Today); });
        QSignalSpy opened(Control(), &TProgressControl::Opened);
        ShowDrill();
        // Without a file there is no opening to wait for.
        if (std::filesystem::exists(File())) {
            // The count comes first because wait() sees only signals sent after it starts. A file
            // that is no usable store passes through here too, so Opened is expected for it as
            // well.
            ASSERT_TRUE(opened.count() > 0 || opened.wait(5000));
        }
    }
    // The old windows go before new ones are made, so the new run can't lean on what the old one
    // held in memory.
    void Restart() {
        DestroyWindows();
        Start();
    }

    // Triggers `action` and answers its question box with the button captioned `press`.
    TAsked Answer(const char* action, const QString& press) {
        TAsked asked;
        // Must exist before the action is triggered, as the box is answered while Trigger is still
        // running.
        TModalAnswer answer(
            [&](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(box, nullptr);
                asked.Caption = box->windowTitle();
                asked.Text = box->text();
                for (QAbstractButton* button : box->buttons()) {
                    asked.Buttons << button->text();
                    // The loop goes on after the click, so Buttons gets all the captions, in the
                    // order of the box. A caption that no button has leaves the box unclicked.
                    if (button->text() == press) {
                        button->click();
                    }
                }
            },
            "QMessageBox");
        Trigger(action);
        EXPECT_TRUE(answer.Answered()) << action;
        return asked;
    }

    // Goes through the real question box. The option must be unchecked: once it is on, the same
    // item asks about erasing and has no "Activer" button.
    void Keep() { Answer("mOptionsProgress", QStringLiteral("Activer")); }

    // One whole exercise, each noun answered with what `replyTo` gives it (empty: its accepted
    // reply). Gives the nouns asked, in order.
    std::vector<std::string>
    PlayReplies(const std::function<QString(const std::string&)>& replyTo) {
        // Starts a new exercise, so one that was running is left unfinished.
        Trigger("mExerciseNew");
        std::vector<std::string> asked;
        auto* reply = Find<QLineEdit>("edFem");
        // The button is disabled after the last reply, which ends the loop.
        while (Find<QPushButton>("btQuestion")->isEnabled()) {
            Click("btQuestion");
            // Drops the three characters of "un ", so "un lecteur" gives "lecteur". The nouns of
            // the lists must all take that article.
            const std::string noun = Exercise().View().edMasc.substr(3);
            asked.push_back(noun);
            const QString typed = replyTo(noun);
            TypeText(reply, typed.isEmpty() ? Q(Exercise().Answer1()) : typed);
            {
                // Made for each reply, though the end dialog comes with the last one; whether it
                // came is not checked here.
                TShownMessage end;
                TModalAnswer answer(end);
                Click("btQuestion");
            }
            // The learner reads the verdict: the store's thread has written it meanwhile.
            Control()->Settle();
        }
        return asked;
    }
    // The same, each noun right or wrong as `right` says.
    std::vector<std::string> Play(const std::function<bool(const std::string&)>& right) {
        // `right` is called once a question, in the order asked, so a test can keep a count in it.
        // An empty reply makes PlayReplies type the accepted one.
        return PlayReplies([&](const std::string& noun) {
            return right(noun) ? QString() : QStringLiteral("une xyz");
        });
    }
};

TEST_F(ProgressTest, TheChoiceSaysWhatIsKeptWhereAndHowToEraseIt) {
    Start();
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
    EXPECT_FALSE(Item("mOptionsEraseProgress")->isEnabled());
    EXPECT_FALSE(Item("mExerciseProgress")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("laProgress")->isVisibleTo(fVarlenc));

    TAsked asked = Answer("mOptionsProgress", QStringLiteral("Annuler"));
    EXPECT_EQ(asked.Caption, "Garder ma progression");
    EXPECT_EQ(asked.Buttons, (QStringList{"Activer", "Annuler"}));
    EXPECT_TRUE(asked.Text.contains(Q(File().string()))) << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains("Effacer ma progression")) << asked.Text.toStdString();
    EXPECT_TRUE(asked.Text.contains("n'est pas gardé")) << asked.Text.toStdString();
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Triggering a checkable item flips its check at once, so a refusal has to put it back.
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());

    Keep();
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_TRUE(Item("mOptionsProgress")->isChecked());
    EXPECT_TRUE(Item("mOptionsEraseProgress")->isEnabled());
    // Nothing has been asked yet, so all 24 nouns of the lists count as never seen.
    EXPECT_EQ(TodayLine(), "Aujourd'hui\u00A0: 0 substantif à revoir, 24 jamais vus.");
}

TEST_F(ProgressTest, ItemsHaveTheirPlacesAndAccessLetters) {
    Start();
    const auto names = [](QMenu* menu) {
        QStringList names;
        for (const QAction* action : menu->actions()) {
            names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        }
        return names;
    };
    const QStringList exercise = names(Find<QMenu>("mExercise"));
    EXPECT_EQ(exercise.mid(exercise.size() - 3),
              (QStringList{"mExerciseRetry", "mExerciseProgress", "mExerciseExit"}));
    // Skips the three items that come before the first separator.
    EXPECT_EQ(names(Find<QMenu>("mOptions")).mid(3),
              (QStringList{"|", "mOptionsProgress", "mOptionsEraseProgress"}));
    EXPECT_EQ(Item("mExerciseProgress")->text(), "Pro&gression…");
    EXPECT_EQ(Item("mOptionsProgress")->text(), "&Garder ma progression");
    EXPECT_EQ(Item("mOptionsEraseProgress")->text(), "E&ffacer ma progression…");
    EXPECT_TRUE(Item("mOptionsProgress")->isCheckable());
    // Each access letter opens one item of its menu, the progress items' included.
    for (const char* menu : {"mExercise", "mOptions"}) {
        // A new set for each menu, since a letter has to be unique within its own menu:
        // "Pro&gression…" and "&Garder ma progression" may both use g.
        std::set<QChar> letters;
        for (const QAction* action : Find<QMenu>(menu)->actions()) {
            const QString text = action->isSeparator() ? QString() : action->text();
            const qsizetype at = text.indexOf('&');
            // Leaves out separators and captions without an ampersand, where `at` is -1, and an
            // ampersand at the very end, which has no letter after it.
            if (at >= 0 && at + 1 < text.size()) {
                // insert() gives false for a letter already taken. Lower case makes "&E" and "&e"
                // the same letter.
                EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second) << text.toStdString();
            }
        }
    }
}

TEST_F(ProgressTest, NounsMissedOnMondayComeFirstOnWednesday) {
    Start();
    Keep();
    std::set<std::string> missed;
    const std::vector<std::string> monday = Play([&](const std::string& noun) {
        // The first six nouns are answered wrong, while the set grows from 0 to 6, and the other
        // fourteen right.
        const bool right = missed.size() >= 6;
        if (!right) {
            missed.insert(noun);
        }
        return right;
    });
    ASSERT_EQ(monday.size(), 20U);
    // Read through a second store opened on the file, so it counts what was really written.
    EXPECT_EQ(TProgressStore(File(), false).ReplyCount(), 20);
    // 24 nouns: 20 asked, of which 6 missed and due the next day.
    EXPECT_EQ(TodayLine(), "Aujourd'hui\u00A0: 0 substantif à revoir, 4 jamais vus.");

    Today = Monday + 2;
    Restart();
    EXPECT_TRUE(Item("mOptionsProgress")->isChecked());
    // The six missed nouns are due, and the fourteen answered right are not due yet. The four
    // never seen on Monday are still so.
    EXPECT_EQ(TodayLine(), "Aujourd'hui\u00A0: 6 substantifs à revoir, 4 jamais vus.");
    const std::vector<std::string> wednesday = Play([](const std::string&) { return true; });
    // Compared as sets, because the order among the six doesn't matter.
    EXPECT_EQ(std::set<std::string>(wednesday.begin(), wednesday.begin() + 6), missed);
    // Then the four never asked.
    const std::set<std::string> asked(monday.begin(), monday.end());
    // Places 6 to 9 hold the four nouns left over from Monday, 24 - 20.
    for (std::size_t i = 6; i < 10; ++i) {
        EXPECT_EQ(asked.count(wednesday[i]), 0U) << wednesday[i];
    }
    EXPECT_EQ(TProgressStore(File(), false).ReplyCount(), 40);
}

TEST_F(ProgressTest, TheFirstExerciseOfARunIsDrawnByTheStore) {
    Start();
    Keep();
    std::set<std::string> missed;
    Play([&](const std::string& noun) {
        missed.insert(noun);
        return missed.size() > 3;
    });
    Today = Monday + 1;
    Restart();
    // No Nouveau: the exercise made at start-up was drawn again once the store was open.
    Click("btQuestion");
    EXPECT_EQ(missed.count(Exercise().View().edMasc.substr(3)), 1U);
}

TEST_F(ProgressTest, ErasingDeletesTheStoreAndNothingIsWrittenAfter) {
    Start();
    Keep();
    Play([](const std::string&) { return true; });
    // SQLite's rollback journal has this name. An empty one is left beside the store to see that
    // erasing removes both files.
    std::ofstream(ProgressFile().string() + "-journal") << "";
    TAsked asked = Answer("mOptionsEraseProgress", QStringLiteral("Annuler"));
    EXPECT_EQ(asked.Buttons, (QStringList{"Effacer", "Annuler"}));
    EXPECT_TRUE(std::filesystem::exists(File()));

    Answer("mOptionsEraseProgress", QStringLiteral("Effacer"));
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_FALSE(std::filesystem::exists(JournalOf(File())));
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
    EXPECT_FALSE(Find<QLabel>("laProgress")->isVisibleTo(fVarlenc));
    // A whole exercise after erasing must not bring the file back.
    Play([](const std::string&) { return false; });
    EXPECT_FALSE(std::filesystem::exists(File()));
    // With no file, Start has no store to wait for and the choice comes up unchecked.
    Restart();
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
}

TEST_F(ProgressTest, UncheckingAsksToEraseToo) {
    Start();
    Keep();
    Answer("mOptionsProgress", QStringLiteral("Annuler"));
    // The trigger has already unchecked the item, so "Annuler" has to check it again.
    EXPECT_TRUE(Item("mOptionsProgress")->isChecked());
    EXPECT_TRUE(std::filesystem::exists(File()));
    Answer("mOptionsProgress", QStringLiteral("Effacer"));
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ProgressTest, AStoreThatCannotBeUsedIsNamedLeftAsItIsAndTheDrillGoesOn) {
    // An ofstream makes the file but not the folders above it.
    std::filesystem::create_directories(File().parent_path());
    std::ofstream(File()) << "pas une base\n";
    TShownMessage shown;
    {
        // Set before Start, since the warning may come while the drill is still opening the store.
        TModalAnswer answer(shown);
        Start();
        // The warning may also come after Opened, so the test gives it up to five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Answered(); }, 5000));
    }
    EXPECT_EQ(shown.Icon, QMessageBox::Warning);
    EXPECT_TRUE(shown.Text.contains(Q(File().string()))) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("n'est pas une base SQLite")) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("n'est pas gardée pendant cette séance"))
        << shown.Text.toStdString();
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
    // The file is still there, so the learner can still ask to erase it, although nothing is being
    // kept.
    EXPECT_TRUE(Item("mOptionsEraseProgress")->isEnabled());
    Play([](const std::string&) { return true; });
    // A whole exercise has been answered by now, and the bytes are the ones written above.
    EXPECT_EQ(ReadFile(File()), "pas une base\n");
    EXPECT_FALSE(std::filesystem::exists(JournalOf(File())));
}

TEST_F(ProgressTest, AStoreThatFailsWhileWritingIsNamedOnceAndTheDrillGoesOn) {
    Start();
    Keep();
    // The folder goes away under the drill: the journal of the next reply cannot be made.
    std::filesystem::remove_all(File().parent_path());
    TShownMessage shown;
    {
        // Stays in place for the whole exercise, as the failure shows during the replies and not
        // at a step known beforehand.
        TModalAnswer answer(shown);
        Play([](const std::string&) { return true; });
        EXPECT_TRUE(answer.Answered());
    }
    EXPECT_EQ(shown.Icon, QMessageBox::Warning);
    EXPECT_TRUE(shown.Text.contains(Q(File().string()))) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("n'est pas gardée pendant cette séance"))
        << shown.Text.toStdString();
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
    EXPECT_FALSE(Find<QLabel>("laProgress")->isVisibleTo(fVarlenc));
    // The failure didn't cut the exercise short: it reached its last question.
    EXPECT_EQ(Exercise().QuestionNumber(), Exercise().ExerciseQuestions());
    // The drill doesn't make the folder again to get its store back.
    EXPECT_FALSE(std::filesystem::exists(File().parent_path()));
}

// The store's own thread reports a failure to the window by itself, without being waited for.
TEST_F(ProgressTest, AFailureOnTheStoresThreadIsSaidOnTheWindow) {
    Start();
    Keep();
    std::filesystem::remove_all(File().parent_path());
    Trigger("mExerciseNew");
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), Q(Exercise().Answer1()));
    Click("btQuestion");
    TShownMessage shown;
    TModalAnswer answer(shown);
    // Control()->Settle() is not called here. qWaitFor runs the event loop, which lets the report
    // from the other thread reach the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Answered(); }, 5000));
    EXPECT_EQ(shown.Icon, QMessageBox::Warning);
    EXPECT_TRUE(shown.Text.contains(Q(File().string()))) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("n'est pas gardée pendant cette séance"))
        << shown.Text.toStdString();
    EXPECT_FALSE(Item("mOptionsProgress")->isChecked());
}

// Another drill holds the store while this one answers and closes at once: the reply is written
// once the other lets go, before the drill has closed.
TEST_F(ProgressTest, ClosingTheDrillWaitsForTheReplyBeingWritten) {
    Start();
    Keep();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // statement. From here the drill's reply can't be written.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Trigger("mExerciseNew");
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), Q(Exercise().Answer1()));
    Click("btQuestion");
    // The lock has to be released from another thread, because DestroyWindows below keeps this one
    // busy until the reply is written.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    DestroyWindows();
    // The thread uses `other`, so it must have ended before the connection is closed.
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(TProgressStore(File(), false).ReplyCount(), 1);
}

class ProgressWindowTest : public ProgressTest {
protected:
    // Null until the learner first asks for the window, so tests trigger mExerciseProgress before
    // using it.
    TfProgress* Window() const { return fVarlenc->findChild<TfProgress*>(); }
};

TEST_F(ProgressWindowTest, ShowsRulesWeakestFirstConfusionsAndExports) {
    Start();
    Keep();
    // lecteur with -teuse where -trice holds, chanteur the other way round.
    PlayReplies([](const std::string& noun) {
        // An empty string makes PlayReplies type the accepted reply, so at most two nouns are
        // answered wrong.
        return noun == "lecteur"    ? QStringLiteral("une lecteuse")
               : noun == "chanteur" ? QStringLiteral("une chantrice")
                                    : QString();
    });
    // The window and its chart are made when first asked for, not at start-up.
    EXPECT_EQ(Window(), nullptr);
    Trigger("mExerciseProgress");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->accessibleName(), "Progression");
    EXPECT_TRUE(Window()->isVisible());

    auto* confusions = Window()->findChild<QListWidget*>("lwConfusions");
    QStringList lines;
    for (int i = 0; i < confusions->count(); ++i) {
        lines << confusions->item(i)->text();
    }
    // An exercise asks 20 of the 24 nouns, so lecteur, chanteur or both may be left out. The
    // expected lines are built from the replies actually given: none, one or two.
    QStringList expected;
    for (const TReviewRow& row : Exercise().Review().Rows()) {
        if (row.Masculine == "un lecteur") {
            expected << "-teur → -teuse au lieu de -teur → -trice\u00A0: 1";
        }
        if (row.Masculine == "un chanteur") {
            expected << "-teur → -trice au lieu de -teur → -teuse\u00A0: 1";
        }
    }
    // Both sides are sorted, so the order of the list is not what is tested here.
    expected.sort();
    lines.sort();
    // Without any confusion the list holds one line saying so, instead of being empty.
    EXPECT_EQ(lines, expected.isEmpty()
                         ? QStringList{"Aucune règle appliquée à la place d'une autre."}
                         : expected);

    // The weakest first: a group with a wrong reply before those without.
    auto* rules = Window()->findChild<QTableWidget*>("tbProgressRules");
    ASSERT_GT(rules->rowCount(), 1);
    // If neither noun was asked, all the replies were right and the first row may well be at 100
    // %.
    if (!expected.isEmpty()) {
        // Four characters take in the non-breaking space after the figure, so the text compared is
        // the whole number 100.
        EXPECT_NE(rules->item(0, 3)->text().left(4), "100\u00A0")
            << rules->item(0, 3)->text().toStdString();
    }
    rules->selectRow(0);
    // Read before the click, which starts something new and could refill the table.
    const QString first = rules->item(0, 0)->text();
    QTest::mouseClick(Window()->findChild<QPushButton*>("btPractiseRule"), Qt::LeftButton);
    ASSERT_TRUE(Exercise().PractisedRuleSetting().has_value());
    EXPECT_EQ(Q(RuleWording(*Exercise().PractisedRuleSetting())), first);

    const std::filesystem::path csv = Dir.Path() / "export.csv";
    // Stands in for the file dialog, so the export goes straight to this path.
    Window()->SetSaveChooser([&](QWidget*) { return Q(csv.string()); });
    QTest::mouseClick(Window()->findChild<QPushButton*>("btExport"), Qt::LeftButton);
    const std::string text = ReadFile(csv);
    // Lines end in CR LF, so the header runs up to the first '\r'.
    EXPECT_EQ(text.substr(0, text.find('\r')),
              "date et heure,masculin,réponse acceptée,juste/faux,écart,règle attendue,"
              "règle appliquée");
    // One header and 20 replies, each ended by its own line feed: 21.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21);
}

TEST_F(ProgressWindowTest, AnExportThatCannotBeWrittenSaysSo) {
    Start();
    Keep();
    Play([](const std::string&) { return true; });
    Trigger("mExerciseProgress");
    // The folder "nope" doesn't exist, so the file can't be opened for writing.
    Window()->SetSaveChooser([&](QWidget*) { return Q((Dir.Path() / "nope" / "x.csv").string()); });
    TShownMessage shown;
    // In place before the click, since the message opens while the click is being handled.
    TModalAnswer answer(shown);
    QTest::mouseClick(Window()->findChild<QPushButton*>("btExport"), Qt::LeftButton);
    EXPECT_TRUE(answer.Answered());
    EXPECT_TRUE(shown.Text.contains(Q((Dir.Path() / "nope" / "x.csv").string())))
        << shown.Text.toStdString();
    // A failed export must not leave a new folder behind.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "nope"));
}

} // namespace
} // namespace varlenc
