#pragma once
// What the windows beside the drill (help, Bilan, check) share when they are made.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varlenc {

enum class TTitleBar { Platform, CloseBoxOnly };

// The base font at its laid-out pixel height, whatever the screen's resolution, and closing the
// window only hides it: only the main window ends the program. With CloseBoxOnly the title bar
// offers neither minimise nor maximise.
void SetUpSideWindow(QWidget& window, TTitleBar titleBar);

// Where a window whose frame is `frame` goes on a screen's `available` area: where it stands when
// it fits there, else moved inside the area, its top-left corner inside when it is larger.
QPoint PlaceInside(const QRect& frame, const QRect& available);

// Where a side window's frame of `size` goes beside the drill, whose frame is `drill` and whose
// question area (the laid-out client area) is `question`, on `available`: right of the drill,
// else left of it, else below the question area, else above the drill, in the first of those
// parts of the area that holds it whole; else in the largest of them, shrunk to it. Never over
// the question area, never larger than the available area.
QRect PlaceBeside(const QSize& size, const QRect& drill, const QRect& question,
                  const QRect& available);

// Places `window` by PlaceBeside on the screen of `drill`, whose question area is `questionArea`,
// with its current size, before its first showing; later showings keep where the learner left it.
void PlaceBesideDrill(QWidget& window, const QWidget& drill, const QWidget& questionArea);

} // namespace varlenc
