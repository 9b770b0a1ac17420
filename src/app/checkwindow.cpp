#include "app/checkwindow.h"

#include "ui_checkwindow.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace varlenc {

namespace {

QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TfCheck::TfCheck(QWidget* parent) : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfCheck>()) {
    ui->setupUi(this);
    // Closing hides it; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont base = font();
    base.setPixelSize(17);
    setFont(base);
    QHeaderView* header = ui->tbProblems->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    connect(ui->btClose, &QPushButton::clicked, this, &TfCheck::btCloseClick);
}

TfCheck::~TfCheck() = default;

void TfCheck::ShowReport(const std::filesystem::path& folder, const TCheckReport& report) {
    ui->laFolder->setText(QStringLiteral("Dossier : ") +
                          QDir::toNativeSeparators(QFile::decodeName(folder.string().c_str())));
    QString summary = Q(report.Summary);
    if (report.Clean) {
        summary += QStringLiteral("\nLes listes sont propres : aucun nom ne pose problème.");
    }
    ui->laSummary->setText(summary);

    QTableWidget* table = ui->tbProblems;
    table->clearContents();
    table->setRowCount(static_cast<int>(report.Rows.size()));
    for (int i = 0; i < table->rowCount(); ++i) {
        const TCheckRow& row = report.Rows[static_cast<std::size_t>(i)];
        const QString cells[] = {Q(row.File), row.Line > 0 ? QString::number(row.Line) : QString(),
                                 Q(row.Noun), Q(row.Problem), Q(row.Rule)};
        for (int column = 0; column < 5; ++column) {
            table->setItem(i, column, new QTableWidgetItem(cells[column]));
        }
        table->item(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table->resizeRowsToContents();
    table->setVisible(!report.Rows.empty());
    show();
    raise();
    activateWindow();
}

void TfCheck::btCloseClick() {
    close();
}

} // namespace varlenc
