#pragma once
// Start-up of the drill, shared by main(), the window tests and the start-up benchmark.

#include <memory>

class QApplication;

namespace varlenc {

// The application object as the drill makes it. The windows' geometry and fonts are pixels as
// laid out, so Qt's high-DPI scaling is turned off before the object exists. `argc` must outlive
// the object.
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

// The main window (which runs FormCreate), then the help window, hidden.
void CreateWindows();
void DestroyWindows();

// The whole program; always returns exit status 0.
int RunDrill(int argc, char** argv);

} // namespace varlenc
