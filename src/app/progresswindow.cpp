/*
 * Fills a window with the learner's progress: a table of rules, a list of confusions, a chart
 * painted by hand and a CSV export. The constructor builds the widgets empty; ShowProgress
 * rewrites all three views from the writer's store and keeps a pointer to the writer for the
 * export. A row's rule travels as item data: ShowProgress puts it on the first cell, the selection
 * handler enables the practise button by it, and the click turns it back into a TRule for
 * RuleChosen. The export reads the replies afresh, so it may hold some given since the window was
 * last filled.
 */
#include "app/progresswindow.h"

#include "app/qtext.h"
#include "app/successbar.h"
#include "help/sidewindow.h"
#include "progress/progress.h"
#include "progress/store.h"
#include "progress/verdictwriter.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace varlenc {

namespace {

// The header labels in the constructor and the `texts` array in ShowProgress are positional and
// must follow this order. ColCount stays last, so that it equals the number of columns.
enum TRuleColumn { ColGroup, ColMet, ColLearnt, ColSuccess, ColDue, ColCount };
// Set on the ColGroup cell only, and left out when the group's name maps to no TRule. Test
// isValid() before toInt(): an absent value would convert to 0 and pass for a rule.
constexpr int GroupRole = Qt::UserRole + 10;

constexpr std::string_view NoConfusion = "Aucune règle appliquée à la place d'une autre.";

// The chooser in use until SetSaveChooser replaces it. A cancelled dialog returns an empty string,
// which btExportClick takes as nothing to do.
QString DefaultSave(QWidget* parent) {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Exporter la progression"),
                                        home + QStringLiteral("/progression.csv"),
                                        QStringLiteral("Fichiers CSV (*.csv)"));
}

QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The replies of each of the last 30 days as a bar, right ones below in lime and wrong ones
// above in red; the accessible description reads the same figures.
class TDayChart : public QWidget {
public:
    explicit TDayChart(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("chDays"));
        setAccessibleName(QStringLiteral("Réponses des 30 derniers jours"));
        // At the least width, each of 30 days has 12 pixels.
        setMinimumSize(30 * 12, 140);
    }

    // `today` must be the day the replies were read for, as paintEvent places each bar by its
    // distance from it. A day missing from the list leaves its slot blank.
    void ShowDays(std::vector<TDayReplies> days, std::int32_t today) {
        Days_ = std::move(days);
        Today_ = today;
        QString description;
        for (const TDayReplies& day : Days_) {
            description +=
                Q(DayText(day.Day)) +
                QStringLiteral("\u00A0: %1 justes, %2 faux. ").arg(day.Correct).arg(day.Wrong);
        }
        setAccessibleDescription(description.trimmed());
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // Starts at 1, not 0, because the bar heights are divided by it even when the days hold no
        // replies.
        int highest = 1;
        for (const TDayReplies& day : Days_) {
            highest = std::max(highest, day.Correct + day.Wrong);
        }
        const QFontMetrics metrics(font());
        const int labelHeight = metrics.height();
        // The scale's line above the bars, the first and last day below them.
        const int top = labelHeight + 2;
        // This is the y of the axis, not the height of the bars, which have chartHeight - top.
        // With a height of 140 and labels of 16, top is 18, the axis is at 120 and the bars share
        // 102 pixels.
        const int chartHeight = height() - labelHeight - 4;
        const double slot = static_cast<double>(width()) / RecentDays;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLine(0, chartHeight, width(), chartHeight);
        for (const TDayReplies& day : Days_) {
            // Today falls in the last slot, RecentDays - 1, and the day Today_ - RecentDays + 1 in
            // slot 0: the two days written under the axis.
            const int index = RecentDays - 1 - (Today_ - day.Day);
            const int left = static_cast<int>(index * slot) + 1;
            // Leaves a pixel free on each side: with slots of 12, slot 3 has its bar at 37, 10
            // wide.
            const int barWidth = std::max(2, static_cast<int>(slot) - 2);
            // Multiplied before dividing, as these are integers. Both parts round down, so the
            // stack never rises above `top`: in 102 pixels with a highest of 7, 5 right and 2
            // wrong give 72 and 29, 101 in all.
            const int right = (chartHeight - top) * day.Correct / highest;
            const int wrong = (chartHeight - top) * day.Wrong / highest;
            painter.fillRect(left, chartHeight - right, barWidth, right, QColor(0, 255, 0));
            painter.fillRect(left, chartHeight - right - wrong, barWidth, wrong, QColor(255, 0, 0));
        }
        // The first and last day of the span under the axis.
        painter.drawText(QRect(0, chartHeight + 2, width(), labelHeight), Qt::AlignLeft,
                         Q(DayText(Today_ - RecentDays + 1)));
        painter.drawText(QRect(0, chartHeight + 2, width(), labelHeight), Qt::AlignRight,
                         Q(DayText(Today_)));
        painter.drawText(QRect(0, 0, width(), labelHeight), Qt::AlignRight,
                         QStringLiteral("max. %1 par jour").arg(highest));
    }

