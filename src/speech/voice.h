#pragma once
// The French voice of espeak-ng: a text spoken into samples in memory, and the phonemes of a text.
// espeak-ng keeps its state in globals, so the process has one voice, used under one lock from
// any thread. It loads on first use (about 50 ms), so that start-up does not wait for it.

#include "speech/sound.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varlenc {

inline constexpr const char* VoiceName = "fr";
// The Debian package that holds the voice's data.
inline constexpr const char* VoicePackage = "espeak-ng-data";

// False when the program was built without espeak-ng: then no voice is ever available.
bool HaveSpeechSupport();

class TVoice {
public:
    // The process's one voice. Nothing is loaded before it is used.
    static TVoice& Process();

    TVoice(const TVoice&) = delete;
    TVoice& operator=(const TVoice&) = delete;
    ~TVoice();

    // Starts loading the voice on a thread of its own and returns at once; a call that needs
    // the voice meanwhile waits for the load to end. Later calls do nothing.
    void LoadInBackground();

    // Loads the voice unless it is loaded; false when it cannot be (built without espeak-ng, or
    // its French data missing). A failed load is not tried again.
    bool Available();

    // `text` (UTF-8) spoken at the voice's own sample rate; no samples without a voice.
    TSound Synthesise(std::string_view text);

    // The phonemes of `text` (UTF-8) in espeak-ng's ASCII notation, with its stress marks; the
    // clauses of a longer text are joined by a space. Nothing without a voice.
    std::optional<std::string> Phonemes(std::string_view text);

private:
    TVoice();

    struct TImpl;
    std::unique_ptr<TImpl> Impl_;
};

} // namespace varlenc
