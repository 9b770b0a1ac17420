/*
 * Checks the help window through the menu of a running drill, and the text functions behind it
 * without one. A test of the window starts the drill, chooses a help item, then looks at the box,
 * its font and the window's place. The files stand in Dir and may be rewritten between two
 * choices, since each choice reads its file again. A failed choice shows in two ways: in the
 * dialog text that Choose returns, and in the state the window is left in. fHelp is null until the
 * window is first asked for, so a test must not read it earlier.
 */
#include "help/helptext.h"
#include "testing/windowtest.h"
#include "wordlists/ioerror.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace varlenc::testing {
namespace {

class HelpWindow : public TWindowTest {
protected:
    QPlainTextEdit* edHelp() const { return fHelp->findChild<QPlainTextEdit*>("edHelp"); }
    // Worked out from a literal 17 rather than from the window's own font, so a changed base font
    // makes the tests fail instead of moving the expected size along.
    int BasePoints() const { return PointsFromPixels(17, fHelp->screen()->logicalDotsPerInchY()); }
    // Chooses a help item and gives the error dialog's text, empty when none was shown.
    QString Choose(const char* action) {
        TShownMessage error;
        TModalAnswer modal(error);
        Trigger(action);
        return error.Text;
    }
};

TEST_F(HelpWindow, IsMadeHiddenWithItsLayout) {
    StartDrill();
    // Not before the first paint: the learner cannot see it until asking for it.
    EXPECT_EQ(fHelp, nullptr);
    // Inside the test the fixture class hides the function of the same name, hence the qualified
    // call.
    TfHelp& help = varlenc::HelpWindow();
    ASSERT_EQ(fHelp, &help);
    EXPECT_EQ(&varlenc::HelpWindow(), &help);
    EXPECT_FALSE(fHelp->isVisible());
    EXPECT_EQ(fHelp->windowTitle(), "Grammaire français.e");
    EXPECT_EQ(fHelp->size(), QSize(1200, 510));
    EXPECT_FALSE(fHelp->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(fHelp->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fHelp->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(fHelp->font().pixelSize(), 17);
    QPlainTextEdit* box = edHelp();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(9, 10, 1182, 454));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(box->font().family(), "Consolas");
    // Where Consolas is missing, a fixed-pitch face stands in. Windows has Consolas; its own
    // font matching finds the stand-in by the hint, which the FreeType fonts of the offscreen
    // platform there do not.
#ifdef _WIN32
    EXPECT_EQ(box->font().styleHint(), QFont::TypeWriter);
    if (QFontDatabase::hasFamily("Consolas")) {
        EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
    }
#else
    EXPECT_TRUE(QFontInfo(box->font()).fixedPitch());
#endif
    auto* close = fHelp->findChild<QPushButton*>("btClose");
    ASSERT_NE(close, nullptr);
    // The button ends at 1097 + 94 = 1191, level with the box's right edge at 9 + 1182, which
    // leaves a margin of 9 in the width of 1200.
    EXPECT_EQ(close->geometry(), QRect(1097, 472, 94, 31));
    EXPECT_EQ(close->text(), "Close");
    EXPECT_FALSE(close->autoDefault() || close->isDefault());
}

TEST_F(HelpWindow, GrammarHelpTwiceIsRereadAtOnePointLess) {
    StartDrill();
    EXPECT_EQ(Choose("mHelpGrammar"), "");
    EXPECT_TRUE(fHelp->isVisible());
    // Beside the drill, here under its question area, whole on the screen.
    const QRect question(fVarlenc->centralWidget()->mapToGlobal(QPoint(0, 0)),
                         fVarlenc->centralWidget()->size());
    EXPECT_FALSE(fHelp->frameGeometry().intersects(question));
    EXPECT_TRUE(fHelp->screen()->availableGeometry().contains(fHelp->frameGeometry()));
    // Placing shrinks a window that fits no free part around the drill, so the full size also
    // tells that the screen had room for it.
    EXPECT_EQ(fHelp->size(), QSize(1200, 510));
    EXPECT_EQ(edHelp()->toPlainText(), "Le féminin des noms.\nOn ajoute un e.");
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints() - 1);

    // Mixes CR LF, a lone CR and a last line without an end; both breaks must come out as one LF.
    Dir.Write("help1.txt", "Nouveau texte.\r\nDeuxième ligne.\rTroisième.");
    EXPECT_EQ(Choose("mHelpGrammar"), "");
    EXPECT_EQ(edHelp()->toPlainText(), "Nouveau texte.\nDeuxième ligne.\nTroisième.");
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints() - 1);
}

