/*
 * Connects a drill window to an optional store of answers on disk: an existing store is opened on
 * a pool thread, verdicts go to a writer thread, and the stored nouns come back as draw ranks. One
 * pointer, Writer, carries the state: set means progress is kept, null means nothing is recorded.
 * Results from other threads return as queued calls on the control, so the worker code never
 * touches State_ itself. A store enters through Keep, whether opened after painting or from the
 * menu; it leaves through Stop when it fails, or through the erase handler.
 */
#include "app/progresscontrol.h"

#include "app/dialogwidth.h"
#include "app/guard.h"
#include "app/progresswindow.h"
#include "app/qtext.h"
#include "progress/progress.h"
#include "progress/store.h"
#include "progress/verdictwriter.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThreadPool>

#include <optional>
#include <utility>
#include <vector>

namespace varlenc {

namespace {

constexpr std::string_view KeepCaption = "&Garder ma progression";
// KeepText quotes this caption without its ampersand, as the way to erase everything, so the two
// texts have to change together.
constexpr std::string_view EraseCaption = "E&ffacer ma progression…";
constexpr std::string_view WindowCaption = "Pro&gression…";
constexpr std::string_view KeepTitle = "Garder ma progression";
constexpr std::string_view EraseTitle = "Effacer ma progression";
// Appended straight after an error message, hence the leading space.
constexpr std::string_view StoppedText = " La progression n'est pas gardée pendant cette séance.";

std::string KeepText(const std::filesystem::path& file) {
    return "Le programme gardera, pour chaque réponse, sa date et son heure, le substantif et son "
           "code, si elle est juste ou fausse, le type d'écart et la règle appliquée. Le texte "
           "tapé n'est pas gardé.\n\nTout est gardé dans ce fichier\u00A0:\n" +
           file.string() +
           "\n\nPour tout effacer\u00A0: Options > «\u00A0Effacer ma progression…\u00A0». Tant que "
           "ce "
           "fichier n'existe pas, le programme n'écrit rien.";
}

std::string EraseText(const std::filesystem::path& file) {
    return "Toutes les réponses gardées dans ce fichier seront effacées\u00A0:\n" + file.string() +
           "\n\nLe programme n'écrira plus rien tant que «\u00A0Garder ma progression\u00A0» ne "
           "sera pas "
           "coché à nouveau.";
}

// A question with the two buttons given; true for the first.
bool Ask(QWidget* parent, std::string_view title, const std::string& text, std::string_view yes) {
    QMessageBox box(QMessageBox::Question, Q(title), Q(text), QMessageBox::NoButton, parent);
    // Plain text keeps Qt from reading a file path that holds markup characters as rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton* accept = box.addButton(Q(yes), QMessageBox::AcceptRole);
    accept->setObjectName(QStringLiteral("btProgressAccept"));
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btProgressCancel"));
    // Cancel is both the default and the escape button, so a stray Enter or Escape refuses. The
    // caller gets true only if the accept button itself was clicked.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    FitCaption(box);
    box.exec();
    return box.clickedButton() == accept;
}

void Warn(QWidget* parent, std::string_view title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, Q(title), Q(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    FitCaption(box);
    box.exec();
}

// The outcome of one attempt to open: either Store is set and Nouns holds what was read from it,
// or Store is null and Error holds the text to show.
struct TOpened {
    std::unique_ptr<TProgressStore> Store;
    std::vector<TNounRecord> Nouns;
    std::string Error;
};

// Turns every standard exception into a result, as it also runs on the pool thread. The nouns are
// read here too, so that after a start-up opening the window's thread can rank them without
// reading the store again.
TOpened OpenStore(const std::filesystem::path& file, bool create) {
    TOpened opened;
    try {
        opened.Store = std::make_unique<TProgressStore>(file, create);
        opened.Nouns = opened.Store->Nouns();
    } catch (const EProgressError& error) {
        // Nouns() may throw after the store was constructed; the reset keeps the rule that an
        // error comes with a null Store, which is what callers test.
        opened.Store.reset();
        opened.Error = error.what();
    } catch (const std::exception& error) {
        // Nothing may leave the worker; the store is left as it was.
        opened.Store.reset();
        opened.Error = std::string("La progression ne peut pas être lue (") + error.what() + ").";
    }
    return opened;
}

} // namespace

// The folder given by Qt depends on the application's names, so these must be set before a control
// is constructed: its state takes the path once and keeps it.
std::filesystem::path ProgressFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return std::filesystem::path(folder.toStdString()) / "progression.sqlite";
}

// Everything the control and the free functions below share. Writer, WriterId and Opening change
// on the window's thread.
struct TProgressControl::TState {
    TState(QWidget* window, TExercise& exercise, std::function<void()> newExercise,
           std::function<void(TRule)> practise)
        : Window(window), Exercise(exercise), NewExercise(std::move(newExercise)),
          Practise(std::move(practise)) {}

