/*
 * Saves the part of the screen that the window's frame covers, so whatever lies over the window is
 * saved too.
 */
#include "grab.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace varlenc {

bool SaveWindowPicture(QWidget* widget, const char* file) {
    QTest::qWait(300);
    const QRect frame = widget->frameGeometry();
    // Window 0 stands for the whole screen.
    const QPixmap shot =
        widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (!shot.save(QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "could not save %s\n", file);
        return false;
    }
    return true;
}

} // namespace varlenc
