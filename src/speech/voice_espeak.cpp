// The voice through espeak-ng's C library in its synchronous mode: the samples come back through
// a callback into memory, and nothing is sent to a sound device or written to a file.
#include "speech/voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <thread>

namespace varlenc {
namespace {

// The sound being synthesised; set and read only under the voice's lock.
TSound* Collecting = nullptr;

int CollectSamples(short* samples, int count, espeak_EVENT* /*events*/) {
    if (samples != nullptr && count > 0 && Collecting != nullptr) {
        Collecting->Samples.insert(Collecting->Samples.end(), samples, samples + count);
    }
    return 0;
}

} // namespace

struct TVoice::TImpl {
    std::mutex Lock;
    bool Tried = false;
    bool Initialised = false;
    bool Loaded = false;
    int SampleRate = 0;
    std::once_flag LoaderStarted;
    std::thread Loader;

    // Under Lock. espeak_Initialize would print to stderr and crash on missing data when told
    // not to exit, so the loading goes through the calls that report a status instead.
    bool Load() {
        if (Tried) {
            return Loaded;
        }
        Tried = true;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        Initialised = espeak_ng_Initialize(&context) == ENS_OK;
        espeak_ng_ClearErrorContext(&context);
        if (Initialised &&
            espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
            espeak_ng_SetVoiceByName(VoiceName) == ENS_OK) {
            espeak_SetSynthCallback(CollectSamples);
            SampleRate = espeak_ng_GetSampleRate();
            Loaded = SampleRate > 0;
        }
        return Loaded;
    }
};

bool HaveSpeechSupport() {
    return true;
}

TVoice& TVoice::Process() {
    static TVoice voice;
    return voice;
}

TVoice::TVoice() : Impl_(std::make_unique<TImpl>()) {}

TVoice::~TVoice() {
    if (Impl_->Loader.joinable()) {
        Impl_->Loader.join();
    }
    const std::lock_guard lock(Impl_->Lock);
    if (Impl_->Initialised) {
        espeak_ng_Terminate();
    }
}

void TVoice::LoadInBackground() {
    std::call_once(Impl_->LoaderStarted,
                   [this] { Impl_->Loader = std::thread([this] { Available(); }); });
}

bool TVoice::Available() {
    const std::lock_guard lock(Impl_->Lock);
    return Impl_->Load();
}

TSound TVoice::Synthesise(std::string_view text) {
    const std::lock_guard lock(Impl_->Lock);
    TSound sound;
    if (!Impl_->Load()) {
        return sound;
    }
    const std::string zeroEnded(text);
    Collecting = &sound;
    const espeak_ng_STATUS status =
        espeak_ng_Synthesize(zeroEnded.c_str(), zeroEnded.size() + 1, 0, POS_CHARACTER, 0,
                             espeakCHARS_UTF8, nullptr, nullptr);
    Collecting = nullptr;
    if (status != ENS_OK) {
        return {};
    }
    sound.SampleRate = Impl_->SampleRate;
    return sound;
}

std::optional<std::string> TVoice::Phonemes(std::string_view text) {
    const std::lock_guard lock(Impl_->Lock);
    if (!Impl_->Load()) {
        return std::nullopt;
    }
    const std::string zeroEnded(text);
    const void* rest = zeroEnded.c_str();
    std::string phonemes;
    // One clause a call; the pointer is set to null after the last one.
    while (rest != nullptr) {
        const char* clause = espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
        if (clause != nullptr && *clause != '\0') {
            if (!phonemes.empty()) {
                phonemes += ' ';
            }
            phonemes += clause;
        }
    }
    return phonemes;
}

} // namespace varlenc
