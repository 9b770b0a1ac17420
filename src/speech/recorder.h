#pragma once
// A player for tests: it keeps what it is given and plays nothing.

#include "speech/player.h"

#include <string>
#include <vector>

namespace varlenc {

class TRecordingPlayer : public TPlayer {
public:
    // `problem` plays the part of a missing sound device when not empty.
    explicit TRecordingPlayer(std::string problem = {});

    void Play(TUtterance utterance) override;
    std::string Problem() const override { return Problem_; }

    const std::vector<TUtterance>& Played() const { return Played_; }

private:
    std::string Problem_;
    std::vector<TUtterance> Played_;
};

} // namespace varlenc
