#pragma once
// The French voice of espeak-ng: a text spoken into samples in memory, and the phonemes of a text.
// espeak-ng keeps its state in globals, so the process has one voice, used under one lock from
// any thread. It loads on first use (a few milliseconds, the French dictionary included), so that
// start-up does not wait for it.

#include "speech/sound.h"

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
    // The process's one voice: espeak-ng's, or in a build without it one that is never
    // available. Nothing is loaded before it is used.
    static TVoice& Process();

    TVoice() = default;
    TVoice(const TVoice&) = delete;
    TVoice& operator=(const TVoice&) = delete;
    virtual ~TVoice() = default;

    // Starts loading the voice on a thread of its own and returns at once; a call that needs
    // the voice meanwhile waits for the load to end. Later calls do nothing.
    virtual void LoadInBackground() = 0;

    // Loads the voice unless it is loaded; false when it cannot be (built without espeak-ng, or
    // its French data missing). A failed load is not tried again.
    virtual bool Available() = 0;

    // `text` (UTF-8) spoken at the voice's own sample rate; no samples without a voice.
    virtual TSound Synthesise(std::string_view text) = 0;

    // The phonemes of `text` (UTF-8) in espeak-ng's ASCII notation, with its stress marks; the
    // clauses of a longer text are joined by a space. Nothing without a voice.
    virtual std::optional<std::string> Phonemes(std::string_view text) = 0;
};

} // namespace varlenc
