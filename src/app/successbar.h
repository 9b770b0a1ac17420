#pragma once
// A cell that shows a success rate as its text over a horizontal bar, coloured as the score.

#include "exercise/view.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace varlenc {

// The item data the bar is drawn from: the whole per cent, and the grade's colour.
inline constexpr int SuccessRateRole = Qt::UserRole;
inline constexpr int SuccessColourRole = Qt::UserRole + 1;

// The score's colours: lime, yellow, red; Default gives no colour.
QColor GradeColour(TColour colour);

class TSuccessBar : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace varlenc
