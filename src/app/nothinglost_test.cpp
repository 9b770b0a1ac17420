// The drill writes no file unless the learner asks it to keep the progress: a whole exercise, an
// open, a reload, a check, the options, the help and the Bilan leave the folder it reads its lists
// from, and the home folder with its XDG folders, exactly as they were.

#include "app/qtext.h"
#include "testing/homedir.h"
#include "testing/readfile.h"
#include "testing/windowtest.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace varlenc {
namespace {

using testing::ReadFile;
using testing::THomeDir;
using testing::TModalAnswer;
using testing::TShownMessage;
using testing::TWindowTest;
using testing::TypeText;

// Runs a whole exercise, the options and the help in the real window and compares the data folder
// before and after. Snapshot turns the folder into a map from relative path to TEntry, once before
// the drill starts and once after its windows are destroyed, so writes at start-up and shutdown
// count too. Each modal dialog needs its TModalAnswer built before the action that opens it,
// because that action does not return until the dialog closes.
struct TEntry {
    std::string Bytes;
    std::filesystem::file_time_type Modified;
    // Compares bytes and time, so a file rewritten with the same content still counts as changed
    // when its time moves.
    bool operator==(const TEntry&) const = default;
};

// Every file and folder under `dir`, with the bytes and modification time of each file.
std::map<std::string, TEntry> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, TEntry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(dir)) {
        // Folders get an entry too, left at its default values, so one that appears or vanishes is
        // noticed but its own time is not compared.
        TEntry& entry = entries[std::filesystem::relative(item.path(), dir).string()];
        if (item.is_regular_file()) {
            entry.Bytes = ReadFile(item.path());
            entry.Modified = item.last_write_time();
        }
    }
    return entries;
}

class NothingLostTest : public TWindowTest {
protected:
    THomeDir Home;

    void AnswerMessage(const char* action) {
        TShownMessage shown;
        TModalAnswer answer(shown);
        Trigger(action);
        EXPECT_TRUE(answer.Answered()) << action;
    }
};

TEST_F(NothingLostTest, AWholeRunLeavesTheDataFolderAsItWas) {
    for (const char* name : {"substantifs.txt", "irreguliers.txt", "help1.txt", "help2.txt"}) {
        Dir.CopyIn(std::filesystem::path(VARLENC_DATA_DIR) / name);
    }
    const auto before = Snapshot(Dir.Path());
    const auto homeBefore = Snapshot(Home.Path());
    StartDrill();
    // Once painted, the drill looks for a store to open: none, so nothing opens.
    QTest::qWait(50);

    // The options first, so that the exercise below is a short one without regular nouns.
    {
        TModalAnswer answer([](QWidget* widget) {
            auto* box = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(box, nullptr);
            box->setTextValue(QStringLiteral("10"));
            box->accept();
        });
        Trigger("mOptionsQuestions");
        EXPECT_TRUE(answer.Answered());
    }
    Trigger("mOptionsRegExclude");
    Trigger("mExerciseNew");

    const TExercise& exercise = fVarlenc->Exercise();
    auto* button = Find<QPushButton>("btQuestion");
    auto* reply = Find<QLineEdit>("edFem");
    int asked = 0;
    while (button->isEnabled()) {
        Click("btQuestion"); // ask
        ++asked;
        // Every other reply right, the others wrong.
        TypeText(reply,
                 asked % 2 ? QString::fromStdString(exercise.Answer1()) : QStringLiteral("x"));
        if (exercise.QuestionNumber() == exercise.ExerciseQuestions()) {
            TShownMessage end;
            TModalAnswer answer(end);
            Click("btQuestion");
            EXPECT_TRUE(answer.Answered());
        } else {
            Click("btQuestion");
        }
        ASSERT_LE(asked, 10);
    }
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(exercise.CorrectCount(), 5);

    Trigger("mExerciseReview");
    fVarlenc->SetFolderChooser(
        [this](QWidget*, const QString&, const QString&) { return Q(Dir.Path().string()); });
    Trigger("mExerciseOpen");
    Trigger("mExerciseReload");
    Trigger("mExerciseCheck");
    Trigger("mHelpGrammar");
    Trigger("mHelpHelp");
    QTest::mouseClick(fHelp->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    AnswerMessage("mHelpAbout");
    Trigger("mExerciseExit");
    DestroyWindows();

    // The sound output's client (PulseAudio, under Qt Multimedia) makes its own folder in the
    // runtime folder, a tmpfs of the session; it is the only entry allowed to appear.
    auto homeAfter = Snapshot(Home.Path());
    homeAfter.erase("XDG_RUNTIME_DIR/pulse");
    std::erase_if(homeAfter, [](const auto& entry) {
        return entry.first.starts_with("XDG_RUNTIME_DIR/pulse/");
    });
    for (const auto& [name, entry] : homeAfter) {
        EXPECT_TRUE(homeBefore.count(name) == 1) << name << " was created in the home folder";
    }
    EXPECT_TRUE(homeAfter == homeBefore) << "the home folder holds " << homeAfter.size()
                                         << " entries, " << homeBefore.size() << " before";
    const auto after = Snapshot(Dir.Path());
    for (const auto& [name, entry] : after) {
        EXPECT_TRUE(before.count(name) == 1) << name << " was created";
    }
    for (const auto& [name, entry] : before) {
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name << " is gone";
        EXPECT_TRUE(found->second == entry) << name << " was changed";
    }
}

} // namespace
} // namespace varlenc
