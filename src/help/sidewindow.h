#pragma once
// What the windows beside the drill (help, Bilan, check) share when they are made.

class QWidget;

namespace varlenc {

enum class TTitleBar { Platform, CloseBoxOnly };

// The base font at its laid-out pixel height, whatever the screen's resolution, and closing the
// window only hides it: only the main window ends the program. With CloseBoxOnly the title bar
// offers neither minimise nor maximise.
void SetUpSideWindow(QWidget& window, TTitleBar titleBar);

} // namespace varlenc