private:
    std::vector<TDayReplies> Days_;
    std::int32_t Today_ = 0;
};

TfProgress::TfProgress(QWidget* parent) : QWidget(parent), SaveChooser_(DefaultSave) {
    setObjectName(QStringLiteral("fProgress"));
    setWindowTitle(QStringLiteral("Progression"));
    setAccessibleName(QStringLiteral("Progression"));
    SetUpSideWindow(*this, TTitleBar::CloseBoxOnly);
    auto* rows = new QVBoxLayout(this);

    rows->addWidget(Heading(QStringLiteral("Par règle, la plus faible d'abord"), this));
    tbRules = new QTableWidget(0, ColCount, this);
    tbRules->setObjectName(QStringLiteral("tbProgressRules"));
    tbRules->setAccessibleName(QStringLiteral("Par règle"));
    tbRules->setHorizontalHeaderLabels(
        {QStringLiteral("Règle"), QStringLiteral("Rencontrés"), QStringLiteral("Appris"),
         QStringLiteral("Succès (30 jours)"), QStringLiteral("À revoir")});
    tbRules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbRules->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbRules->setSelectionMode(QAbstractItemView::SingleSelection);
    tbRules->verticalHeader()->hide();
    tbRules->setWordWrap(false);
    // The window's own font, since a platform may give headers a smaller one.
    tbRules->horizontalHeader()->setFont(font());
    tbRules->horizontalHeader()->setHighlightSections(false);
    tbRules->horizontalHeader()->setSectionResizeMode(ColGroup, QHeaderView::Stretch);
    for (const int column : {ColMet, ColLearnt, ColSuccess, ColDue}) {
        tbRules->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The view does not take ownership of a delegate; the parent tbRules frees both.
    tbRules->setItemDelegateForColumn(ColLearnt, new TSuccessBar(tbRules));
    tbRules->setItemDelegateForColumn(ColSuccess, new TSuccessBar(tbRules));
    rows->addWidget(tbRules, 4);

    btPractiseRule = new QPushButton(QStringLiteral("Exercer cette règle"), this);
    btPractiseRule->setObjectName(QStringLiteral("btPractiseRule"));
    btPractiseRule->setEnabled(false);
    rows->addWidget(btPractiseRule, 0, Qt::AlignLeft);
    // Also runs when ShowProgress clears a selection, which disables the button again. A row
    // without a GroupRole can be selected but not practised.
    connect(tbRules, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> items = tbRules->selectedItems();
        btPractiseRule->setEnabled(
            !items.isEmpty() &&
            tbRules->item(items.front()->row(), ColGroup)->data(GroupRole).isValid());
    });
    connect(btPractiseRule, &QPushButton::clicked, this, &TfProgress::btPractiseRuleClick);

    rows->addWidget(
        Heading(QStringLiteral("Confusions\u00A0: la règle appliquée au lieu de la bonne"), this));
    lwConfusions = new QListWidget(this);
    lwConfusions->setObjectName(QStringLiteral("lwConfusions"));
    lwConfusions->setAccessibleName(QStringLiteral("Confusions"));
    rows->addWidget(lwConfusions, 2);

    rows->addWidget(Heading(
        QStringLiteral("Réponses des 30 derniers jours\u00A0: justes en vert, fausses en rouge"),
        this));
    Chart_ = new TDayChart(this);
    rows->addWidget(Chart_, 2);

    btExport = new QPushButton(QStringLiteral("Exporter…"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    rows->addWidget(btExport, 0, Qt::AlignRight);
    connect(btExport, &QPushButton::clicked, this, &TfProgress::btExportClick);
    resize(820, 760);
}

// The chooser must be callable, as btExportClick calls it without a test.
void TfProgress::SetSaveChooser(TSaveChooser chooser) {
    SaveChooser_ = std::move(chooser);
}

void TfProgress::ShowProgress(TVerdictWriter& writer, std::int32_t today) {
    Writer_ = &writer;
    const TProgressStore& store = writer.Store();
    const std::vector<TRuleProgress> rules = RuleProgress(store.Groups(today));
    // Rows change places as the rules' results change, so a selection kept by row number could end
    // up on another rule.
    tbRules->clearSelection();
    tbRules->setRowCount(static_cast<int>(rules.size()));
    for (int r = 0; r < tbRules->rowCount(); ++r) {
        const TRuleProgress& rule = rules[static_cast<std::size_t>(r)];
        // A rule without recent replies shows a dash, not 0 %, which would read as failure; its
        // success cell gets no rate or colour below for the same reason. 6 learnt with a share of
        // 50 reads "6 (50 %)".
        const QString texts[ColCount] = {
            Q(rule.Group),
            QString::number(rule.Met),
            QStringLiteral("%1 (%2\u00A0%)").arg(rule.Learnt).arg(rule.LearntShare),
            rule.RecentReplies == 0
                ? QStringLiteral("—")
                : QStringLiteral("%1\u00A0% de %2").arg(rule.Success).arg(rule.RecentReplies),
            QString::number(rule.Due),
        };
        for (int column = 0; column < ColCount; ++column) {
            // A new item each time: setItem deletes the one it replaces, and its data with it.
            // Items reused in place would keep the GroupRole or success rate of the rule shown
            // there before, since both are set only under a condition.
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == ColMet || column == ColDue) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tbRules->setItem(r, column, item);
        }
        // The store gives the group by name. A name that GroupNamed does not know still has its
        // row, but cannot be practised.
        if (const std::optional<TRule> group = GroupNamed(rule.Group)) {
            tbRules->item(r, ColGroup)->setData(GroupRole, static_cast<int>(*group));
        }
        tbRules->item(r, ColLearnt)->setData(SuccessRateRole, rule.LearntShare);
        tbRules->item(r, ColLearnt)->setData(SuccessColourRole, GradeColour(rule.LearntColour));
        if (rule.RecentReplies > 0) {
            tbRules->item(r, ColSuccess)->setData(SuccessRateRole, rule.Success);
            tbRules->item(r, ColSuccess)
                ->setData(SuccessColourRole, GradeColour(rule.SuccessColour));
        }
    }
    tbRules->resizeRowsToContents();

    lwConfusions->clear();
    for (const TConfusion& confusion : store.Confusions()) {
        lwConfusions->addItem(Q(ConfusionLine(confusion)));
    }
    // The sentence is an ordinary item of the list, so a count of 1 does not prove a confusion;
    // the next clear() removes it.
    if (lwConfusions->count() == 0) {
        lwConfusions->addItem(Q(NoConfusion));
    }
    Chart_->ShowDays(store.RecentReplies(today), today);
}

// Checks selection and group again because it is public and can be called while the button is
// disabled.
void TfProgress::btPractiseRuleClick() {
    const QList<QTableWidgetItem*> items = tbRules->selectedItems();
    if (items.isEmpty()) {
        return;
    }
    const QVariant group = tbRules->item(items.front()->row(), ColGroup)->data(GroupRole);
    if (group.isValid()) {
        emit RuleChosen(static_cast<TRule>(group.toInt()));
    }
}

// Writer_ is null until the first ShowProgress, and there is nothing to export before it.
void TfProgress::btExportClick() {
    if (Writer_ == nullptr) {
        return;
    }
    const QString path = SaveChooser_(this);
    if (path.isEmpty()) {
        return;
    }
    // Read only after a path is chosen, so that cancelling costs no pass over the replies.
    const std::string csv = RepliesCsv(Writer_->Store().Replies());
    // Written aside and renamed over the chosen file only once whole.
    QSaveFile file(path);
    // A failed open or a short write stops the chain before commit(); QSaveFile then discards its
    // temporary file, and a file already at that path keeps its contents.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(csv.data(), static_cast<qint64>(csv.size())) ==
                             static_cast<qint64>(csv.size()) &&
                         file.commit();
    // The path and the reason go into one arg() call, so that a "%2" within the path is not taken
    // for a place marker.
    if (!written) {
        QMessageBox box(
            QMessageBox::Warning, QStringLiteral("Exporter la progression"),
            QStringLiteral("Le fichier «\u00A0%1\u00A0» ne peut pas être écrit\u00A0: %2.")
                .arg(path, file.errorString()),
            QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("exportError"));
        // A file name may contain "<" or "&", which Qt could otherwise render as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

} // namespace varlenc
