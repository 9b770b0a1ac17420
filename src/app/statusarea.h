#pragma once
// What goes under the laid-out client area, in the status bar: the letters that no accent button
// types, then the rule behind the last reply, what was wrong with it (the reply itself, marked,
// is under the verdict box), its sound, and the warning about the lists, shown only when there
// is one.

#include "app/speechline.h"
#include "exercise/view.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QFont;
class QHBoxLayout;
class QLabel;

namespace varlenc {

class TStatusArea : public QWidget {
public:
    // The area and its lines take `font`; `type` types a letter of the letter row into the reply.
    TStatusArea(QWidget* parent, const QFont& font,
                const std::function<void(std::string_view)>& type);

    TSpeechLine& SpeechLine() { return *SpeechLine_; }

    // The rule line, the Écart line and the sound line of a view whose verdict speaks of
    // `spoken` (TExercise::SpokenReply).
    void Render(const TView& view, std::string_view spoken);
    // The warning line, hidden when `warning` is empty; it wraps, and takes the height its lines
    // need across the area.
    void ShowWarning(const std::string& warning);
    // Another line of the area, above the warning; the area owns it.
    void AddLine(QWidget* line);

    ~TStatusArea() override;

private:
    QHBoxLayout* MakeGapLine();

    QLabel* laRule = nullptr;
    QLabel* laGap = nullptr;
    std::unique_ptr<TSpeechLine> SpeechLine_;
    QLabel* laWarning = nullptr;
};

} // namespace varlenc
