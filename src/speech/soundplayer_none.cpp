// A build without speech has no voice, so nothing ever reaches the player: it needs no sound
// device and no Qt Multimedia.
#include "speech/soundplayer.h"

#include <memory>

namespace varlenc {
namespace {

class TSilentPlayer final : public TPlayer {
public:
    void Play(TUtterance /*utterance*/) override {}
    std::string Problem() const override { return {}; }
};

} // namespace

std::unique_ptr<TPlayer> MakeSoundPlayer() {
    return std::make_unique<TSilentPlayer>();
}

} // namespace varlenc
