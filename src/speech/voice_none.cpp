// The voice of a build without espeak-ng (the Windows build): there is none, and the drill goes
// on without sound.
#include "speech/voice.h"

#include "speech/silence.h"

namespace varlenc {

bool HaveSpeechSupport() {
    return false;
}

TVoice& TVoice::Process() {
    return NoVoice();
}

} // namespace varlenc
