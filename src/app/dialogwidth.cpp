#include "app/dialogwidth.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>

namespace varlenc {

namespace {

// An icon and three buttons at the left and right of a title bar, with their margins.
constexpr int TitleBarRoom = 160;

} // namespace

int CaptionWidth(const QWidget& dialog, const QString& caption) {
    QFont title = dialog.font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + TitleBarRoom;
}

void FitCaption(QMessageBox& box) {
    // A message box fixes its own size from its layout when shown, so the width goes into the
    // layout as an empty row under the buttons.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        box.setMinimumWidth(CaptionWidth(box, box.windowTitle()));
        return;
    }
    grid->addItem(new QSpacerItem(CaptionWidth(box, box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void FitCaption(QInputDialog& dialog) {
    // The dialog takes its minimum size from its layout when shown, so the edit box carries it.
    auto* edit = dialog.findChild<QLineEdit*>();
    if (edit == nullptr) {
        dialog.setMinimumWidth(CaptionWidth(dialog, dialog.windowTitle()));
        return;
    }
    edit->setMinimumWidth(CaptionWidth(dialog, dialog.windowTitle()));
}

} // namespace varlenc
