// Drives the drill's own windows on a real X display (scripts/screenshot runs it under Xvfb):
// one question answered right, one wrong with its rule line, then the main window is saved; a
// few more replies, then the Bilan window and the help window.
//   varlenc-screenshot MAIN.png REVIEW.png HELP.png      (run in the folder that holds the lists)

#include "app/mainwindow.h"
#include "app/reviewwindow.h"
#include "app/startup.h"
#include "grab.h"
#include "help/helpwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <string>

namespace {

using namespace varlenc;

// Asks a question and replies: with the accepted reply, or with a plausible wrong one (the
// masculine noun after the feminine article, a letter longer if that happens to be accepted).
void AskAndReply(bool right) {
    auto* button = fVarlenc->findChild<QPushButton*>("btQuestion");
    auto* edMasc = fVarlenc->findChild<QLineEdit*>("edMasc");
    auto* edFem = fVarlenc->findChild<QLineEdit*>("edFem");
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
    const TExercise& exercise = fVarlenc->Exercise();
    std::string reply = exercise.Answer1();
    if (!right) {
        reply = "une " + edMasc->text().toStdString().substr(3);
        if (reply == exercise.Answer1() || reply == exercise.Answer2()) {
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
    if (argc != 4) {
        std::fprintf(stderr, "usage: varlenc-screenshot MAIN.png REVIEW.png HELP.png\n");
        return 2;
    }
    const auto application = MakeApplication(argc, argv);
    // A fixed draw, so that an unchanged window gives an unchanged picture.
    CreateWindows(SeededPick(20));
    fVarlenc->show();
    if (!QTest::qWaitForWindowExposed(fVarlenc)) {
        return 1;
    }
    // The first reply right, then wrong ones until the rule line has an example to show (an
    // irregular noun has none); the last one typed is left in the reply box, as a learner
    // leaves it.
    AskAndReply(true);
    const auto* rule = fVarlenc->findChild<QLabel*>("laRule");
    do {
        AskAndReply(false);
    } while (!rule->text().contains(QStringLiteral(" (")) &&
             fVarlenc->Exercise().QuestionNumber() < 6);
    bool saved = SaveWindowPicture(fVarlenc, argv[1]);

    for (const bool right : {true, false, true}) {
        AskAndReply(right);
    }
    fVarlenc->mExerciseReviewClick();
    auto* review = fVarlenc->findChild<TfReview*>();
    if (review == nullptr || !QTest::qWaitForWindowExposed(review)) {
        return 1;
    }
    review->move(40, 40);
    saved = SaveWindowPicture(review, argv[2]) && saved;
    review->close();

    fVarlenc->mHelpGrammarClick();
    if (!QTest::qWaitForWindowExposed(fHelp)) {
        return 1;
    }
    saved = SaveWindowPicture(fHelp, argv[3]) && saved;
    DestroyWindows();
    return saved ? 0 : 1;
}
