#pragma once
// What the screenshot drivers share: a window saved as the X server shows it.

class QWidget;

namespace varlenc {

// Saves what the X server shows of `widget`'s window, its frame included when there is one, once
// pending paints are done; false (and a line on standard error) when the file cannot be written.
bool SaveWindowPicture(QWidget* widget, const char* file);

} // namespace varlenc
