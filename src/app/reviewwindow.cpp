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
#include <QTableWidget>
#include <QTableWidgetItem>

#include <array>
#include <optional>
#include <utility>

namespace varlenc {

namespace {

constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar WordJoiner(0x2060);

// A sentence that wraps at its word boundaries but never inside « » nor between "→" and the
// ending after it, nor after the hyphen that starts an ending: « une », "→ -trice" stay whole.
QString KeptTogether(const QString& text) {
    QString kept;
    kept.reserve(text.size() + 8);
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool afterArrow = i > 0 && text[i - 1] == QChar(0x2192);
        if (c == QChar(0x00AB)) {
            quoted = true;
        } else if (c == QChar(0x00BB)) {
            quoted = false;
        }
        kept += c == ' ' && (quoted || afterArrow) ? NoBreakSpace : c;
        const bool startsAWord = i == 0 || text[i - 1].isSpace();
        if (c == '-' && startsAWord && i + 1 < text.size() && text[i + 1].isLetter()) {
            kept += WordJoiner;
        }
    }
    return kept;
}

// The widest a reply is shown in its column; a longer one is cut in the middle, whole in its
// tooltip, so that the columns after it stay in view.
constexpr int ReplyColumnWidth = 180;

struct TQuestionColumnRow {
    TQuestionColumn Column;
    std::string_view Header;
    QHeaderView::ResizeMode Width;
    bool Marked; // on the verdict's colour
    QString (*Text)(const TReviewRow& row, std::optional<bool> heardSame);
};

// What was wrong and the rule share the width the other columns leave, and a long text wraps in
// its row.
constexpr std::array<TQuestionColumnRow, ColCount> QuestionColumns = {{
    {ColNumber, "N°", QHeaderView::ResizeToContents, true,
     [](const TReviewRow& row, std::optional<bool>) { return QString::number(row.Number); }},
    {ColMasculine, "Masculin", QHeaderView::ResizeToContents, false,
     [](const TReviewRow& row, std::optional<bool>) { return QShown(row.Masculine); }},
    {ColReply, "Réponse donnée", QHeaderView::ResizeToContents, false,
     [](const TReviewRow& row, std::optional<bool>) { return QShown(row.Reply); }},
    {ColAccepted, "Réponses acceptées", QHeaderView::ResizeToContents, false,
     [](const TReviewRow& row, std::optional<bool>) { return QShown(AcceptedText(row)); }},
    {ColResult, "Résultat", QHeaderView::ResizeToContents, true,
     [](const TReviewRow& row, std::optional<bool>) {
         return Q(row.Correct ? ReviewRight : ReviewWrong);
     }},
    {ColGap, "Écart", QHeaderView::Stretch, false,
     [](const TReviewRow& row, std::optional<bool>) { return KeptTogether(Q(row.Gap)); }},
    {ColRule, "Règle", QHeaderView::Stretch, false,
     [](const TReviewRow& row, std::optional<bool>) { return KeptTogether(Q(row.Rule)); }},
    {ColSound, "À l'oral", QHeaderView::ResizeToContents, false,
     [](const TReviewRow& row, std::optional<bool> heardSame) {
         return Q(SoundColumn(heardSame, row.Spoken));
     }},
}};

struct TRuleColumnRow {
    TRuleColumn Column;
    std::string_view Header;
    QHeaderView::ResizeMode Width;
    bool Count; // right-aligned
    QString (*Text)(const TRuleScore& score);
};

// The success bar takes what the others leave: the last section stretches.
constexpr std::array<TRuleColumnRow, ColRuleCount> RuleColumns = {{
    {ColRuleWording, "Règle", QHeaderView::ResizeToContents, false,
     [](const TRuleScore& score) { return Q(score.Wording); }},
    {ColRuleQuestions, "Questions", QHeaderView::ResizeToContents, true,
     [](const TRuleScore& score) { return QString::number(score.Questions); }},
    {ColRuleCorrect, "Justes", QHeaderView::ResizeToContents, true,
     [](const TRuleScore& score) { return QString::number(score.Correct); }},
    {ColRuleSuccess, "Succès", QHeaderView::Interactive, false,
     [](const TRuleScore& score) {
         return QString::number(score.Success) + QStringLiteral("\u00a0%");
     }},
}};

template <typename TRows> constexpr bool InColumnOrder(const TRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].Column) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InColumnOrder(QuestionColumns), "one row per column of TQuestionColumn, in order");
static_assert(InColumnOrder(RuleColumns), "one row per column of TRuleColumn, in order");

// The headers take `font`, not the platform's smaller header font.
template <typename TRows>
void SetUpColumns(QTableWidget* table, const TRows& rows, const QFont& font) {
    QHeaderView* header = table->horizontalHeader();
    header->setFont(font);
    table->setColumnCount(static_cast<int>(rows.size()));
    for (const auto& column : rows) {
        table->setHorizontalHeaderItem(column.Column, new QTableWidgetItem(Q(column.Header)));
        header->setSectionResizeMode(column.Column, column.Width);
    }
}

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
    SetUpColumns(ui->tbQuestions, QuestionColumns, font());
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

    SetUpColumns(ui->tbRules, RuleColumns, font());
    // A selected row would bold the headers, and the narrow columns would run together.
    ui->tbRules->horizontalHeader()->setHighlightSections(false);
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
        const std::optional<bool> heardSame = HeardSame_ ? HeardSame_(row) : std::nullopt;
        for (const TQuestionColumnRow& column : QuestionColumns) {
            auto* item = new QTableWidgetItem(column.Text(row, heardSame));
            if (column.Column == ColNumber) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (column.Marked) {
                Mark(item, row.Correct);
            }
            if (column.Column == ColReply) {
                const QString whole = item->text();
                item->setText(
                    table->fontMetrics().elidedText(whole, Qt::ElideMiddle, ReplyColumnWidth));
                item->setToolTip(item->text() == whole ? QString() : whole);
            }
            table->setItem(r, column.Column, item);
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
        for (const TRuleColumnRow& column : RuleColumns) {
            if (table->item(r, column.Column) == nullptr) {
                auto* item = new QTableWidgetItem;
                if (column.Count) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                table->setItem(r, column.Column, item);
            }
            table->item(r, column.Column)->setText(column.Text(score));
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
