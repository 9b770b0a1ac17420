// The drill and the windows beside it on small screens: a school netbook's 1024 x 600 and a
// laptop's 1280 x 800.

#include "testing/windowtest.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace varlenc::testing {
namespace {

class Screens : public TWindowTest {
protected:
    // Runs `check` in a child process whose only screen is `width` x `height`; it gives what it
    // found wrong, and the child ends with status 0 when that is nothing.
    void OnScreen(int width, int height, const std::function<std::string()>& check) {
        Dir.Write("screens.json", R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": )" +
                                      std::to_string(width) + R"(, "height": )" +
                                      std::to_string(height) +
                                      R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        const QByteArray previous = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", OffscreenPlatform(Dir.Path() / "screens.json").c_str());
        EXPECT_EXIT(
            {
                StartDrill();
                const std::string wrong = check();
                RemoveOwnDir();
                std::fprintf(stderr, "%s\n", wrong.c_str());
                EndChild(wrong.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << width << " x " << height;
        qputenv("QT_QPA_PLATFORM", previous);
    }
};

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Every window whole on the screen, and none beside the drill over its question area.
std::string WindowsOnTheScreen() {
    const QRect available = fVarlenc->screen()->availableGeometry();
    const QWidget* area = fVarlenc->centralWidget();
    const QRect question(area->mapToGlobal(QPoint(0, 0)), area->size());
    std::string wrong;
    if (!available.contains(fVarlenc->frameGeometry())) {
        wrong += "drill at " + Describe(fVarlenc->frameGeometry()) + "; ";
    }
    if (area->size() != QSize(867, 300)) {
        wrong += "question area " + Describe(question) + "; ";
    }
    for (const char* command : {"mExerciseReview", "mExerciseCheck", "mHelpGrammar"}) {
        fVarlenc->findChild<QAction*>(command)->trigger();
        const QWidget* side = QApplication::activeWindow();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != fVarlenc && top->isVisible() && top->isWindow() &&
                (top->frameGeometry().intersects(question) ||
                 !available.contains(top->frameGeometry()))) {
                wrong += std::string(command) + ": " + top->objectName().toStdString() + " at " +
                         Describe(top->frameGeometry()) + "; ";
            }
        }
        (void)side;
    }
    return wrong;
}

TEST_F(Screens, TheDrillAndItsSideWindowsFitANetbookAndALaptopScreen) {
    OnScreen(1024, 600, WindowsOnTheScreen);
    OnScreen(1280, 800, WindowsOnTheScreen);
}

// "Écouter" keeps the question button's margin from the window's right edge.
TEST_F(Screens, EcouterKeepsTheRightMarginOfTheQuestionButton) {
    StartDrill();
    const auto right = [](const QWidget* widget) {
        return widget->mapTo(fVarlenc, QPoint(widget->width(), 0)).x();
    };
    EXPECT_EQ(right(Find<QPushButton>("btListen")), right(Find<QPushButton>("btQuestion")));
}

} // namespace
} // namespace varlenc::testing
