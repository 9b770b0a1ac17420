#pragma once
// Start-up of the drill, shared by main() and the start-up benchmark.

class QCoreApplication;

namespace varlenc {

// Called before the application object exists: the windows' geometry and fonts are pixels as
// laid out, so Qt's high-DPI scaling is turned off.
void DisableHighDpiScaling();

// The main window (which runs FormCreate), then the help window, hidden.
void CreateWindows();
void DestroyWindows();

// Qt's own texts (dialog buttons, the boxes' context menu) in French, whatever the system's
// language, from Qt's installed translations; without them they stay English.
void InstallQtFrench(QCoreApplication& application);

// The whole program; always returns exit status 0. The application object gets the program's
// name only: the drill takes no argument, and Qt's own options (-reverse, -style) are not its.
int RunDrill(int argc, char** argv);

} // namespace varlenc
