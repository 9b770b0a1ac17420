#pragma once
// Qt sizes a dialog to its content, and the window manager then cuts a caption longer than that
// ("Sub… çais"): these widen a dialog so that its whole caption fits in the title bar.

class QInputDialog;
class QMessageBox;
class QString;
class QWidget;

namespace varlenc {

// The caption's width in a bold title font, plus room for the icon and the title-bar buttons.
int CaptionWidth(const QWidget& dialog, const QString& caption);

void FitCaption(QMessageBox& box);
// After its text value is set, which makes its edit box.
void FitCaption(QInputDialog& dialog);

} // namespace varlenc