TEST_F(HelpWindow, ProgramHelpAfterGrammarHelpReplacesTheTextInPlace) {
    StartDrill();
    Choose("mHelpGrammar");
    // Stands for the learner's own move. PlaceBesideDrill leaves a visible window alone, so the
    // next choice must not put it back.
    fHelp->move(200, 150);
    EXPECT_EQ(Choose("mHelpHelp"), "");
    EXPECT_TRUE(fHelp->isVisible());
    EXPECT_EQ(fHelp->pos(), QPoint(200, 150));
    EXPECT_EQ(edHelp()->toPlainText(), "Cliquez sur Commencer.");
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints());
    EXPECT_EQ(edHelp()->font().family(), "Consolas");
    // Back to the grammar: one point less again, not two.
    Choose("mHelpGrammar");
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints() - 1);
}

TEST_F(HelpWindow, TheSizeFollowsTheScreensResolution) {
    struct TCase {
        double dpi;
        int points;
    };
    // The points are 17 * 72 = 1224 over the resolution: 96 gives 12.75 and so 13, 120 gives 10.2
    // and so 10, 192 gives 6.375 and so 6. 144 gives exactly 8.5, the half that must go up to 9.
    for (const TCase& c : {TCase{96, 13}, TCase{120, 10}, TCase{72, 17}, TCase{144, 9},
                           TCase{192, 6}, TCase{102, 12}}) {
        EXPECT_EQ(PointsFromPixels(17, c.dpi), c.points) << c.dpi;
    }
}

TEST_F(HelpWindow, CloseHidesAndTheNextChoiceShowsItAgainWhereItWas) {
    StartDrill();
    Choose("mHelpHelp");
    // Close is the only tab stop, so it has the focus in the new window.
    auto* close = fHelp->findChild<QPushButton*>("btClose");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fHelp->focusWidget() == close; }));
    fHelp->move(250, 140);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(fHelp->isVisible());
    EXPECT_TRUE(fVarlenc->isVisible());
    Dir.Write("help2.txt", "Texte changé.");
    Choose("mHelpHelp");
    EXPECT_TRUE(fHelp->isVisible());
    // The window was hidden before this choice, so it is not its visibility but the property set
    // at the first placing that keeps it where it was.
    EXPECT_EQ(fHelp->pos(), QPoint(250, 140));
    EXPECT_EQ(edHelp()->toPlainText(), "Texte changé.");
    // The close box hides it too, and Escape does not.
    QTest::keyClick(fHelp, Qt::Key_Escape);
    EXPECT_TRUE(fHelp->isVisible());
    fHelp->close();
    EXPECT_FALSE(fHelp->isVisible());
    EXPECT_TRUE(fVarlenc->isVisible());
}

TEST_F(HelpWindow, AMissingFileIsReportedAndLeavesTheWindowAsItWas) {
    StartDrill();
    std::filesystem::remove(Dir.Path() / "help1.txt");
    EXPECT_EQ(Choose("mHelpGrammar"), "Unable to open file \"help1.txt\".");
    // The failed choice has still made the window, so fHelp can be read here; it is only hidden.
    EXPECT_FALSE(fHelp->isVisible());

    EXPECT_EQ(Choose("mHelpHelp"), "");
    std::filesystem::remove(Dir.Path() / "help2.txt");
    Choose("mHelpGrammar"); // still missing: the box is emptied, the size set, the window stays
    EXPECT_TRUE(fHelp->isVisible());
    EXPECT_EQ(edHelp()->toPlainText(), "");
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints() - 1);
    EXPECT_EQ(Choose("mHelpHelp"), "Unable to open file \"help2.txt\".");
    EXPECT_TRUE(fHelp->isVisible());
    // Up again from the grammar's smaller size although this load failed too, because ShowHelp
    // sets the size before it reads.
    EXPECT_EQ(edHelp()->font().pointSize(), BasePoints());
    // The drill goes on.
    Click("btQuestion");
    EXPECT_EQ(Find<QPushButton>("btQuestion")->text(), "Réponse");
}

