/*
 * Polls with Qt timers for the active modal dialog, because the code that opened it is blocked in
 * the dialog's own event loop, where timers still fire. TModalAnswer hands the first dialog of its
 * class to a callback and then stops; PressOk is the ready-made callback for message boxes.
 * TUnexpectedDialogGuard keeps polling, and steps in when one dialog outlasts its tick count.
 */
#include "testing/modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace varlenc::testing {

TModalAnswer::TModalAnswer(std::function<void(QWidget*)> answer, const char* dialogClass)
    : Answer_(std::move(answer)), DialogClass_(dialogClass) {
    Timer_.setInterval(5);
    QObject::connect(&Timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // inherits() accepts subclasses too, so the default "QDialog" also matches a QMessageBox.
        if (modal && modal->isVisible() && modal->inherits(DialogClass_)) {
            // Stopped before the answer runs: the answer may enter an event loop itself, and a
            // live timer would then call it a second time.
            Timer_.stop();
            Answered_ = true;
            Answer_(modal);
        }
    });
    Timer_.start();
}

// `shown` is captured by reference and filled when the box is answered, so it must outlive this
// object.
TModalAnswer::TModalAnswer(TShownMessage& shown)
    : TModalAnswer([&shown](QWidget* modal) { PressOk(modal, shown); }, "QMessageBox") {}

void PressOk(QWidget* modal, TShownMessage& shown) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown.Caption = box->windowTitle();
    shown.Text = box->text();
    shown.Icon = box->icon();
    shown.AsTyped = ShowsTextAsTyped(box);
    // Comes last, after everything has been read, because the click closes the box.
    box->button(QMessageBox::Ok)->click();
}

// Looks for the label inside the box that carries its text. Under AutoText Qt guesses the format,
// so "ami" counts as typed while "<b>ami</b>" does not. With no such label the answer is false.
bool ShowsTextAsTyped(const QMessageBox* box) {
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == box->text()) {
            return label->textFormat() == Qt::PlainText ||
                   (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
        }
    }
    return false;
}

namespace {

// 30 ticks of 100 ms let a dialog stay open for about 3 seconds.
constexpr int GuardTickMs = 100;
// Answers come within milliseconds; a dialog open this long was met by no answer.
constexpr int GuardTicks = 30;

} // namespace

TUnexpectedDialogGuard::TUnexpectedDialogGuard() {
    Timer_.setInterval(GuardTickMs);
    QObject::connect(&Timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A different dialog, or none, restarts the count, so quick dialogs in a row don't add up.
        // Seen_ is just compared, never dereferenced, as its dialog may be gone.
        if (!modal || !modal->isVisible() || modal != Seen_) {
            Seen_ = modal;
            Ticks_ = 0;
            return;
        }
        if (++Ticks_ < GuardTicks) {
            return;
        }
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "unexpected modal dialog " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\""
                      << (box ? ": " + box->text().toStdString() : std::string());
        // Cleared before closing, so that a later dialog is counted from zero even at the same
        // address.
        Seen_ = nullptr;
        Ticks_ = 0;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    Timer_.start();
}

} // namespace varlenc::testing
