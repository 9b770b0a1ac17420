/*
 * Joins the voice, the respelling of words and the player. A pair is built as one text,
 * synthesised and handed to the player, while the comparison by ear goes through phonemes alone
 * and plays nothing.
 */
#include "speech/speech.h"

#include "feminine/feminine.h"
#include "speech/frenchreading.h"

#include <utility>

namespace varlenc {

std::string PairText(std::string_view masculineReply, std::string_view feminineReply) {
    std::string text(masculineReply);
    text += "… ";
    text += feminineReply;
    return text;
}

std::string_view WithoutArticle(std::string_view reply) {
    // "une femme " before "une ", which starts it.
    for (const std::string_view article : {ArticleWoman, ArticleFeminine, ArticleMasculine}) {
        if (reply.starts_with(article)) {
            return reply.substr(article.size());
        }
    }
    // Reached by "unique" too: the articles end in a blank, so "un " does not match its start.
    return reply;
}

std::optional<bool> HeardSame(TVoice& voice, std::string_view bareMasculine,
                              std::string_view bareFeminine) {
    const std::optional<std::string> masculine = voice.Phonemes(FrenchReading(bareMasculine));
    const std::optional<std::string> feminine = voice.Phonemes(FrenchReading(bareFeminine));
    // One missing transcription is enough to leave the answer unknown, which callers must keep
    // apart from false.
    if (!masculine || !feminine) {
        return std::nullopt;
    }
    return *masculine == *feminine;
}

// The voice is held by reference and must outlive this object; the player is owned.
TSpeech::TSpeech(std::unique_ptr<TPlayer> player, TVoice& voice)
    : Player_(std::move(player)), Voice_(voice) {}

void TSpeech::Preload() {
    Voice_.LoadInBackground();
}

bool TSpeech::Available() {
    return Voice_.Available();
}

void TSpeech::SpeakPair(std::string_view masculineReply, std::string_view feminineReply) {
    if (!Voice_.Available()) {
        return;
    }
    TUtterance utterance{PairText(masculineReply, feminineReply), {}};
    // Only the voice gets the respelled text; the utterance keeps the original.
    utterance.Sound = Voice_.Synthesise(FrenchReading(utterance.Text));
    Player_->Play(std::move(utterance));
}

std::optional<bool> TSpeech::HeardSame(std::string_view bareMasculine,
                                       std::string_view bareFeminine) {
    // The qualified name reaches the free function; unqualified, the member would hide it.
    return varlenc::HeardSame(Voice_, bareMasculine, bareFeminine);
}

} // namespace varlenc
