// What stands in for speech when there is none: a voice never available, a player that plays
// nothing.
#include "speech/silence.h"

namespace varlenc {
namespace {

class TNoVoice final : public TVoice {
public:
    void LoadInBackground() override {}
    bool Available() override { return false; }
    TSound Synthesise(std::string_view /*text*/) override { return {}; }
    std::optional<std::string> Phonemes(std::string_view /*text*/) override { return std::nullopt; }
};

class TSilentPlayer final : public TPlayer {
public:
    void Play(TUtterance /*utterance*/) override {}
    std::string Problem() const override { return {}; }
};

} // namespace

TVoice& NoVoice() {
    static TNoVoice voice;
    return voice;
}

std::unique_ptr<TPlayer> MakeSilentPlayer() {
    return std::make_unique<TSilentPlayer>();
}

} // namespace varlenc
