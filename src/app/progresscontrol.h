#pragma once
// The learner's progress as the main window offers it: Options > "Garder ma progression" and
// "Effacer ma progression…", Exercice > "Progression…", the line that says what today holds, and
// the verdicts written to the store. The store's existence is the setting: without it, nothing
// is ever written. A build without progress has none of these items.

#include "exercise/exercise.h"
#include "progress/moment.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace varlenc {

class TProgressStore;

// Where the store lives: progression.sqlite in the drill's data folder
// (QStandardPaths::AppDataLocation, $XDG_DATA_HOME/varlenc on Linux).
std::filesystem::path ProgressFile();

class TProgressControl : public QObject {
    Q_OBJECT

public:
    // `window` is the parent of the dialogs and of the Progression window; `newExercise` starts a
    // new exercise, for a store that opens before the first question, so that the first exercise
    // is drawn by it too. `practise` is "Exercer cette règle".
    TProgressControl(QWidget* window, TExercise& exercise, std::function<void()> newExercise,
                     std::function<void(TRule)> practise);
    ~TProgressControl() override;
    TProgressControl(const TProgressControl&) = delete;
    TProgressControl& operator=(const TProgressControl&) = delete;

    // "Progression…" before `before` in the Exercise menu, the two items at the end of Options.
    void AddMenuItems(QMenu* exercise, QAction* before, QMenu* options);
    // The line of today's count, for the status area; hidden while progress is off.
    QLabel* MakeStatusLine(QWidget* parent);

    // Once the window is painted: a store that exists opens on a thread of its own.
    void WindowPainted();
    // Before each Nouveau: the draw follows the store.
    void BeforeNewExercise();
    // After each evaluation step: the verdict is handed over to the store's own thread; once the
    // last of an exercise is written, the line of today's count is brought up to date.
    void Evaluated(TQuestionResult result);
    // Waits for the store's opening and for the verdict being written, and deals with what they
    // reported.
    void Settle();

    // The time of the replies; the local clock unless a test or a simulation sets another.
    void SetClock(TClock clock);
    // Whether the store is open and written.
    bool Keeping() const;
    // True from WindowPainted until the store's opening has been dealt with.
    bool Opening() const;

    void mOptionsProgressClick();
    void mOptionsEraseProgressClick();
    void mExerciseProgressClick();

    // What the control keeps; its build's source says what it holds.
    struct TState;

signals:
    // After the store's opening at start-up has been dealt with, opened or not.
    void Opened();

private:
    void Keep(std::unique_ptr<TProgressStore> store);
    void Written(std::uint64_t number);

    std::unique_ptr<TState> State_;
};

} // namespace varlenc
