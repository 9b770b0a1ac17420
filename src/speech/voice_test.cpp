// The process's one voice: phonemes, synthesis into memory, and use from several threads. Each
// test runs in a process of its own, so each meets the voice not yet loaded.

#include "speech/frenchreading.h"
#include "speech/speech.h"
#include "speech/voice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varlenc {
namespace {

// GTEST_SKIP returns from the function it stands in, so this is a macro: in a helper function it
// would leave the helper and the test would run on.
#define SKIP_WITHOUT_VOICE()                                                                       \
    if (!HaveSpeechSupport()) {                                                                    \
        GTEST_SKIP() << "built without espeak-ng (VARLENC_SPEECH=OFF)";                            \
    }

struct TPairCase {
    const char* Masculine;
    const char* Feminine;
    bool HeardSame;
};

const TPairCase PairCases[] = {
    {"ami", "amie", true},
    {"employé", "employée", true},
    {"chanteur", "chanteuse", false},
    {"acteur", "actrice", false},
    {"élève", "élève", true},
    // Read as English, both forms of these came out the same.
    {"Koweïtien", "Koweïtienne", false},
    {"Éthiopien", "Éthiopienne", false},
    // Read as English, these were heard apart, but for English sounds.
    {"footballeur", "footballeuse", false},
    {"Wallon", "Wallonne", false},
    {"Maghrébin", "Maghrébine", false},
    {"New-Yorkais", "New-Yorkaise", false},
};

// Root mean square, a measure of loudness whatever the sign of the samples: 3 and -4 give sqrt((9
// + 16) / 2), about 3.5. The sum is a double because two squares of -32768 already overflow a
// 32-bit int.
double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    // No samples count as silence; dividing 0 by 0 would give NaN.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

TEST(VoiceTest, HearsWhetherTheFeminineSoundsLikeTheMasculine) {
    SKIP_WITHOUT_VOICE();
    for (const TPairCase& pair : PairCases) {
        // Names the pair in a failure message, which would otherwise show just two booleans.
        SCOPED_TRACE(std::string(pair.Masculine) + " / " + pair.Feminine);
        EXPECT_EQ(HeardSame(TVoice::Process(), pair.Masculine, pair.Feminine), pair.HeardSame);
    }
}

// The words the voice would read as English come out in French sounds: [ɛ̃] and [ɛn], [y],
// [œʁ], no English diphthong. (espeak-ng's notation: E~ is [ɛ̃], W is [œ], y is [y].)
TEST(VoiceTest, WordsSpeltAsEnglishAreReadAsFrench) {
    SKIP_WITHOUT_VOICE();
    struct TReadCase {
        const char* Word;
        const char* Phonemes;
    };
    const TReadCase cases[] = {
        {"Koweïtien", "kowEitj'E~"},
        {"Koweïtienne", "kowEitj'En"},
        {"Éthiopien", "etjopj'E~"},
        {"Éthiopienne", "etjopj'En"},
        {"anthropologue", "A~tropol'og"},
        {"ostéopathe", "Osteop'at"},
        {"Maghrébin", "magreb'E~"},
        {"Maghrébine", "magreb'in"},
        {"New-Yorkais", "nj'ujOrk'E"},
        {"New-Yorkaise", "nj'ujOrk'Ez"},
        {"footballeur", "futbol'Wr"},
        {"footballeuse", "futbol'Yz"},
        {"Wallon", "wal'O~"},
        {"Wallonne", "wal'On"},
        {"coach", "k'o:tS"},
        {"leader", "lid'Wr"},
        {"steward", "stjw'ard"},
        {"luthière", "lytj'Er"},
        {"luthier", "lytj'e"},
        {"baby-sitter", "beb'isit'Wr"},
    };
    for (const TReadCase& c : cases) {
        EXPECT_EQ(TVoice::Process().Phonemes(FrenchReading(c.Word)), c.Phonemes) << c.Word;
    }
}

TEST(VoiceTest, PhonemesLeaveTheArticleToTheCaller) {
    SKIP_WITHOUT_VOICE();
    TVoice& voice = TVoice::Process();
    const std::optional<std::string> bare = voice.Phonemes("chanteuse");
    // An assertion, not an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(bare.has_value());
    EXPECT_FALSE(bare->empty());
    // Phonemes speaks the article along with the noun, so a caller comparing nouns has to strip it
    // first, as the next line does.
    EXPECT_NE(voice.Phonemes("une chanteuse"), bare);
    EXPECT_EQ(voice.Phonemes(std::string(WithoutArticle("une chanteuse"))), bare);
}

TEST(VoiceTest, SpeaksAPairIntoAudibleSamplesOfAPlausibleLength) {
    SKIP_WITHOUT_VOICE();
    const TSound sound = TVoice::Process().Synthesise(PairText("un chanteur", "une chanteuse"));
    EXPECT_GT(sound.SampleRate, 8000);
    EXPECT_GT(sound.Seconds(), 0.3);
    EXPECT_LT(sound.Seconds(), 5.0);
    // Silence is 0; the voice speaks at an RMS of about 2400.
    EXPECT_GT(Rms(sound.Samples), 300.0);
}

TEST(VoiceTest, ServesSeveralThreadsAtOnceWhileItLoads) {
    SKIP_WITHOUT_VOICE();
    TVoice& voice = TVoice::Process();
    // Returns without waiting for the load, so the threads below may arrive before, during or
    // after it. Whoever takes the voice's lock first loads it, and the others wait.
    voice.LoadInBackground();
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&voice, &wrong] {
            for (int round = 0; round < 10; ++round) {
                for (const TPairCase& pair : PairCases) {
                    // Each thread makes 10 rounds of 5 pairs and a pair adds at most one, so
                    // `wrong` can reach 200.
                    if (HeardSame(voice, pair.Masculine, pair.Feminine) != pair.HeardSame ||
                        voice.Synthesise(pair.Feminine).Seconds() < 0.1) {
                        ++wrong;
                    }
                }
            }
        });
    }
    // The threads hold references to `wrong`, so they must end before it is read or goes out of
    // scope.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace varlenc
