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

class TEspeakVoice final : public TVoice {
public:
    TEspeakVoice() = default;
    TEspeakVoice(const TEspeakVoice&) = delete;
    TEspeakVoice& operator=(const TEspeakVoice&) = delete;
    ~TEspeakVoice() override;

    void LoadInBackground() override;
    bool Available() override;
    TSound Synthesise(std::string_view text) override;
    std::optional<std::string> Phonemes(std::string_view text) override;

private:
    bool Load();

    std::mutex Lock_;
    bool Tried_ = false;
    bool Initialised_ = false;
    bool Loaded_ = false;
    int SampleRate_ = 0;
    std::once_flag LoaderStarted_;
    std::thread Loader_;
};

TEspeakVoice::~TEspeakVoice() {
    if (Loader_.joinable()) {
        Loader_.join();
    }
    const std::lock_guard lock(Lock_);
    if (Initialised_) {
        espeak_ng_Terminate();
    }
}

// Under the lock. espeak_Initialize would print to stderr and crash on missing data when told
// not to exit, so the loading goes through the calls that report a status instead.
bool TEspeakVoice::Load() {
    if (Tried_) {
        return Loaded_;
    }
    Tried_ = true;
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    Initialised_ = espeak_ng_Initialize(&context) == ENS_OK;
    espeak_ng_ClearErrorContext(&context);
    if (Initialised_ &&
        espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
        espeak_ng_SetVoiceByName(VoiceName) == ENS_OK) {
        espeak_SetSynthCallback(CollectSamples);
        SampleRate_ = espeak_ng_GetSampleRate();
        Loaded_ = SampleRate_ > 0;
    }
    return Loaded_;
}

void TEspeakVoice::LoadInBackground() {
    std::call_once(LoaderStarted_, [this] { Loader_ = std::thread([this] { Available(); }); });
}

bool TEspeakVoice::Available() {
    const std::lock_guard lock(Lock_);
    return Load();
}

TSound TEspeakVoice::Synthesise(std::string_view text) {
    const std::lock_guard lock(Lock_);
    TSound sound;
    if (!Load()) {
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
    sound.SampleRate = SampleRate_;
    return sound;
}

std::optional<std::string> TEspeakVoice::Phonemes(std::string_view text) {
    const std::lock_guard lock(Lock_);
    if (!Load()) {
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

} // namespace

bool HaveSpeechSupport() {
    return true;
}

TVoice& TVoice::Process() {
    static TEspeakVoice voice;
    return voice;
}

} // namespace varlenc
