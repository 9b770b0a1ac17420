// The voice of a build without espeak-ng (the Windows build): there is none, and the drill goes
// on without sound.
#include "speech/voice.h"

namespace varlenc {

struct TVoice::TImpl {};

bool HaveSpeechSupport() {
    return false;
}

TVoice& TVoice::Process() {
    static TVoice voice;
    return voice;
}

TVoice::TVoice() = default;

TVoice::~TVoice() = default;

void TVoice::LoadInBackground() {}

bool TVoice::Available() {
    return false;
}

TSound TVoice::Synthesise(std::string_view /*text*/) {
    return {};
}

std::optional<std::string> TVoice::Phonemes(std::string_view /*text*/) {
    return std::nullopt;
}

} // namespace varlenc
