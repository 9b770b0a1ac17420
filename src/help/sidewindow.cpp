/*
 * Sets a widget's flags, quit behaviour and font; Platform leaves its existing flags alone.
 */
#include "help/sidewindow.h"

#include "help/helptext.h"

#include <QFont>
#include <QWidget>

namespace varlenc {

void SetUpSideWindow(QWidget& window, TTitleBar titleBar) {
    if (titleBar == TTitleBar::CloseBoxOnly) {
        // CustomizeWindowHint drops the default title bar hints, so the wanted ones are listed.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    window.setAttribute(Qt::WA_QuitOnClose, false);
    QFont base = window.font();
    base.setPixelSize(HelpBaseFontPixels);
    window.setFont(base);
}

} // namespace varlenc