    QWidget* Window = nullptr;
    // Held by reference: the exercise must outlive the control.
    TExercise& Exercise;
    std::function<void()> NewExercise;
    std::function<void(TRule)> Practise;
    TClock Clock = LocalNow;
    std::filesystem::path File = ProgressFile();
    // The store, written on the writer's own thread; null while progress is off.
    std::unique_ptr<TVerdictWriter> Writer;
    // Which writer the queued reports come from, so that one stopped since says nothing.
    std::uint64_t WriterId = 0;
    // The verdict that ends the exercise: today's line follows once it is written.
    std::uint64_t LastOfExercise = 0;
    QThreadPool Pool;
    // True from the start of the worker until its queued result is handled, not merely until the
    // thread ends; it stops a second paint from opening the store twice.
    bool Opening = false;
    QAction* mOptionsProgress = nullptr;
    QAction* mOptionsEraseProgress = nullptr;
    QAction* mExerciseProgress = nullptr;
    QLabel* laProgress = nullptr;
    // Created at the first request and then reused. It is hidden, not deleted, when the store goes
    // away.
    TfProgress* ProgressWindow = nullptr;
};

namespace {

using TState = TProgressControl::TState;

// Derives the check mark and the enabled states from Writer and the file, so it has to run after
// each change of either. It does nothing before AddMenuItems has created the three actions.
void RenderItems(TState& s) {
    if (s.mOptionsProgress == nullptr) {
        return;
    }
    std::error_code ec;
    s.mOptionsProgress->setChecked(s.Writer != nullptr);
    // A store that could not be opened can still be erased.
    s.mOptionsEraseProgress->setEnabled(s.Writer != nullptr || std::filesystem::exists(s.File, ec));
    s.mExerciseProgress->setEnabled(s.Writer != nullptr);
}

// Declared early because ShowToday and Stop call each other. The recursion ends there: Stop drops
// Writer first, and with a null Writer ShowToday just clears the line.
void Stop(TState& s, const std::string& message);

// The window grows or shrinks with the line, as with the lists' warning, so that the laid-out
// client area keeps its height.
void SetLine(TState& s, const QString& text) {
    auto* window = qobject_cast<QMainWindow*>(s.Window);
    const bool visible = !text.isEmpty();
    s.laProgress->setText(text);
    // With no change of visibility, or no main window, the status bar needs no height correction
    // and only the text changes.
    if (window == nullptr || s.laProgress->isVisibleTo(window) == visible) {
        s.laProgress->setVisible(visible);
        return;
    }
    // Taken before the label changes, for the difference below. If the hint goes from 22 to 40
    // pixels, a window 600 high becomes 618; hiding the line takes the 18 back.
    const int before = window->statusBar()->sizeHint().height();
    s.laProgress->setVisible(visible);
    s.laProgress->parentWidget()->updateGeometry();
    // The layout request is delivered now instead of at the next turn of the event loop; otherwise
    // the size hint read next could still be the old one.
    QCoreApplication::sendPostedEvents(window->statusBar(), QEvent::LayoutRequest);
    window->resize(window->width(),
                   window->height() + window->statusBar()->sizeHint().height() - before);
}

void ShowToday(TState& s) {
    if (s.laProgress == nullptr) {
        return;
    }
    if (s.Writer == nullptr) {
        SetLine(s, {});
        return;
    }
    try {
        const TDrawRanks ranks =
            DrawRanks(s.Exercise.Nouns(), s.Writer->Store().Nouns(), s.Clock().Day);
        SetLine(s, Q(TodayLine(CountToday(ranks))));
    } catch (const EProgressError& error) {
        Stop(s, error.what());
    }
}

// The store failed: said once, then the drill goes on without it, and the file stays as it is.
void Stop(TState& s, const std::string& message) {
    // Must come first: the calls below read the null Writer as progress being off. The warning
    // comes last because its box blocks until it is closed, and by then the menu and the line are
    // already right.
    s.Writer.reset();
    s.Exercise.SetDrawRanks({});
    if (s.ProgressWindow != nullptr) {
        s.ProgressWindow->hide();
    }
    RenderItems(s);
    ShowToday(s);
    Warn(s.Window, KeepTitle, message + std::string(StoppedText));
}

} // namespace

TProgressControl::TProgressControl(QWidget* window, TExercise& exercise,
                                   std::function<void()> newExercise,
                                   std::function<void(TRule)> practise)
    : QObject(window), State_(std::make_unique<TState>(window, exercise, std::move(newExercise),
                                                       std::move(practise))) {}

TProgressControl::~TProgressControl() {
    // The worker's function uses this control as the target of its queued call, so it must have
    // ended before the control goes.
    State_->Pool.waitForDone();
    // The verdict being written is committed before the drill closes.
    State_->Writer.reset();
}

void TProgressControl::Keep(std::unique_ptr<TProgressStore> store) {
    TState& s = *State_;
    // Each writer gets its own number. If writer 1 is erased and keeping starts again as 2, a
    // report from 1 still in the queue finds 2 and is dropped, although Writer is set again.
    const std::uint64_t writer = ++s.WriterId;
    // The writer's thread reports through queued calls, which a destroyed control never receives.
    const auto current = [this, writer] {
        return State_->Writer != nullptr && State_->WriterId == writer;
    };
    s.Writer = std::make_unique<TVerdictWriter>(
        std::move(store),
        [this, current](std::uint64_t number) {
            QMetaObject::invokeMethod(
                this,
                [this, current, number] {
                    if (current()) {
                        RunGuarded(State_->Window, [this, number] { Written(number); });
                    }
                },
                Qt::QueuedConnection);
        },
        [this, current](const std::string& message) {
            QMetaObject::invokeMethod(
                this,
                [this, current, message] {
                    if (current()) {
                        RunGuarded(State_->Window, [this, &message] { Stop(*State_, message); });
                    }
                },
                Qt::QueuedConnection);
        });
}

void TProgressControl::Written(std::uint64_t number) {
    TState& s = *State_;
    // Reports for earlier verdicts leave today's line alone: with LastOfExercise at 12, reports 10
    // and 11 pass by and 12 refreshes it.
    if (number == s.LastOfExercise) {
        ShowToday(s);
    }
    // Writer is tested again because ShowToday may just have failed and stopped it.
    if (s.Writer != nullptr && s.ProgressWindow != nullptr && s.ProgressWindow->isVisible()) {
        try {
            s.ProgressWindow->ShowProgress(*s.Writer, s.Clock().Day);
        } catch (const EProgressError& error) {
            Stop(s, error.what());
        }
    }
}

// Brings all background work to rest before a menu handler decides anything. The order matters:
// the threads finish first, then the calls they queued are delivered, and these may set Writer,
// clear it, or reset Opening. Afterwards the caller must read Writer afresh.
void TProgressControl::Settle() {
    TState& s = *State_;
    s.Pool.waitForDone();
    if (s.Writer != nullptr) {
        s.Writer->Wait();
    }
    QCoreApplication::sendPostedEvents(this);
}

void TProgressControl::AddMenuItems(QMenu* exercise, QAction* before, QMenu* options) {
    TState& s = *State_;
    s.mExerciseProgress = new QAction(Q(WindowCaption), this);
    s.mExerciseProgress->setObjectName(QStringLiteral("mExerciseProgress"));
    exercise->insertAction(before, s.mExerciseProgress);
    options->addSeparator();
    s.mOptionsProgress = new QAction(Q(KeepCaption), this);
    s.mOptionsProgress->setObjectName(QStringLiteral("mOptionsProgress"));
    s.mOptionsProgress->setCheckable(true);
    options->addAction(s.mOptionsProgress);
    s.mOptionsEraseProgress = new QAction(Q(EraseCaption), this);
    s.mOptionsEraseProgress->setObjectName(QStringLiteral("mOptionsEraseProgress"));
    options->addAction(s.mOptionsEraseProgress);
    // Qt flips the mark on a click; the handler, whose question may be cancelled, sets it again
    // from whether the store is kept.
    connect(s.mOptionsProgress, &QAction::triggered, this,
            [this] { RunGuarded(State_->Window, [this] { mOptionsProgressClick(); }); });
    connect(s.mOptionsEraseProgress, &QAction::triggered, this,
            [this] { RunGuarded(State_->Window, [this] { mOptionsEraseProgressClick(); }); });
    connect(s.mExerciseProgress, &QAction::triggered, this,
            [this] { RunGuarded(State_->Window, [this] { mExerciseProgressClick(); }); });
    RenderItems(s);
}

QLabel* TProgressControl::MakeStatusLine(QWidget* parent) {
    TState& s = *State_;
    s.laProgress = new QLabel(parent);
    s.laProgress->setObjectName(QStringLiteral("laProgress"));
    s.laProgress->setTextFormat(Qt::PlainText);
    s.laProgress->setContentsMargins(8, 0, 0, 0);
    // With the Ignored policy the width of the text does not count, so a long line cannot force
    // the window wider.
    s.laProgress->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    s.laProgress->hide();
    return s.laProgress;
}

void TProgressControl::SetClock(TClock clock) {
    State_->Clock = std::move(clock);
}

bool TProgressControl::Keeping() const {
    return State_->Writer != nullptr;
}

bool TProgressControl::Opening() const {
    return State_->Opening;
}

// May be called at every paint: it returns at once while an opening runs, when a store is kept, or
// when no file exists. It never creates the file, which only the learner's consent in the menu
// does.
void TProgressControl::WindowPainted() {
    TState& s = *State_;
    std::error_code ec;
    if (s.Opening || s.Writer != nullptr || !std::filesystem::exists(s.File, ec)) {
        return;
    }
    s.Opening = true;
    s.Pool.setMaxThreadCount(1);
    // The worker gets its own copy of the path and so has no need to read State_.
    const std::filesystem::path file = s.File;
    s.Pool.start([this, file] {
        // TOpened owns its store and cannot be copied; the shared pointer lets the queued lambda
        // be copied all the same.
        auto opened = std::make_shared<TOpened>(OpenStore(file, false));
        // The store comes to the window's thread as a queued call, which a destroyed control
        // never receives.
        QMetaObject::invokeMethod(
            this,
            [this, opened] {
                TState& state = *State_;
                state.Opening = false;
                if (opened->Store == nullptr) {
                    RenderItems(state);
                    // Emitted before the warning, whose box would otherwise hold the signal back
                    // until it is closed.
                    emit Opened();
                    Warn(state.Window, KeepTitle, opened->Error + std::string(StoppedText));
                    return;
                }
                Keep(std::move(opened->Store));
                state.Exercise.SetDrawRanks(
                    DrawRanks(state.Exercise.Nouns(), opened->Nouns, state.Clock().Day));
                // No question asked yet: the first exercise is drawn again, by the store.
                if (state.Exercise.QuestionNumber() == 0 &&
                    state.Exercise.Review().Rows().empty() &&
                    state.Exercise.View().btQuestionEnabled) {
                    state.NewExercise();
                }
                RenderItems(state);
                ShowToday(state);
                emit Opened();
            },
            Qt::QueuedConnection);
    });
}

// Ranks are computed afresh for each exercise from the store and the current day. Without a store
// they are emptied, so no old ranks linger.
void TProgressControl::BeforeNewExercise() {
    TState& s = *State_;
    if (s.Writer == nullptr) {
        s.Exercise.SetDrawRanks({});
        return;
    }
    try {
        s.Exercise.SetDrawRanks(
            DrawRanks(s.Exercise.Nouns(), s.Writer->Store().Nouns(), s.Clock().Day));
    } catch (const EProgressError& error) {
        Stop(s, error.what());
    }
}

void TProgressControl::Evaluated(TQuestionResult result) {
    TState& s = *State_;
    if (s.Writer == nullptr || s.Exercise.Review().Rows().empty()) {
        return;
    }
    // The verdict just given is the last review row; its NounIndex is a position in the exercise's
    // own list of nouns.
    const TReviewRow& row = s.Exercise.Review().Rows().back();
    const TNoun& noun = s.Exercise.Nouns()[static_cast<std::size_t>(row.NounIndex)];
    // Handed over to the writer's thread: the window goes on while the disk syncs.
    const std::uint64_t number = s.Writer->Record(VerdictOf(row, noun), s.Clock());
    if (result == TQuestionResult::Finished) {
        // Set after Record returns, yet in time: the writer's report is queued to the window's
        // thread, which is still busy here.
        s.LastOfExercise = number;
    }
}

void TProgressControl::mOptionsProgressClick() {
    TState& s = *State_;
    // An opening still under way may end in a kept store, so Writer is tested only after this.
    Settle();
    if (s.Writer != nullptr) {
        // Kept means the file exists: to stop keeping is to erase it.
        mOptionsEraseProgressClick();
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(s.File, ec)) {
        // A store that failed to open is the learner's to erase, not to write over.
        RenderItems(s);
        mOptionsEraseProgressClick();
        return;
    }
    if (Ask(s.Window, KeepTitle, KeepText(s.File), "Activer")) {
        TOpened opened = OpenStore(s.File, true);
        if (opened.Store == nullptr) {
            RenderItems(s);
            Warn(s.Window, KeepTitle, opened.Error + std::string(StoppedText));
            return;
        }
        Keep(std::move(opened.Store));
        ShowToday(s);
    }
    RenderItems(s);
}

void TProgressControl::mOptionsEraseProgressClick() {
    TState& s = *State_;
    // Without this, an opening in progress could hand over its store after the file was erased.
    Settle();
    if (!Ask(s.Window, EraseTitle, EraseText(s.File), "Effacer")) {
        RenderItems(s);
        return;
    }
    // The writer owns the store, so both are let go before the file is erased.
    s.Writer.reset();
    s.Exercise.SetDrawRanks({});
    if (s.ProgressWindow != nullptr) {
        s.ProgressWindow->hide();
    }
    std::string error;
    if (!EraseStore(s.File, error)) {
        Warn(s.Window, EraseTitle, error);
    }
    // Runs whether or not erasing worked: if the file is still there, the keep mark is off but
    // erasing stays enabled for another try.
    RenderItems(s);
    ShowToday(s);
}

void TProgressControl::mExerciseProgressClick() {
    TState& s = *State_;
    if (s.Writer == nullptr) {
        return;
    }
    if (s.ProgressWindow == nullptr) {
        s.ProgressWindow = new TfProgress(s.Window);
        connect(s.ProgressWindow, &TfProgress::RuleChosen, this, [this](TRule group) {
            RunGuarded(State_->Window, [this, group] { State_->Practise(group); });
        });
    }
    try {
        // Filled before it is shown, so a failing read leads to the warning and not to an empty
        // window.
        s.ProgressWindow->ShowProgress(*s.Writer, s.Clock().Day);
    } catch (const EProgressError& error) {
        Stop(s, error.what());
        return;
    }
    s.ProgressWindow->show();
    s.ProgressWindow->raise();
    s.ProgressWindow->activateWindow();
}

} // namespace varlenc
