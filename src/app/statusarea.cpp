#include "app/statusarea.h"

#include "app/letterrow.h"
#include "app/qtext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varlenc {

namespace {

QLabel* MakeLine(QWidget* parent, const char* name, Qt::TextFormat format) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setTextFormat(format);
    return line;
}

} // namespace

// No line has an accessible name of its own, so that a screen reader reads its text.
TStatusArea::TStatusArea(QWidget* parent, const QFont& font,
                         const std::function<void(std::string_view)>& type)
    : QWidget(parent) {
    setFont(font);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 2, 0, 2);
    rows->setSpacing(4);
    rows->addWidget(MakeLetterRow(this, type));
    laRule = MakeLine(this, "laRule", Qt::PlainText);
    // Its text starts in line with the controls above it.
    laRule->setContentsMargins(8, 0, 0, 0);
    // A long line is cut rather than widening the window.
    laRule->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The Écart line and the sound line go under it, "Écouter" at the right of the three.
    auto* lines = new QGridLayout;
    // "Écouter" keeps the question button's margin from the right edge (858 of 867).
    lines->setContentsMargins(0, 0, 9, 0);
    lines->setVerticalSpacing(0);
    lines->setColumnStretch(0, 1);
    lines->addWidget(laRule, 0, 0);
    lines->addLayout(MakeGapLine(), 1, 0);
    rows->addLayout(lines);
    SpeechLine_ = std::make_unique<TSpeechLine>(this, font);
    lines->addWidget(SpeechLine_->Label(), 2, 0);
    lines->addWidget(SpeechLine_->Button(), 0, 1, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The lines keep their height while empty, so the client area keeps its size when they fill.
    for (QLabel* line : {laRule, laGap, SpeechLine_->Label()}) {
        line->setMinimumHeight(line->fontMetrics().height());
    }
    laWarning = MakeLine(this, "laWarning", Qt::PlainText);
    laWarning->setContentsMargins(8, 0, 0, 0);
    // The warning ends with where to see the rest, so it wraps rather than being cut.
    laWarning->setWordWrap(true);
    laWarning->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    laWarning->hide();
    rows->addWidget(laWarning);
}

TStatusArea::~TStatusArea() = default;

// What was wrong with the last reply, under the rule line and with its life. The sentence is
// plain text and spoken as it stands; the reply with its difference marked is under the verdict.
QHBoxLayout* TStatusArea::MakeGapLine() {
    laGap = MakeLine(this, "laGap", Qt::PlainText);
    laGap->setContentsMargins(8, 0, 0, 0);
    // Cut rather than widening the window, as the rule line.
    laGap->setMinimumWidth(1);
    auto* line = new QHBoxLayout;
    line->addWidget(laGap);
    line->addStretch(1);
    return line;
}

void TStatusArea::Render(const TView& view, std::string_view spoken) {
    laRule->setText(Q(view.laRule));
    laGap->setText(Q(view.laGap));
    SpeechLine_->Render(view, spoken);
}

void TStatusArea::AddLine(QWidget* line) {
    auto* rows = static_cast<QVBoxLayout*>(layout());
    line->setParent(this);
    rows->insertWidget(rows->indexOf(laWarning), line);
}

void TStatusArea::ShowWarning(const std::string& warning) {
    laWarning->setText(QShown(warning));
    if (!warning.empty()) {
        // A wrapped label's own size hint is for some narrower width; the lines it needs across
        // the status area are what the window makes room for.
        laWarning->setFixedHeight(laWarning->heightForWidth(contentsRect().width()));
    }
    laWarning->setVisible(!warning.empty());
    updateGeometry();
}

} // namespace varlenc
