#include "app/successbar.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace varlenc {

QColor GradeColour(TColour colour) {
    switch (colour) {
    case TColour::Lime:
        return {0, 255, 0};
    case TColour::Yellow:
        return {255, 255, 0};
    case TColour::Red:
        return {255, 0, 0};
    case TColour::Default:
        break;
    }
    return {};
}

void TSuccessBar::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    // The cell's own background and selection, as every other cell of the table has them.
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const int rate = std::clamp(index.data(SuccessRateRole).toInt(), 0, 100);
    const QColor colour = index.data(SuccessColourRole).value<QColor>();
    const QRect track = option.rect.adjusted(3, 3, -3, -3);
    QRect filled = track;
    filled.setWidth(track.width() * rate / 100);

    painter->save();
    painter->fillRect(filled, colour);
    // The outline shows the grade even at 0 %.
    painter->setPen(colour);
    painter->drawRect(track.adjusted(0, 0, -1, -1));
    // Black on the light colour, the table's own text colour beside it, so that a dark palette
    // keeps both halves of the text readable.
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QColor plain = cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setFont(cell.font);
    painter->setClipRect(filled);
    painter->setPen(Qt::black);
    painter->drawText(track, Qt::AlignCenter, text);
    painter->setClipRegion(QRegion(track).subtracted(QRegion(filled)));
    painter->setPen(plain);
    painter->drawText(track, Qt::AlignCenter, text);
    painter->restore();
}

} // namespace varlenc
