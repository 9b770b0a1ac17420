#include "exercise/exercise.h"

#include "exercise/buttonhint.h"
#include "testing/tempdir.h"
#include "wordlists/ioerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

// Everything a failed read must leave as it was.
struct TState {
    TView View;
    std::vector<TReviewRow> Rows;
    TNouns Nouns;
    TIrregulars Irregulars;
    TNounsDone Done;
    std::int32_t NounCount;
    std::int32_t NonRegularCount;
    std::int32_t QuestionsSetting;
    std::int32_t ExerciseQuestions;
    std::int32_t QuestionNumber;
    std::int32_t CorrectCount;
    std::string Answer1;
    std::string Answer2;
    bool ExcludeRegular;
    bool ExcludeRegularSetting;
    bool operator==(const TState&) const = default;
};

TState StateOf(const TExercise& e) {
    return {e.View(),
            e.Review().Rows(),
            e.Nouns(),
            e.Irregulars(),
            e.NounsDone(),
            e.NounCount(),
            e.NonRegularCount(),
            e.QuestionsSetting(),
            e.ExerciseQuestions(),
            e.QuestionNumber(),
            e.CorrectCount(),
            e.Answer1(),
            e.Answer2(),
            e.ExcludeRegular(),
            e.ExcludeRegularSetting()};
}

struct TFailedReadCase {
    const char* Name;
    const char* FailingFile;
    // Spoils `dir` so that a reload from it fails on FailingFile.
    std::function<void(const TTempDir& dir)> Spoil;
};

void PrintTo(const TFailedReadCase& c, std::ostream* os) {
    *os << c.Name;
}

void MakeSparse(const std::filesystem::path& file, std::uintmax_t size) {
    std::ofstream(file, std::ios::binary).close();
    std::filesystem::resize_file(file, size);
}

std::vector<TFailedReadCase> FailedReadCases() {
    // Where the noun list reads well, it is a new one: nothing of it may show after the failure.
    const auto newNouns = [](const TTempDir& dir) { dir.Write(NounFileName, Nouns(40)); };
    std::vector<TFailedReadCase> cases{
        {"NounListMissing", NounFileName,
         [](const TTempDir& dir) {
             std::filesystem::remove(dir.Path() / NounFileName);
             dir.Write(IrregularFileName, "duc - duchesse\n");
         }},
        {"NounListOverTheCap", NounFileName,
         [](const TTempDir& dir) { MakeSparse(dir.Path() / NounFileName, MaxFileBytes + 1); }},
        {"IrregularListMissing", IrregularFileName,
         [newNouns](const TTempDir& dir) {
             newNouns(dir);
             std::filesystem::remove(dir.Path() / IrregularFileName);
         }},
        {"IrregularListIsAFolder", IrregularFileName,
         [newNouns](const TTempDir& dir) {
             newNouns(dir);
             std::filesystem::remove(dir.Path() / IrregularFileName);
             std::filesystem::create_directory(dir.Path() / IrregularFileName);
         }},
    };
#ifndef _WIN32
    cases.push_back({"IrregularListIsAFifo", IrregularFileName, [newNouns](const TTempDir& dir) {
                         newNouns(dir);
                         std::filesystem::remove(dir.Path() / IrregularFileName);
                         ASSERT_EQ(::mkfifo((dir.Path() / IrregularFileName).c_str(), 0600), 0);
                     }});
#endif
    return cases;
}

class ExerciseFailedReload : public ::testing::TestWithParam<TFailedReadCase> {};

TEST_P(ExerciseFailedReload, ChangesNothingAndTheExerciseGoesOn) {
    const TFailedReadCase& c = GetParam();
    TTempDir dir;
    dir.Write(NounFileName, Nouns(30));
    dir.Write(IrregularFileName, "roi - reine\n");
    TExercise exercise(FirstPick());
    exercise.StartUp(dir.Path());
    exercise.SetQuestionsFromText("12");
    exercise.ToggleExcludeRegular();
    exercise.NewExercise();
    // A mistake on the first noun, a right reply, and a third question waiting for its reply.
    exercise.QuestionClick("");
    exercise.QuestionClick("une faute");
    exercise.QuestionClick("");
    exercise.QuestionClick(exercise.Answer1());
    exercise.QuestionClick("");
    ASSERT_EQ(exercise.View().btQuestionCaption, "Réponse");
    const TState before = StateOf(exercise);

    c.Spoil(dir);
    try {
        exercise.ReloadLists(dir.Path());
        ADD_FAILURE() << "the reload did not fail";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.File(), dir.Path() / c.FailingFile);
    }
    EXPECT_TRUE(StateOf(exercise) == before);
    EXPECT_TRUE(exercise.ListsRead());

    // The waiting question is judged, and the retry draws the mistake from the same list.
    EXPECT_EQ(exercise.QuestionClick(exercise.Answer1()), TQuestionResult::Evaluated);
    EXPECT_EQ(exercise.CorrectCount(), 2);
    EXPECT_EQ(exercise.Review().Rows().size(), 3U);
    exercise.RetryMistakes();
    EXPECT_EQ(exercise.QuestionClick(""), TQuestionResult::Asked);
    EXPECT_EQ(exercise.View().edMasc, before.Rows.front().Masculine);
}

