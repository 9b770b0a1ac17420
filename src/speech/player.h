#pragma once
// Where spoken pairs go: the drill's sound output, or a recorder in tests.

#include "speech/sound.h"

#include <string>

namespace varlenc {

// What the status area says, once, when there is no sound device to play on.
inline constexpr const char* NoSoundOutputText =
    "Pas de sortie audio\u00a0: «\u00a0Écouter\u00a0» est désactivé.";

struct TUtterance {
    std::string Text; // what was spoken, as given to the voice
    TSound Sound;
};

class TPlayer {
public:
    TPlayer() = default;
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;
    virtual ~TPlayer() = default;

    // Starts playing and returns at once; an utterance still playing is cut off. Without a
    // sound device it plays nothing.
    virtual void Play(TUtterance utterance) = 0;

    // Empty while sound can be played; otherwise why not, as the status area says it.
    virtual std::string Problem() const = 0;
};

} // namespace varlenc
