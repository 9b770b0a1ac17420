#pragma once
// The drill's voice and sound player live in a module of their own (varlenc-speech.so), loaded on
// first use once the window is shown: the program starts without espeak-ng and Qt Multimedia and
// the two dozen libraries they bring. Without the module (a build without speech, or the file
// missing) the voice is never available and the player plays nothing.

#include "speech/player.h"
#include "speech/voice.h"

#include <memory>

namespace varlenc {

// The module's two entry points, with C names so that they can be looked up.
extern "C" {
using TModuleVoice = TVoice* (*)();
using TModulePlayer = TPlayer* (*)();
}
inline constexpr const char* ModuleVoiceName = "VarlencSpeechVoice";
inline constexpr const char* ModulePlayerName = "VarlencSpeechPlayer";

// Both load the module on the first call of either (make them after the QApplication, on the
// GUI thread); the player is the default sound output, which says when there is none.
TVoice& ModuleVoice();
std::unique_ptr<TPlayer> MakeModulePlayer();

} // namespace varlenc
