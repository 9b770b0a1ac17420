/*
 * Keeps utterances in call order, moved in rather than copied, for later inspection.
 */
#include "speech/recorder.h"

#include <utility>

namespace varlenc {

TRecordingPlayer::TRecordingPlayer(std::string problem) : Problem_(std::move(problem)) {}

void TRecordingPlayer::Play(TUtterance utterance) {
    Played_.push_back(std::move(utterance));
}

} // namespace varlenc
