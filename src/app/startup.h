#pragma once
// Start-up of the drill, shared by main(), the window tests and the start-up benchmark.

#include "exercise/randompick.h"

#include <memory>

class QApplication;

namespace varlenc {

// The application object as the drill makes it. The windows' geometry and fonts are pixels as
// laid out, so Qt's high-DPI scaling is turned off before the object exists. It gets the
// program's name only: the drill takes no argument, and Qt's own options (-reverse, -style) are
// not its; argv[0] must outlive the object. Qt's own texts (dialog buttons, the boxes' context
// menu) are French whatever the system's language, when Qt's translations are installed.
std::unique_ptr<QApplication> MakeApplication(int argc, char** argv);

// The main window, which runs FormCreate; the help window waits for its first use. `pick`
// replaces the clock-seeded draw, for a run that must ask the same nouns each time.
void CreateWindows(TRandomPick pick = {});
void DestroyWindows();

// The whole program; always returns exit status 0.
int RunDrill(int argc, char** argv);

} // namespace varlenc
