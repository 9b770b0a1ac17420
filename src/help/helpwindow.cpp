/*
 * Loads one help text at a time into a single lasting window. HelpWindow makes the window on first
 * use, and ShowHelp then refills, resizes and raises it for each text.
 */
#include "help/helpwindow.h"

#include "help/helptext.h"
#include "help/sidewindow.h"
#include "ui_helpwindow.h"

#include <QFont>
#include <QScreen>
#include <QStringDecoder>

#include <stdexcept>

namespace varlenc {

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfHelp>()) {
    ui->setupUi(this);
    SetUpSideWindow(*this, TTitleBar::CloseBoxOnly);
    QFont text(QStringLiteral("Consolas"));
    text.setStyleHint(QFont::TypeWriter);
    text.setPixelSize(HelpBaseFontPixels);
    ui->edHelp->setFont(text);
    move(113, 112);
    resize(1200, 510);
    connect(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

TfHelp::~TfHelp() = default;

TfHelp& HelpWindow() {
    if (fHelp == nullptr) {
        fHelp = new TfHelp();
    }
    return *fHelp;
}

int TfHelp::BaseFontPoints() const {
    // SetUpSideWindow sets this font in pixels; for a font set in points pixelSize() would be -1.
    // At 96 dpi, 17 pixels are 12.75 and so 13 points.
    return PointsFromPixels(font().pixelSize(), screen()->logicalDotsPerInchY());
}

void TfHelp::ShowHelp(const std::filesystem::path& file, int points) {
    // Emptied and resized before the read: a load that throws leaves an empty box, not an earlier
    // text under a new request.
    ui->edHelp->clear();
    QFont text = ui->edHelp->font();
    text.setPointSize(points);
    ui->edHelp->setFont(text);
    const std::string bytes = ReadHelpText(file);
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const QString shown =
        fromUtf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Another encoding would fill the box with replacement marks.
    if (fromUtf8.hasError()) {
        throw std::runtime_error(HelpNotUtf8Message(file));
    }
    ui->edHelp->setPlainText(shown);
    show();
    raise();
    activateWindow();
}

void TfHelp::btCloseClick() {
    close();
}

} // namespace varlenc
