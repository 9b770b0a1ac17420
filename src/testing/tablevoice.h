#pragma once
// A voice for the window tests that needs no espeak-ng: the phonemes of a few words from a table,
// so that what is heard the same is the test's to say.

#include "speech/voice.h"

#include <map>
#include <string>
#include <utility>

namespace varlenc::testing {

class TTableVoice : public TVoice {
public:
    // A word of `phonemes` sounds as its value; any other text as itself.
    explicit TTableVoice(std::map<std::string, std::string, std::less<>> phonemes)
        : Phonemes_(std::move(phonemes)) {}

    void LoadInBackground() override {}
    bool Available() override { return true; }
    // A tenth of a second of silence at 22050 Hz.
    TSound Synthesise(std::string_view) override {
        return {std::vector<std::int16_t>(2205), 22050};
    }
    std::optional<std::string> Phonemes(std::string_view text) override {
        const auto found = Phonemes_.find(text);
        return found != Phonemes_.end() ? found->second : std::string(text);
    }

private:
    std::map<std::string, std::string, std::less<>> Phonemes_;
};

} // namespace varlenc::testing
