// A build without progress: no item, no line, nothing written.

#include "app/progresscontrol.h"

#include <QLabel>
#include <QStandardPaths>

namespace varlenc {

std::filesystem::path ProgressFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::filesystem::path(folder.toStdString()) / "progression.sqlite";
}

struct TProgressControl::TState {};

// NOLINTBEGIN(performance-unnecessary-value-param): the signature of the build with progress
TProgressControl::TProgressControl(QWidget* window, TExercise& /*exercise*/,
                                   std::function<void()> /*newExercise*/,
                                   std::function<void(TRule)> /*practise*/)
    : QObject(window), State_(std::make_unique<TState>()) {}
// NOLINTEND(performance-unnecessary-value-param)

TProgressControl::~TProgressControl() = default;

void TProgressControl::AddMenuItems(QMenu* /*exercise*/, QAction* /*before*/, QMenu* /*options*/) {}

QLabel* TProgressControl::MakeStatusLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->hide();
    return line;
}

void TProgressControl::WindowPainted() {}
void TProgressControl::BeforeNewExercise() {}
void TProgressControl::Evaluated(TQuestionResult /*result*/) {}
void TProgressControl::SetClock(TClock /*clock*/) {} // NOLINT(performance-unnecessary-value-param)
bool TProgressControl::Keeping() const {
    return false;
}
bool TProgressControl::Opening() const {
    return false;
}
void TProgressControl::mOptionsProgressClick() {}
void TProgressControl::mOptionsEraseProgressClick() {}
void TProgressControl::mExerciseProgressClick() {}

} // namespace varlenc
