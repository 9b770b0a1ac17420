#pragma once
// Answers to the drill's modal dialogs, given from inside each dialog's own event loop.

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace varlenc::testing {

// What a message box showed before it was closed with its OK button.
struct TShownMessage {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // The text was shown character for character, not read as markup.
    bool AsTyped = false;
};

// True when the message box shows its text character for character: a noun from a list is
// outside input, and "<b>" in it must show as typed.
bool ShowsTextAsTyped(const QMessageBox* box);

// Keeps what the message box `modal` shows in `shown` and closes it with OK.
void PressOk(QWidget* modal, TShownMessage& shown);

// Runs `answer` on the next modal dialog of class `dialogClass`, from inside the dialog's own
// event loop, as soon as it is open. Stops looking when destroyed.
class TModalAnswer {
public:
    explicit TModalAnswer(std::function<void(QWidget*)> answer,
                          const char* dialogClass = "QDialog");
    // Closes the next message box with OK and keeps what it showed in `shown`.
    explicit TModalAnswer(TShownMessage& shown);
    bool Answered() const { return Answered_; }

private:
    std::function<void(QWidget*)> Answer_;
    const char* DialogClass_;
    QTimer Timer_;
    bool Answered_ = false;
};

// Fails the running test when a modal dialog stays open longer than any answer takes, and
// closes it, so that a dialog no test expected ends in a failure instead of a hang.
class TUnexpectedDialogGuard {
public:
    TUnexpectedDialogGuard();

private:
    QTimer Timer_;
    QWidget* Seen_ = nullptr;
    int Ticks_ = 0;
};

} // namespace varlenc::testing
