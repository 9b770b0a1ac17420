#pragma once
// Fixture of the window tests: word lists and help files in a temporary working directory, the
// drill's windows made as at start-up, and answers to modal dialogs.

#include "app/mainwindow.h"
#include "app/startup.h"
#include "help/helpwindow.h"
#include "testing/homedir.h"
#include "testing/modalanswer.h"
#include "testing/tempdir.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace varlenc::testing {

// 24 nouns, 10 of them regular; every noun has a feminine.
std::string FixtureNouns();
std::string FixtureIrregulars();

// Types `text` key by key, letters outside ASCII included (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text);

// QT_QPA_PLATFORM for the offscreen platform with the screens of `file`, a file in the
// temporary folder or one below it, for the application object main() makes there. Qt cuts the
// platform's arguments at every colon, a drive's included, so the file is named from that folder.
std::string OffscreenPlatform(const std::filesystem::path& file);

// Each test starts from the state it sets up, whatever ran before it in the same process: a home
// of its own (no stored progress of the user's or of another test), its own working directory
// and lists, the drill's own help and speech module, and no window left over.
// Ends the child of a death test at once with `status`. Windows' exit first runs the DLLs'
// detach code, which can wait forever on a lock that a stopped thread of the drill held.
[[noreturn]] void EndChild(int status);

class TWindowTest : public ::testing::Test {
protected:
    TWindowTest();
    ~TWindowTest() override;

    // Makes the windows as start-up does (FormCreate included), shows the main window and waits
    // until it is active.
    void StartDrill();
    // The second half of StartDrill, for a test that looks at the windows before they show.
    void ShowDrill();
    template <typename T> T* Find(const char* name) const {
        T* widget = fVarlenc->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* editName) const;
    void Click(const char* buttonName) const;
    void Trigger(const char* actionName) const;

    // For the child of a death test, which ends without its destructors: removes its fixture
    // folder, as far as it can. Windows deletes no folder a program works in, so there it leaves
    // it first.
    void RemoveOwnDir() const;

    TTempDir Dir;

private:
    THomeDir Home_;
    std::filesystem::path Previous_;
    TUnexpectedDialogGuard DialogGuard_;
};

} // namespace varlenc::testing

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
