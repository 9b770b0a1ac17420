#pragma once
// The drill's player: the default sound output through Qt Multimedia, playing in the background
// from memory. It is built into the speech module (speechmodule.h).

#include "speech/player.h"

#include <memory>

namespace varlenc {

// Make it after the QApplication, on the GUI thread. The sound device is looked up once, here:
// without one, Problem() says so and Play does nothing.
std::unique_ptr<TPlayer> MakeSoundPlayer();

} // namespace varlenc
