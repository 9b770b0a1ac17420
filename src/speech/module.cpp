// The entry points of the speech module: the process's espeak-ng voice and the Qt Multimedia
// player, handed to the drill through plain C names, and the version of that interface.
#include "speech/soundplayer.h"
#include "speech/speechmodule.h"

extern "C" {

__attribute__((visibility("default"))) extern const int VarlencSpeechInterfaceVersion =
    varlenc::ModuleInterfaceVersion;

__attribute__((visibility("default"))) varlenc::TVoice* VarlencSpeechVoice() {
    return &varlenc::TVoice::Process();
}

__attribute__((visibility("default"))) varlenc::TPlayer* VarlencSpeechPlayer() {
    return varlenc::MakeSoundPlayer().release();
}

} // extern "C"
