#pragma once
// What the drill's window asks of speech: to hear a pair ("un chanteur… une chanteuse"), and
// whether its feminine is heard at all. Without a voice (a build without espeak-ng, or its data
// missing) nothing is spoken and nothing is known of the sound.
//
// The window makes one TSpeech once it is painted, with the voice and the player of the speech
// module (speechmodule.h), or a TRecordingPlayer in tests, and calls Preload(). Every call is
// from the GUI thread; none waits for the sound to be played.

#include "speech/player.h"
#include "speech/voice.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace varlenc {

// Both replies spoken as one text, the feminine after a pause: "un chanteur… une chanteuse".
std::string PairText(std::string_view masculineReply, std::string_view feminineReply);

// A reply without its article ("une ", "une femme ", "un "): what is compared by ear.
std::string_view WithoutArticle(std::string_view reply);

// True when both forms (without article) have the same phonemes: "ami" and "amie". Nothing
// without a voice.
std::optional<bool> HeardSame(TVoice& voice, std::string_view bareMasculine,
                              std::string_view bareFeminine);

class TSpeech {
public:
    TSpeech(std::unique_ptr<TPlayer> player, TVoice& voice);

    // Starts loading the voice on a thread of its own, so that the first reply does not wait
    // for it. Call it once the window is shown, never before.
    void Preload();

    // True when a pair can be spoken: "Écouter" is enabled. Loads the voice (a few ms) if
    // Preload has not, or waits for Preload's load to end.
    bool Available();

    // Speaks the pair: the synthesis on this thread (a few milliseconds), the playback in the
    // background. Does nothing without a voice.
    void SpeakPair(std::string_view masculineReply, std::string_view feminineReply);

    // Whether masculine and feminine (without article, and the masculine without its note) sound
    // the same: the sound line. Nothing without a voice: then the line stays empty.
    std::optional<bool> HeardSame(std::string_view bareMasculine, std::string_view bareFeminine);

    // Empty while sound can be played; otherwise the sentence the sound line shows with each step,
    // while "Écouter" stays off.
    std::string PlayerProblem() const { return Player_->Problem(); }

private:
    std::unique_ptr<TPlayer> Player_;
    TVoice& Voice_;
};

} // namespace varlenc
