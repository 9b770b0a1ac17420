#include "app/checkwindow.h"

#include "app/qtext.h"
#include "help/sidewindow.h"
#include "ui_checkwindow.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace varlenc {

namespace {

constexpr int ProblemColumn = 3;

} // namespace

TfCheck::TfCheck(QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfCheck>()) {
    ui->setupUi(this);
    SetUpSideWindow(*this, TTitleBar::Platform);
    // The header keeps the table's size, which some styles would shrink, and what is wrong
    // takes the width that the short columns leave.
    QHeaderView* header = ui->tbProblems->horizontalHeader();
    header->setFont(font());
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ProblemColumn, QHeaderView::Stretch);
    // Rows follow the widths, which are known only once the window is laid out.
    ui->tbProblems->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With the table hidden (clean lists), the texts stay at the top and the button at the bottom.
    ui->layout->setStretchFactor(ui->tbProblems, 1);
    ui->layout->insertStretch(ui->layout->indexOf(ui->tbProblems) + 1, 0);
    connect(ui->btClose, &QPushButton::clicked, this, &TfCheck::btCloseClick);
}

TfCheck::~TfCheck() = default;

void TfCheck::ShowReport(const std::filesystem::path& folder, const TCheckReport& report) {
    ui->laFolder->setText(
        QStringLiteral("Dossier : ") +
        QShown(QDir::toNativeSeparators(QFile::decodeName(folder.string().c_str())).toStdString()));
    QString summary = Q(report.Summary);
    if (report.Clean) {
        summary += QStringLiteral(
            "\nLes listes sont sans problème : elles peuvent être données aux élèves.");
    }
    ui->laSummary->setText(summary);

    QTableWidget* table = ui->tbProblems;
    table->clearContents();
    table->setRowCount(static_cast<int>(report.Rows.size()));
    for (int i = 0; i < table->rowCount(); ++i) {
        const TCheckRow& row = report.Rows[static_cast<std::size_t>(i)];
        const QString cells[] = {QShown(row.File),
                                 row.Line > 0 ? QString::number(row.Line) : QString(),
                                 QShown(row.Noun), QShown(row.Problem), QShown(row.Rule)};
        for (int column = 0; column < 5; ++column) {
            table->setItem(i, column, new QTableWidgetItem(cells[column]));
        }
        table->item(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table->setCurrentItem(nullptr);
    table->setVisible(!report.Rows.empty());
    show();
    raise();
    activateWindow();
    // Not the first cell, which would show as selected before the teacher picked a row.
    ui->btClose->setFocus();
}

void TfCheck::btCloseClick() {
    close();
}

} // namespace varlenc
