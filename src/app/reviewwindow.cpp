#include "app/reviewwindow.h"

#include "app/qtext.h"
#include "help/sidewindow.h"
#include "speech/soundline.h"
#include "ui_reviewwindow.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <utility>

namespace varlenc {

namespace {

enum TColumn {
    ColNumber,
    ColMasculine,
    ColReply,
    ColAccepted,
    ColResult,
    ColRule,
    ColSound,
    ColCount
};

// The verdict colours of the main window; black text, so that it reads on both.
void Mark(QTableWidgetItem* item, bool correct) {
    item->setBackground(correct ? QColor(0, 255, 0) : QColor(255, 0, 0));
    item->setForeground(Qt::black);
    QFont font = item->font();
    font.setBold(!correct);
    item->setFont(font);
}

} // namespace

TfReview::TfReview(QWidget* parent, THeardSame heardSame)
    : QWidget(parent), ui(std::make_unique<Ui::TfReview>()), HeardSame_(std::move(heardSame)) {
    ui->setupUi(this);
    SetUpSideWindow(*this, TTitleBar::CloseBoxOnly);
    QHeaderView* header = ui->tbQuestions->horizontalHeader();
    // Headers otherwise take the platform's smaller header font.
    header->setFont(font());
    for (int column = ColNumber; column < ColRule; ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The rule takes the width the other columns leave, and a long one wraps in its row.
    header->setSectionResizeMode(ColRule, QHeaderView::Stretch);
    header->setSectionResizeMode(ColSound, QHeaderView::ResizeToContents);
    ui->tbQuestions->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

TfReview::~TfReview() = default;

void TfReview::ShowReview(const TReview& review) {
    QTableWidget* table = ui->tbQuestions;
    const auto& rows = review.Rows();
    const auto count = static_cast<int>(rows.size());
    if (count < table->rowCount()) {
        table->setRowCount(0);
    }
    for (int r = table->rowCount(); r < count; ++r) {
        const TReviewRow& row = rows[static_cast<std::size_t>(r)];
        table->insertRow(r);
        const QString texts[ColCount] = {
            QString::number(row.Number),
            Q(row.Masculine),
            Q(row.Reply),
            Q(row.Accepted),
            Q(row.Correct ? ReviewRight : ReviewWrong),
            Q(row.Rule),
            Q(SoundColumn(HeardSame_ ? HeardSame_(row) : std::nullopt)),
        };
        for (int column = 0; column < ColCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == ColNumber) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (column == ColNumber || column == ColResult) {
                Mark(item, row.Correct);
            }
            table->setItem(r, column, item);
        }
    }
    if (count > 0) {
        // The scroll range takes in the new rows only from the event loop; scrolled before it
        // does, the newest row would stay half hidden under the bottom edge.
        table->doItemsLayout();
        table->scrollToItem(table->item(count - 1, 0));
    }
}

} // namespace varlenc
