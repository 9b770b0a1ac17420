#include "app/reviewwindow.h"

#include "app/qtext.h"
#include "app/successbar.h"
#include "help/sidewindow.h"
#include "speech/soundline.h"
#include "ui_reviewwindow.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>

#include <optional>
#include <utility>

namespace varlenc {

namespace {

enum TColumn {
    ColNumber,
    ColMasculine,
    ColReply,
    ColAccepted,
    ColResult,
    ColGap,
    ColRule,
    ColSound,
    ColCount
};
enum TRuleColumn { ColRuleWording, ColRuleQuestions, ColRuleCorrect, ColRuleSuccess, ColRuleCount };

constexpr int TableMinimumHeight = 48;

// The rule group of a row of "Par règle", kept on its first cell.
constexpr int GroupRole = Qt::UserRole;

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
    // On a small screen the window shrinks to the room under the drill's question area; the
    // tables scroll rather than holding it taller.
    ui->tbQuestions->setMinimumHeight(TableMinimumHeight);
    ui->tbRules->setMinimumHeight(TableMinimumHeight);
    QHeaderView* header = ui->tbQuestions->horizontalHeader();
    // Headers otherwise take the platform's smaller header font.
    header->setFont(font());
    for (int column = ColNumber; column < ColGap; ++column) {
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // What was wrong and the rule share the width the other columns leave, and a long text
    // wraps in its row.
    header->setSectionResizeMode(ColGap, QHeaderView::Stretch);
    header->setSectionResizeMode(ColRule, QHeaderView::Stretch);
    ui->tbQuestions->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The rows' heights settle from the event loop, after they are added, as their texts wrap;
    // the table keeps the newest row whole in view meanwhile, until the learner scrolls up.
    QScrollBar* bar = ui->tbQuestions->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { FollowNewest_ = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (FollowNewest_) {
            bar->setValue(maximum);
        }
    });
    header->setSectionResizeMode(ColSound, QHeaderView::ResizeToContents);

    QHeaderView* rulesHeader = ui->tbRules->horizontalHeader();
    rulesHeader->setFont(font());
    // A selected row would bold the headers, and the narrow columns would run together.
    rulesHeader->setHighlightSections(false);
    for (int column = ColRuleWording; column < ColRuleSuccess; ++column) {
        rulesHeader->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    ui->tbRules->setItemDelegateForColumn(ColRuleSuccess, new TSuccessBar(ui->tbRules));
    connect(ui->tbRules, &QTableWidget::itemSelectionChanged, this,
            [this] { ui->btPractiseRule->setEnabled(!ui->tbRules->selectedItems().isEmpty()); });
    connect(ui->btPractiseRule, &QPushButton::clicked, this, &TfReview::btPractiseRuleClick);
}

TfReview::~TfReview() {
    // The table goes with the widgets below this class, and its scroll bar signals on the way:
    // by then this is no TfReview any more.
    ui->tbQuestions->verticalScrollBar()->disconnect(this);
}

void TfReview::ShowReview(const TReview& review) {
    // The scores first: their rows may change the layout, which the scroll below must follow.
    ShowRuleScores(review);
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
            QShown(row.Masculine),
            QShown(row.Reply),
            QShown(row.Accepted),
            Q(row.Correct ? ReviewRight : ReviewWrong),
            Q(row.Gap),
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
        FollowNewest_ = true;
        table->scrollToBottom();
    }
}

void TfReview::ShowRuleScores(const TReview& review) {
    QTableWidget* table = ui->tbRules;
    std::optional<int> selected;
    if (const QList<QTableWidgetItem*> items = table->selectedItems(); !items.isEmpty()) {
        selected = table->item(items.front()->row(), ColRuleWording)->data(GroupRole).toInt();
    }
    // The rows are written over in place: their order changes with every reply.
    const std::vector<TRuleScore> scores = RuleScores(review);
    table->clearSelection();
    table->setRowCount(static_cast<int>(scores.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const TRuleScore& score = scores[static_cast<std::size_t>(r)];
        const QString texts[ColRuleCount] = {
            Q(score.Wording),
            QString::number(score.Questions),
            QString::number(score.Correct),
            QString::number(score.Success) + "%",
        };
        for (int column = 0; column < ColRuleCount; ++column) {
            if (table->item(r, column) == nullptr) {
                auto* item = new QTableWidgetItem;
                if (column == ColRuleQuestions || column == ColRuleCorrect) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                table->setItem(r, column, item);
            }
            table->item(r, column)->setText(texts[column]);
        }
        const int group = static_cast<int>(score.Group);
        table->item(r, ColRuleWording)->setData(GroupRole, group);
        table->item(r, ColRuleSuccess)->setData(SuccessRateRole, score.Success);
        table->item(r, ColRuleSuccess)->setData(SuccessColourRole, GradeColour(score.Colour));
        if (selected == group) {
            table->selectRow(r);
        }
    }
}

void TfReview::btPractiseRuleClick() {
    const QList<QTableWidgetItem*> items = ui->tbRules->selectedItems();
    if (items.isEmpty()) {
        return;
    }
    const int group =
        ui->tbRules->item(items.front()->row(), ColRuleWording)->data(GroupRole).toInt();
    emit RuleChosen(static_cast<TRule>(group));
}

} // namespace varlenc
