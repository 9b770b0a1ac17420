/*
 * Remembers when the button was last pressed with the left mouse button; once the click handler
 * reports an evaluation through ClickHandled, that time starts an interval in which further left
 * presses are swallowed.
 */
#include "app/secondclick.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <utility>

namespace varlenc {

TSecondClickFilter::TSecondClickFilter(QAbstractButton* button) : QObject(button) {
    button->installEventFilter(this);
}

void TSecondClickFilter::ClickHandled(bool evaluated) {
    // Reading the flag also clears it, so one press counts for one handled click only.
    const bool byMouse = std::exchange(PressedByMouse_, false);
    if (evaluated && byMouse) {
        IgnoreFrom_ = LastPress_;
    } else {
        IgnoreFrom_.reset();
    }
}

bool TSecondClickFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        const std::uint64_t time = mouse->timestamp();
        const auto interval =
            static_cast<std::uint64_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        // With an interval of 400 and an evaluating press at 1000, a press at 1399 is dropped and
        // one at 1400 passes. Testing the order first keeps the unsigned subtraction from
        // wrapping.
        if (IgnoreFrom_ && time >= *IgnoreFrom_ && time - *IgnoreFrom_ < interval) {
            // Its release then finds the button up, so no click follows.
            return true;
        }
        IgnoreFrom_.reset();
        if (event->type() == QEvent::MouseButtonPress) {
            LastPress_ = time;
            PressedByMouse_ = true;
        }
        break;
    }
    case QEvent::KeyPress:
        PressedByMouse_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace varlenc