INSTANTIATE_TEST_SUITE_P(Files, ExerciseFailedReload, ::testing::ValuesIn(FailedReadCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The review and the retry name nouns by their place in the old list: a new list must leave
// nothing to retry, or the retry would draw from a list that is gone.
TEST(ExerciseReload, ANewListForgetsTheMistakesOfTheOldOne) {
    TTempDir dir;
    dir.Write(NounFileName, Nouns(30));
    dir.Write(IrregularFileName, "");
    TExercise exercise(FirstPick());
    exercise.StartUp(dir.Path());
    exercise.NewExercise();
    exercise.QuestionClick("");
    exercise.QuestionClick("une faute");
    ASSERT_TRUE(exercise.View().mExerciseRetryEnabled);

    dir.Write(NounFileName, Nouns(10));
    exercise.ReloadLists(dir.Path());
    EXPECT_TRUE(exercise.Review().Rows().empty());
    EXPECT_FALSE(exercise.View().mExerciseRetryEnabled);
    exercise.RetryMistakes();
    EXPECT_EQ(exercise.View().btQuestionCaption, "Commencer");
}

// After a failed start-up there are no lists to keep: the button stays off, saying why, until a
// read succeeds.
TEST(ExerciseReload, AfterAFailedStartUpAFailedReloadLeavesTheButtonOff) {
    TTempDir dir;
    dir.Write(NounFileName, Nouns(30));
    std::filesystem::create_directory(dir.Path() / IrregularFileName);
    TExercise exercise(FirstPick());
    EXPECT_THROW(exercise.StartUp(dir.Path()), EInOutError);
    const std::string hint = exercise.View().btQuestionToolTip;
    EXPECT_EQ(hint, ListsNotReadText(dir.Path() / IrregularFileName, EISDIR));
    EXPECT_THROW(exercise.ReloadLists(dir.Path()), EInOutError);
    exercise.NewExercise();
    EXPECT_FALSE(exercise.ListsRead());
    EXPECT_FALSE(exercise.View().btQuestionEnabled);
    EXPECT_EQ(exercise.View().btQuestionToolTip, hint);

    std::filesystem::remove(dir.Path() / IrregularFileName);
    dir.Write(IrregularFileName, "");
    exercise.ReloadLists(dir.Path());
    exercise.NewExercise();
    EXPECT_TRUE(exercise.View().btQuestionEnabled);
}

// What the grey button says after a failed read names the file, and only for a missing file
// advises placing the lists in the folder: any other file is there already.
TEST(UnreadListText, NamesTheFileAndAdvisesWhatFitsTheError) {
    const TTempDir dir;
    const std::filesystem::path file = dir.Path() / IrregularFileName;
    for (const int code :
         {ENOENT, EACCES, EPERM, EMFILE, EISDIR, EINVAL, EFBIG, ENOMEM, ELOOP, EIO}) {
        SCOPED_TRACE(code);
        const std::string text = UnreadListText(file, code);
        EXPECT_NE(text.find(IrregularFileName), std::string::npos) << text;
        EXPECT_EQ(text.find(dir.Path().string()), std::string::npos) << text;
        EXPECT_EQ(text.back(), '.') << text;
        EXPECT_EQ(text.find("Placez") != std::string::npos, code == ENOENT) << text;
        EXPECT_NE(text.find("Recharger les listes"), std::string::npos) << text;

        const std::string startUp = ListsNotReadText(file, code);
        if (code == ENOENT) {
            EXPECT_EQ(startUp, ButtonOffText(TButtonOff::ListsNotRead));
        } else {
            EXPECT_EQ(startUp.find("placez"), std::string::npos) << startUp;
            EXPECT_NE(startUp.find(text), std::string::npos) << startUp;
        }
    }
    // Each error has its own words.
    EXPECT_NE(UnreadListText(file, EACCES), UnreadListText(file, EISDIR));
    EXPECT_NE(UnreadListText(file, EFBIG), UnreadListText(file, EIO));
    EXPECT_NE(UnreadListText(file, ELOOP), UnreadListText(file, EIO));
}

// Where the system's words would be a library's, the learner reads the program's own, naming
// the file or the folder: each as a whole text, the tooltip's and the error dialog's.
TEST(UnreadListText, ALinkThatLoopsAndAFolderThatIsGoneInTheProgramsOwnWords) {
    TTempDir dir;
    const std::filesystem::path gone = dir.Path() / "listes";
    const std::filesystem::path nouns = gone / NounFileName;
    struct TCase {
        int Code;
        std::filesystem::path File;
        std::string Tooltip;
        std::string Dialog;
    };
    const TCase cases[] = {
        {ELOOP, dir.Path() / NounFileName,
         "substantifs.txt est un lien symbolique qui renvoie à lui-même, directement ou par "
         "d'autres liens. Mettez la liste elle-même à sa place, puis choisissez Exercice > "
         "Recharger les listes.",
         "Le lien symbolique substantifs.txt renvoie à lui-même, directement ou par d'autres "
         "liens\u00a0: aucune liste ne peut être lue par lui."},
        {ENOENT, nouns,
         "le dossier «\u00a0" + gone.string() +
             "\u00a0» n'existe plus. Choisissez un autre dossier (Exercice > Ouvrir un dossier de "
             "listes…).",
         "Le dossier de listes «\u00a0" + gone.string() +
             "\u00a0» n'existe plus\u00a0: choisissez Exercice > Ouvrir un dossier de listes…"},
        // A file missing from a folder that is there keeps the reader's words.
        {ENOENT, dir.Path() / NounFileName,
         "substantifs.txt est introuvable. Placez-le dans ce dossier, puis choisissez Exercice > "
         "Recharger les listes, ou ouvrez un autre dossier (Exercice > Ouvrir un dossier de "
         "listes…).",
         "File not found"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tooltip);
        EXPECT_EQ(UnreadListText(c.File, c.Code), c.Tooltip);
        EXPECT_EQ(ListErrorDialogText(EInOutError(c.Code, IoErrorMessage(c.Code), c.File)),
                  c.Dialog);
    }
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