TEST_F(HelpWindow, WhatIsNoHelpTextGetsAMessageNamingTheFile) {
    struct TCase {
        const char* Name;
        std::function<void(const std::filesystem::path& file)> Place;
        std::string Message;
    };
    const std::filesystem::path file = Dir.Path() / "help1.txt";
    std::vector<TCase> cases{
        {"Directory", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         NotRegularFileMessage(file)},
        {"OverTheCap",
         [](const std::filesystem::path& f) {
             // Makes an empty file, which resize_file then stretches to one byte over the limit
             // without the test writing that much.
             std::ofstream(f, std::ios::binary).close();
             std::filesystem::resize_file(f, MaxFileBytes + 1);
         },
         FileTooLargeMessage(file)},
        {"Latin1",
         [](const std::filesystem::path& f) {
             // E9 opens a three-byte UTF-8 sequence, but a plain letter follows, so decoding
             // fails. A hex escape takes in every hex digit after it: the letters behind these are
             // m, l and v, and one from a to f would change the byte.
             std::ofstream(f, std::ios::binary) << "Le f\xE9minin\u00a0: \xE9l\xE8ve.\n";
         },
         HelpNotUtf8Message(file)},
    };
#ifndef _WIN32
    // No writer ever opens the pipe: a blocking read would freeze the window. Windows has no
    // pipes among the files.
    cases.push_back(
        {"Fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         NotRegularFileMessage(file)});
#endif
    StartDrill();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears whatever stands at the path, be it the usual help file or the directory of an
        // earlier case. With the directory left in place, the stream could not open the file and
        // mkfifo would fail.
        std::filesystem::remove_all(file);
        c.Place(file);
        // The messages carry no full stop of their own; the dialog's text ends in one.
        EXPECT_EQ(Choose("mHelpGrammar"), QString::fromStdString(c.Message + "."));
        EXPECT_FALSE(fHelp->isVisible());
        // Holds for the Latin-1 file too, which is read in full: its text is checked before it
        // reaches the box.
        EXPECT_EQ(edHelp()->toPlainText(), "");
    }
}

TEST_F(HelpWindow, ShowsTheFileAsPlainTextWrappedAtTheWidth) {
    const std::string markup = "<b>gras</b> &amp; <i>italique</i>";
    // Has no space to break at, so it wraps only if the box may break inside a word.
    const std::string longLine(3000, 'x');
    Dir.Write("help1.txt", markup + "\n" + longLine + "\n");
    StartDrill();
    Choose("mHelpGrammar");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fHelp));
    QPlainTextEdit* box = edHelp();
    // The LF that ends the file closes the last line and starts no new one, so none is expected at
    // the end.
    EXPECT_EQ(box->toPlainText().toStdString(), markup + "\n" + longLine);
    // The markup begins with a bold tag, so a box that took it as rich text would show its first
    // block in bold.
    EXPECT_FALSE(box->document()->begin().charFormat().font().bold());
    EXPECT_GT(box->document()->findBlockByNumber(1).layout()->lineCount(), 1);
    // The scroll bars follow the layout, which settles in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->verticalScrollBar()->isVisible(); }));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());

    // An empty file is a valid help text without lines, not an error.
    Dir.Write("help2.txt", "");
    Choose("mHelpHelp");
    EXPECT_EQ(box->toPlainText(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->verticalScrollBar()->isVisible(); }));
}

TEST_F(HelpWindow, TheDrillGoesOnWhileHelpIsShown) {
    StartDrill();
    Choose("mHelpGrammar");
    fVarlenc->activateWindow();
    Click("btQuestion");
    // Takes the expected answer from the exercise itself, so the test does not depend on which
    // noun is asked.
    TypeText(Find<QLineEdit>("edFem"), QString::fromStdString(fVarlenc->Exercise().Answer1()));
    Click("btQuestion");
    EXPECT_EQ(Text("edEval"), "Réponse correcte");
    EXPECT_TRUE(fHelp->isVisible());
}

// The learner sees the file's name only, wherever the drill looked for it.
TEST(HelpText, AFileThatCannotBeOpenedIsNamedByItsFileName) {
    TTempDir dir;
    // The folder of the second case is not made either: a missing folder must read the same as a
    // missing file, with no trace of the path.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir.Path() / "help2.txt", "Unable to open file \"help2.txt\""},
        {dir.Path() / "absent" / "help1.txt", "Unable to open file \"help1.txt\""},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file.string());
        try {
            ReadHelpText(file);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(HelpText, AboutTextHasFourLinesSeparatedByCrLf) {
    const std::string text = AboutText();
    const std::string head = "Grammaire française.\r\nLe féminin des substantifs.\r\n\r\n";
    // Stops the test on a mismatch, since with a text shorter than head the substr below would
    // throw.
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::string version = text.substr(head.size());
    // With no further LF after the head, the version is the fourth line and the last.
    EXPECT_EQ(version.find('\n'), std::string::npos);
    EXPECT_NE(version.find("1.0"), std::string::npos);
    EXPECT_NE(version.find("juillet 2020"), std::string::npos);
}

} // namespace
} // namespace varlenc::testing
