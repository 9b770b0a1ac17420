// What the window asks of speech, with a recorder for a player: the spoken pair, and a drill
// that goes on silently when there is no voice.

#include "speech/recorder.h"
#include "speech/soundline.h"
#include "speech/speech.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace varlenc {
namespace {

// Speech owns the player; Recorder is a plain pointer to the same object, valid as long as Speech
// lives. It must be declared first: members are initialised in declaration order, and Speech is
// built from it.
struct TRecordedSpeech {
    TRecordedSpeech()
        : Recorder(new TRecordingPlayer),
          Speech(std::unique_ptr<TPlayer>(Recorder), TVoice::Process()) {}

    TRecordingPlayer* Recorder;
    TSpeech Speech;
};

TEST(SpeechTest, RepliesAreComparedWithoutTheirArticle) {
    struct TCase {
        const char* Reply;
        const char* Bare;
    };
    // "une femme médecin" must lose the longer article, not just "une ", and "unique" must lose
    // nothing.
    const TCase cases[] = {
        {"une chanteuse", "chanteuse"},
        {"une femme médecin", "médecin"},
        {"un témoin", "témoin"},
        {"unique", "unique"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(WithoutArticle(c.Reply), c.Bare) << c.Reply;
    }
}

TEST(SpeechTest, SpeakPairPlaysBothRepliesWithTheirArticles) {
    if (!HaveSpeechSupport()) {
        GTEST_SKIP() << "built without espeak-ng (VARLENC_SPEECH=OFF)";
    }
    TRecordedSpeech recorded;
    ASSERT_TRUE(recorded.Speech.Available());
    recorded.Speech.SpeakPair("un chanteur", "une chanteuse");
    ASSERT_EQ(recorded.Recorder->Played().size(), 1U);
    const TUtterance& played = recorded.Recorder->Played()[0];
    EXPECT_EQ(played.Text, "un chanteur… une chanteuse");
    EXPECT_GT(played.Sound.Seconds(), 0.3);
    // An empty optional equals neither false nor true, so both checks also prove that the voice
    // gave an answer.
    EXPECT_EQ(recorded.Speech.HeardSame("chanteur", "chanteuse"), false);
    EXPECT_EQ(recorded.Speech.HeardSame("ami", "amie"), true);
}

// The line speaks of the reply it is given; a reply without the feminine article has no
// feminine to compare, and without a voice nothing is said.
TEST(SpeechTest, TheSoundLineSaysWhatIsHeardOfTheReplyItSpeaksOf) {
    struct TCase {
        std::optional<bool> HeardSame;
        const char* Spoken;
        std::string_view Line;
        std::string_view Column;
    };
    const TCase cases[] = {
        {true, "une amie", SoundLineSame, SoundColumnSame},
        {false, "une écrivaine", SoundLineHeard, SoundColumnHeard},
        {true, "une écrivain", SoundLineSame, SoundColumnSame},
        {true, "un témoin", SoundLineNoFeminine, SoundColumnNoFeminine},
        {true, "une femme pompier", SoundLineSame, SoundColumnSame},
        {std::nullopt, "un témoin", "", ""},
        {std::nullopt, "une amie", "", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SoundLine(c.HeardSame, c.Spoken), c.Line) << c.Spoken;
        EXPECT_EQ(SoundColumn(c.HeardSame, c.Spoken), c.Column) << c.Spoken;
    }
}

TEST(SpeechTest, TheMissingSoundDeviceIsThePlayersToTell) {
    TSpeech speech(std::make_unique<TRecordingPlayer>(NoSoundOutputText), TVoice::Process());
    EXPECT_EQ(speech.PlayerProblem(), NoSoundOutputText);
    // The default recorder has an empty problem, which must come through unchanged.
    EXPECT_EQ(TSpeech(std::make_unique<TRecordingPlayer>(), TVoice::Process()).PlayerProblem(), "");
}

// Nothing spoken, nothing played, nothing known of the sound.
bool SilentWithoutVoice() {
    TRecordedSpeech recorded;
    recorded.Speech.Preload();
    recorded.Speech.SpeakPair("un ami", "une amie");
    // The negated HeardSame checks that there is no answer; a held false would fail here. The last
    // check asks the voice directly, since SpeakPair returns before synthesis when no voice is
    // available.
    return !recorded.Speech.Available() && !recorded.Speech.HeardSame("ami", "amie") &&
           recorded.Recorder->Played().empty() &&
           TVoice::Process().Synthesise("un ami").Samples.empty();
}

TEST(SpeechTest, WithoutAVoiceTheDrillGoesOnSilently) {
    if (!HaveSpeechSupport()) {
        EXPECT_TRUE(SilentWithoutVoice());
        return;
    }
#ifndef _WIN32
    // espeak-ng with its data folder empty, in a process of its own: its state is global.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test program afresh for the child, so no voice loaded by an
    // earlier test is carried over. The variable must be set before SilentWithoutVoice first uses
    // the voice, because a failed or finished load is not repeated. The result is saved before the
    // folder is removed, and the error_code overload keeps a failed removal from throwing. The
    // parent sees only the exit code: 0 for silent, 1 otherwise.
    EXPECT_EXIT(
        {
            const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                               ("varlenc-no-voice-" + std::to_string(::getpid()));
            std::filesystem::create_directories(root / "espeak-ng-data");
            ::setenv("ESPEAK_DATA_PATH", root.c_str(), 1);
            const bool silent = SilentWithoutVoice();
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
            std::exit(silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
} // namespace varlenc
