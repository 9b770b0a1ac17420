#pragma once
// Start-up of the drill, shared by main() and the start-up benchmark.

namespace varlenc {

// Called before the application object exists: the windows' geometry and fonts are pixels as
// laid out, so Qt's high-DPI scaling is turned off.
void DisableHighDpiScaling();

// The main window (which runs FormCreate), then the help window, hidden.
void CreateWindows();
void DestroyWindows();

// The whole program; always returns exit status 0.
int RunDrill(int argc, char** argv);

} // namespace varlenc
