#include "app/checkwindow.h"

#include "app/qtext.h"
#include "help/sidewindow.h"
#include "ui_checkwindow.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QTimer>

#include <array>

namespace varlenc {

namespace {

enum TColumn { FileColumn, LineColumn, NounColumn, ProblemColumn, RuleColumn, ColumnCount };

constexpr std::array<const char*, ColumnCount> Headers{"Fichier", "Ligne", "Substantif", "Problème",
                                                       "Règle"};

// Beyond this many rows each keeps one line: measuring the height of every wrapped row would
// take minutes for a list that repeats itself a million times.
constexpr int MaxWrappedRows = 2000;

} // namespace

// The report's rows as the table shows them, each cell made when it is drawn: a list with
// hundreds of thousands of findings keeps its rows once, not once more as widgets.
class TCheckRows final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Reset(TCheckReport report) {
        beginResetModel();
        Report_ = std::move(report);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(Report_.RowCount());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            return index.column() == LineColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return {};
        }
        const TCheckRow& row = Report_.Row(static_cast<std::size_t>(index.row()));
        switch (index.column()) {
        case FileColumn:
            return QShown(ListFileName(row.File));
        case LineColumn:
            return row.Line > 0 ? QString::number(row.Line) : QString();
        case NounColumn:
            return QShown(Report_.Text(row).Noun);
        case ProblemColumn:
            return QShown(ProblemText(Report_.Text(row).Findings));
        default:
            return QShown(Report_.Text(row).Rule);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= ColumnCount) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        return QString::fromUtf8(Headers[static_cast<std::size_t>(section)]);
    }

private:
    TCheckReport Report_;
};

TfCheck::TfCheck(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfCheck>()), Rows_(new TCheckRows(this)),
      ProgressTimer_(new QTimer(this)) {
    ui->setupUi(this);
    SetUpSideWindow(*this, TTitleBar::Platform);
    ui->tbProblems->setModel(Rows_);
    // The header keeps the table's size, which some styles would shrink, and what is wrong
    // takes the width that the short columns leave.
    QHeaderView* header = ui->tbProblems->horizontalHeader();
    header->setFont(font());
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ProblemColumn, QHeaderView::Stretch);
    // With the table hidden (clean lists), the texts stay at the top and the button at the bottom.
    ui->layout->setStretchFactor(ui->tbProblems, 1);
    ui->layout->insertStretch(ui->layout->indexOf(ui->tbProblems) + 1, 0);
    ui->pbChecking->hide();
    ui->laProgress->hide();
    ProgressTimer_->setInterval(100);
    connect(ProgressTimer_, &QTimer::timeout, this, &TfCheck::ShowProgress);
    connect(ui->btClose, &QPushButton::clicked, this, &TfCheck::btCloseClick);
}

TfCheck::~TfCheck() = default;

void TfCheck::ShowChecking(const std::filesystem::path& folder,
                           std::shared_ptr<const TCheckProgress> progress) {
    Progress_ = std::move(progress);
    ShowFolder(folder);
    ui->laSummary->setText(QStringLiteral("Vérification en cours…"));
    Rows_->Reset({});
    ui->tbProblems->hide();
    ui->pbChecking->show();
    ui->laProgress->show();
    ShowProgress();
    ProgressTimer_->start();
    ShowInFront();
}

void TfCheck::ShowReport(const std::filesystem::path& folder, TCheckReport report) {
    ProgressTimer_->stop();
    Progress_.reset();
    ui->pbChecking->hide();
    ui->laProgress->hide();
    ShowFolder(folder);
    QString summary = QShown(report.Summary);
    if (report.Clean) {
        summary += QStringLiteral(
            "\nLes listes sont sans problème\u00a0: elles peuvent être données aux élèves.");
    }
    ui->laSummary->setText(summary);

    const bool few = report.RowCount() <= MaxWrappedRows;
    const bool any = report.RowCount() > 0;
    QTableView* table = ui->tbProblems;
    // Rows follow the widths, which are known only once the window is laid out.
    table->verticalHeader()->setSectionResizeMode(few ? QHeaderView::ResizeToContents
                                                      : QHeaderView::Fixed);
    table->setWordWrap(few);
    Rows_->Reset(std::move(report));
    table->setCurrentIndex({});
    table->setVisible(any);
    ShowInFront();
}

void TfCheck::ShowFolder(const std::filesystem::path& folder) {
    ui->laFolder->setText(QStringLiteral("Dossier\u00a0: ") +
                          QShown(QDir::toNativeSeparators(QPath(folder)).toStdString()));
}

void TfCheck::ShowInFront() {
    show();
    raise();
    activateWindow();
    // Not the first cell, which would show as selected before the teacher picked a row.
    ui->btClose->setFocus();
}

void TfCheck::ShowProgress() {
    const std::int64_t nouns = Progress_ ? Progress_->Nouns.load(std::memory_order_relaxed) : 0;
    ui->laProgress->setText(QLocale(QLocale::French).toString(static_cast<qlonglong>(nouns)) +
                            (nouns > 1 ? QStringLiteral(" substantifs vérifiés")
                                       : QStringLiteral(" substantif vérifié")));
}

void TfCheck::btCloseClick() {
    close();
}

void TfCheck::closeEvent(QCloseEvent* event) {
    ProgressTimer_->stop();
    QWidget::closeEvent(event);
    emit Closed();
}

} // namespace varlenc
