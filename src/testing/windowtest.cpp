/*
 * Sets up the state a window test starts from and takes it down again. The constructor writes the
 * word lists and help files into the fixture's folder and works from there; StartDrill makes and
 * shows the windows; the destructor destroys them and goes back to the earlier directory. In
 * between, a test reaches widgets by object name through Find and drives them with Click, Trigger
 * and TypeText. The working directory belongs to the whole process, so a change left behind would
 * reach the next test.
 */
#include "testing/windowtest.h"

#include "app/helpfallback.h"
#include "speech/speechmodule.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace varlenc::testing {

std::string FixtureNouns() {
    // The two nouns with code I, roi and héros, are the ones FixtureIrregulars lists, so a change
    // to one list needs the same change in the other.
    const char* const nouns[][2] = {
        {"ami", "-"},      {"roi", "I"},       {"cousin", "-"},   {"élève", "C"},
        {"voisin", "-"},   {"médecin", "P"},   {"marchand", "-"}, {"chanteur", "R"},
        {"client", "-"},   {"témoin", "N"},    {"invité", "-"},   {"inventeur", "r"},
        {"employé", "-"},  {"boulanger", "R"}, {"candidat", "R"}, {"prof", "M"},
        {"étudiant", "-"}, {"héros", "I"},     {"gagnant", "-"},  {"veuf", "R"},
        {"avocat", "R"},   {"lecteur", "R"},   {"rival", "-"},    {"prince", "R"},
    };
    std::string text = "# Liste d'essai\n";
    for (const auto& noun : nouns) {
        text += NounLine(noun[0], noun[1]) + "\n";
    }
    return text;
}

std::string FixtureIrregulars() {
    return "roi - reine\nhéros - héroïne\n";
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, static_cast<char>(c.unicode()));
        } else {
            // No Qt key constant is looked up for such a letter: the event carries the letter as
            // its text, which is what a line edit inserts.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

TWindowTest::TWindowTest() : Previous_(std::filesystem::current_path()) {
    UseOnlyListFolderHelp();
    UseDrillSpeechModule();
    Dir.Write("substantifs.txt", FixtureNouns());
    Dir.Write("irreguliers.txt", FixtureIrregulars());
    Dir.Write("help1.txt", "Le féminin des noms.\nOn ajoute un e.\n");
    Dir.Write("help2.txt", "Cliquez sur Commencer.\n");
    std::filesystem::current_path(Dir.Path());
}

TWindowTest::~TWindowTest() {
    DestroyWindows();
    // A window or dialog a test made without a parent would otherwise be there for the next.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            widget->close();
        }
    }
    // deleteLater only posts an event; delivering those events here, for all objects, deletes the
    // widgets now instead of at some later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This body runs before the members' destructors, so the process has left the folder by the
    // time Dir removes it.
    std::filesystem::current_path(Previous_);
}

std::string OffscreenPlatform(const std::filesystem::path& file) {
    return "offscreen:configfile=" +
           std::filesystem::relative(file, std::filesystem::temp_directory_path()).generic_string();
}

void EndChild(int status) {
    // Neither TerminateProcess nor _Exit flushes the stdio buffers, so output still held there
    // would be lost without this.
    std::fflush(nullptr);
#ifdef _WIN32
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
#endif
    std::_Exit(status);
}

void TWindowTest::RemoveOwnDir() const {
#ifdef _WIN32
    std::filesystem::current_path(Dir.Path().parent_path());
#endif
    // A file the drill still reads on a thread of its own is not deleted on Windows: that one
    // is left in the temporary folder rather than failing the test.
    std::error_code ignored;
    std::filesystem::remove_all(Dir.Path(), ignored);
}

void TWindowTest::StartDrill() {
    CreateWindows();
    ShowDrill();
}

void TWindowTest::ShowDrill() {
    fVarlenc->show();
    fVarlenc->activateWindow();
    // ASSERT_TRUE returns from this function only, so a test that calls it goes on after a failure
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fVarlenc));
}

QString TWindowTest::Text(const char* editName) const {
    return Find<QLineEdit>(editName)->text();
}

void TWindowTest::Click(const char* buttonName) const {
    QTest::mouseClick(Find<QPushButton>(buttonName), Qt::LeftButton);
}

void TWindowTest::Trigger(const char* actionName) const {
    Find<QAction>(actionName)->trigger();
}

} // namespace varlenc::testing
