// Drives the drill's own windows on a real X display (scripts/screenshot runs it under Xvfb):
// one question answered right, one wrong, then the main window and the help window are saved.
//   varlenc-screenshot MAIN.png HELP.png      (run in the folder that holds the lists)

#include "app/mainwindow.h"
#include "app/startup.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <string>

namespace {

using namespace varlenc;

// What the X server shows of `widget`'s window, its frame included when there is one.
bool Save(QWidget* widget, const char* file) {
    QTest::qWait(300);
    const QRect frame = widget->frameGeometry();
    const QPixmap shot =
        widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "could not save %s\n", file);
        return false;
    }
    return true;
}

// Asks a question and replies: with the accepted reply, or with a plausible wrong one (the
// masculine noun after the feminine article, a letter longer if that happens to be accepted).
void AskAndReply(bool right) {
    auto* button = fVarlenc->findChild<QPushButton*>("btQuestion");
    auto* edMasc = fVarlenc->findChild<QLineEdit*>("edMasc");
    auto* edFem = fVarlenc->findChild<QLineEdit*>("edFem");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
    const TExercise& exercise = fVarlenc->Exercise();
    std::string reply = exercise.Answer1;
    if (!right) {
        reply = "une " + edMasc->text().toStdString().substr(3);
        if (reply == exercise.Answer1 || reply == exercise.Answer2) {
            reply += 's';
        }
    }
    for (const QChar c : QString::fromStdString(reply)) {
        QTest::sendKeyEvent(QTest::Click, edFem, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::qWait(100);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varlenc-screenshot MAIN.png HELP.png\n");
        return 2;
    }
    const auto application = MakeApplication(argc, argv);
    CreateWindows();
    fVarlenc->show();
    if (!QTest::qWaitForWindowExposed(fVarlenc)) {
        return 1;
    }
    // The first reply right, the second wrong, so that both verdicts and a mixed score show;
    // the last one typed is left in the reply box, as a learner leaves it.
    AskAndReply(true);
    AskAndReply(false);
    bool saved = Save(fVarlenc, argv[1]);

    fVarlenc->mHelpGrammarClick();
    if (!QTest::qWaitForWindowExposed(fHelp)) {
        return 1;
    }
    saved = Save(fHelp, argv[2]) && saved;
    DestroyWindows();
    return saved ? 0 : 1;
}
