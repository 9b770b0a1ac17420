// The warning about nouns the drill leaves out: in the status area from start-up on, and
// after an open or a reload in a message as well.

#include "app/listwarning.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <future>
#include <mutex>
#include <vector>

namespace varlenc::testing {
namespace {

QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The fixture's nouns and two irregular ones whose entries are missing.
std::string BrokenNouns() {
    return FixtureNouns() + NounLine("neveu", "I") + "\n" + NounLine("dieu", "I") + "\n";
}
const QString BrokenWarning =
    "Attention\u00a0: 2 substantifs laissés de côté par l'exercice (neveu, dieu) — "
    "voir Exercice > Vérifier les listes…";

class ListWarning : public TWindowTest {
protected:
    QLabel* Line() const { return Find<QLabel>("laWarning"); }

    // Handles events until the latest check's warning is shown; gives the message shown, if any.
    TShownMessage Wait() {
        TShownMessage shown;
        TModalAnswer modal(shown);
        auto* warning = fVarlenc->findChild<TListWarning*>("listWarning");
        EXPECT_NE(warning, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([warning] { return !warning->Running(); }, 20'000));
        return shown;
    }
    // "Ouvrir un dossier de listes…" answered with `folder`; gives the first message shown: the
    // error of a failed read or the warning.
    TShownMessage Open(const std::filesystem::path& folder) {
        fVarlenc->SetFolderChooser(
            [folder](QWidget*, const QString&, const QString&) { return Q(folder); });
        TShownMessage shown;
        {
            TModalAnswer modal(shown);
            Trigger("mExerciseOpen");
        }
        const TShownMessage warning = Wait();
        return shown.Text.isEmpty() ? warning : shown;
    }
    TShownMessage Reload() {
        Trigger("mExerciseReload");
        return Wait();
    }

    void ExpectLine(const QString& text) {
        EXPECT_EQ(Line()->text(), text);
        EXPECT_EQ(Line()->isVisible(), !text.isEmpty());
        // The line is under the laid-out client area, which keeps its size.
        EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
        EXPECT_GE(Line()->height(), Line()->heightForWidth(Line()->width()));
    }
};

TEST_F(ListWarning, AnOpenAndAReloadSayWhatWouldStopTheDrillAndAReloadOfTheFixedListsClearsIt) {
    StartDrill();
    EXPECT_EQ(Wait().Text, "");
    ExpectLine("");
    const int cleanHeight = fVarlenc->height();

    TTempDir broken;
    broken.Write("substantifs.txt", BrokenNouns());
    broken.Write("irreguliers.txt", FixtureIrregulars());
    const TShownMessage opened = Open(broken.Path());
    EXPECT_EQ(opened.Caption, "Ouvrir un dossier de listes");
    EXPECT_EQ(opened.Icon, QMessageBox::Information);
    EXPECT_EQ(opened.Text, BrokenWarning);
    EXPECT_TRUE(opened.AsTyped);
    ExpectLine(BrokenWarning);
    EXPECT_GT(fVarlenc->height(), cleanHeight);
    // A screen reader reads the line's text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Line())->text(QAccessible::Name),
              BrokenWarning);
    // The lists are in use all the same: the drill does what it did without the warning.
    EXPECT_EQ(fVarlenc->Exercise().NounCount(), 26);
    EXPECT_TRUE(Find<QPushButton>("btQuestion")->isEnabled());

    const TShownMessage reloaded = Reload();
    EXPECT_EQ(reloaded.Caption, "Recharger les listes");
    EXPECT_EQ(reloaded.Icon, QMessageBox::Information);
    EXPECT_EQ(reloaded.Text, BrokenWarning);

    broken.Write("irreguliers.txt", FixtureIrregulars() + "neveu - nièce\ndieu - déesse\n");
    EXPECT_EQ(Reload().Text, "");
    ExpectLine("");
    EXPECT_EQ(fVarlenc->height(), cleanHeight);
}

TEST_F(ListWarning, AtStartUpItIsInTheStatusAreaAloneAndStaysUntilOtherListsAreRead) {
    Dir.Write("substantifs.txt", BrokenNouns());
    StartDrill();
    EXPECT_EQ(Wait().Text, "");
    ExpectLine(BrokenWarning);

    // A failed open leaves the lists in use, and what is said of them.
    TTempDir unreadable;
    unreadable.Write("substantifs.txt", FixtureNouns());
    EXPECT_EQ(Open(unreadable.Path()).Text, "File not found.");
    ExpectLine(BrokenWarning);

    TTempDir clean;
    clean.Write("substantifs.txt", FixtureNouns());
    clean.Write("irreguliers.txt", FixtureIrregulars());
    EXPECT_EQ(Open(clean.Path()).Text, "");
    ExpectLine("");
}

// The checks themselves, with a check that waits until the test lets it go.
TEST(ListWarningChecks, AnOlderCheckNeverSpeaksOverANewerOneAndAQueuedOneIsDropped) {
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> checked;
    TListWarning warning(nullptr, [&](const std::filesystem::path& folder) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            checked.push_back(folder.string());
        }
        if (folder == "first") {
            entered.set_value();
            released.wait();
        }
        return "warning of " + folder.string();
    });
    QSignalSpy finished(&warning, &TListWarning::Finished);
    std::vector<std::string> shown;
    const auto show = [&shown](const std::string& text) { shown.push_back(text); };
    // Who waits for Finished reads the warning already shown, and no check running.
    std::vector<std::string> shownAtFinished;
    bool runningAtFinished = true;
    QObject::connect(&warning, &TListWarning::Finished, [&] {
        shownAtFinished = shown;
        runningAtFinished = warning.Running();
    });

    warning.Start("first", show);
    entered.get_future().wait();
    warning.Start("second", show);
    warning.Start("third", show);
    EXPECT_TRUE(warning.Running());
    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&warning] { return !warning.Running(); }, 20'000));
    EXPECT_EQ(shown, std::vector<std::string>{"warning of third"});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(shownAtFinished, shown);
    EXPECT_FALSE(runningAtFinished);
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(checked, (std::vector<std::string>{"first", "third"}));
}

} // namespace
} // namespace varlenc::testing
