/*
 * Drives the help menu of a running drill to see which copy of a help text is shown. Dir plays the
 * list folder and Installed the folder of installed copies, and the tests shift the choice between
 * them by writing or removing files between two menu actions.
 */
#include "app/helpfallback.h"
#include "help/helpfiles.h"
#include "testing/heldfile.h"
#include "testing/windowtest.h"

#include <QPlainTextEdit>

namespace varlenc::testing {
namespace {

class HelpFallback : public TWindowTest {
protected:
    HelpFallback() {
        // Both files have to go from the list folder, since a file there would be taken before the
        // installed copy.
        std::filesystem::remove(Dir.Path() / "help1.txt");
        std::filesystem::remove(Dir.Path() / "help2.txt");
        Installed.Write("help1.txt", "Aide installée : la grammaire.\n");
        Installed.Write("help2.txt", "Aide installée : le programme.\n");
        UseInstalledHelp(Installed.Path());
    }
    ~HelpFallback() override { UseOnlyListFolderHelp(); }

    // Chooses a help item; gives the text shown, or the error dialog's text.
    QString Choose(const char* action) {
        TShownMessage error;
        TModalAnswer modal(error);
        Trigger(action);
        if (modal.Answered()) {
            return error.Text;
        }
        return fHelp->findChild<QPlainTextEdit*>("edHelp")->toPlainText();
    }

    TTempDir Installed;
};

TEST_F(HelpFallback, AFolderWithOnlyListsShowsTheInstalledHelp) {
    StartDrill();
    EXPECT_EQ(Choose("mHelpGrammar"), "Aide installée : la grammaire.");
    EXPECT_EQ(Choose("mHelpHelp"), "Aide installée : le programme.");
    EXPECT_TRUE(fHelp->isVisible());
}

TEST_F(HelpFallback, AFileInTheWorkingDirectoryAlwaysWins) {
    StartDrill();
    Dir.Write("help2.txt", "Aide du dossier.\n");
    EXPECT_EQ(Choose("mHelpHelp"), "Aide du dossier.");
    EXPECT_EQ(Choose("mHelpGrammar"), "Aide installée : la grammaire.");
    // Even one that cannot be opened: its error is shown, not the installed copy.
#ifdef _WIN32
    Dir.Write("help1.txt", "Aide tenue.\n");
    const THeldFile held(Dir.Path() / "help1.txt");
    ASSERT_TRUE(held.Held());
#else
    // The link's target is not made, so the link exists but its read fails; the message names the
    // link, not the target.
    std::filesystem::create_symlink(Dir.Path() / "ailleurs.txt", Dir.Path() / "help1.txt");
#endif
    EXPECT_EQ(Choose("mHelpGrammar"), "Unable to open file \"help1.txt\".");
}

TEST_F(HelpFallback, WithoutAnyCopyTheErrorNamesTheFile) {
    std::filesystem::remove(Installed.Path() / "help1.txt");
    StartDrill();
    EXPECT_EQ(Choose("mHelpGrammar"), "Unable to open file \"help1.txt\".");
    EXPECT_FALSE(fHelp->isVisible());
    // Installed still holds help2.txt, so the error below comes from the fallback being off, not
    // from a lost copy.
    UseOnlyListFolderHelp();
    EXPECT_EQ(Choose("mHelpHelp"), "Unable to open file \"help2.txt\".");
}

} // namespace
} // namespace varlenc::testing
