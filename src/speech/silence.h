#pragma once
// What stands in for speech when there is none.

#include "speech/player.h"
#include "speech/voice.h"

#include <memory>

namespace varlenc {

// A voice that is never available: a build's without espeak-ng, or the drill's when its speech
// module cannot be loaded.
TVoice& NoVoice();

// A player that plays nothing and reports no problem: nothing reaches it without a voice.
std::unique_ptr<TPlayer> MakeSilentPlayer();

} // namespace varlenc
