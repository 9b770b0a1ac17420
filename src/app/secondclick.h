#pragma once
// A double click on "Réponse" would evaluate the reply and, with its second press, ask the next
// question before the learner has seen the correction. This filter drops a press of the question
// button that comes within the platform's double-click interval of the press that evaluated.

#include <QObject>

#include <cstdint>
#include <optional>

class QAbstractButton;

namespace varlenc {

class TSecondClickFilter : public QObject {
public:
    explicit TSecondClickFilter(QAbstractButton* button);

    // Tells the filter what the button's last click did; only an evaluation made by a mouse
    // press opens the interval.
    void ClickHandled(bool evaluated);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::uint64_t LastPress_ = 0;
    bool PressedByMouse_ = false;
    std::optional<std::uint64_t> IgnoreFrom_;
};

} // namespace varlenc
