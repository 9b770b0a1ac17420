// A week of practice simulated on the drill's own windows, the days given by an injected clock,
// then the Progression window and the main window saved (scripts/screenshot runs it under Xvfb,
// with XDG_DATA_HOME in a temporary folder). The learner confuses -teur → -teuse with -teur →
// -trice now and then, and gets better at it as the week goes on.
//   varlenc-progress-screenshot PROGRESS.png MAIN.png     (run in the folder that holds the lists)

#include "app/mainwindow.h"
#include "app/progresscontrol.h"
#include "app/progresswindow.h"
#include "app/startup.h"
#include "grab.h"
#include "progress/store.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace varlenc;

constexpr std::int32_t Monday = 20822; // 2027-01-04

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A wrong reply as a learner makes it: the other -teur ending, or the masculine with an e.
std::string WrongReply(const std::string& masculine, const std::string& accepted) {
    if (EndsWith(accepted, "trice")) {
        return accepted.substr(0, accepted.size() - 5) + "teuse";
    }
    if (EndsWith(accepted, "teuse")) {
        return accepted.substr(0, accepted.size() - 5) + "trice";
    }
    std::string reply = "une " + masculine + "e";
    return reply == accepted ? reply + "s" : reply;
}

void Answer(std::mt19937& random, std::int32_t day) {
    auto* button = fVarlenc->findChild<QPushButton*>("btQuestion");
    auto* edFem = fVarlenc->findChild<QLineEdit*>("edFem");
    QTest::mouseClick(button, Qt::LeftButton);
    const TExercise& exercise = fVarlenc->Exercise();
    const std::string masculine = exercise.View().edMasc.substr(3);
    const std::string& accepted = exercise.Answer1();
    const bool teur = EndsWith(accepted, "trice") || EndsWith(accepted, "teuse");
    // The -teur nouns go wrong half the time on Monday, a tenth of it on Sunday.
    const int wrongPercent = teur ? 50 - 6 * (day - Monday) : 15;
    const bool right = static_cast<int>(random() % 100) >= wrongPercent;
    edFem->setText(QString::fromStdString(right ? accepted : WrongReply(masculine, accepted)));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varlenc-progress-screenshot PROGRESS.png MAIN.png\n");
        return 2;
    }
    const auto application = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varlenc"));
    // The learner ticked "Garder ma progression" before: the store exists.
    { const TProgressStore created(ProgressFile(), true); }
    // The end-of-exercise dialog closes itself.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
        }
    });
    closer.start(20);

    std::int32_t today = Monday;
    std::mt19937 random(25);
    for (; today < Monday + 7; ++today) {
        CreateWindows(SeededPick(static_cast<std::uint64_t>(today)));
        auto* progress = fVarlenc->findChild<TProgressControl*>();
        progress->SetClock([&today] { return NoonOf(today); });
        fVarlenc->show();
        if (!QTest::qWaitForWindowExposed(fVarlenc) ||
            !QTest::qWaitFor([progress] { return progress->Keeping(); }, 10000)) {
            return 1;
        }
        // One exercise a day, two on Wednesday and at the weekend.
        const int exercises = today == Monday + 2 || today >= Monday + 5 ? 2 : 1;
        for (int e = 0; e < exercises; ++e) {
            fVarlenc->mExerciseNewClick();
            for (int q = 0; q < fVarlenc->Exercise().ExerciseQuestions(); ++q) {
                Answer(random, today);
            }
        }
        if (today + 1 < Monday + 7) {
            DestroyWindows();
        }
    }
    --today;
    // The line under the window follows the last verdict once the store's thread has written it.
    fVarlenc->findChild<TProgressControl*>()->Settle();
    bool saved = SaveWindowPicture(fVarlenc, argv[2]);
    fVarlenc->findChild<TProgressControl*>()->mExerciseProgressClick();
    auto* window = fVarlenc->findChild<TfProgress*>();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    window->move(40, 40);
    saved = SaveWindowPicture(window, argv[1]) && saved;
    DestroyWindows();
    return saved ? 0 : 1;
}
