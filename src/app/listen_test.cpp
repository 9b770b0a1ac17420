// "Écouter" and the sound line under the window, and the Bilan's column "À l'oral", with a
// recorder in place of the sound output.

#include "app/reviewwindow.h"
#include "speech/player.h"
#include "speech/recorder.h"
#include "speech/silence.h"
#include "speech/soundline.h"
#include "speech/speechmodule.h"
#include "speech/voice.h"
#include "testing/tablevoice.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace varlenc::testing {
namespace {

#define SKIP_WITHOUT_VOICE()                                                                       \
    if (!HaveSpeechSupport()) {                                                                    \
        GTEST_SKIP() << "built without espeak-ng (VARLENC_SPEECH=OFF)";                            \
    }

struct TExpectedPair {
    const char* Spoken;
    std::string_view SoundLine;
    std::string_view SoundColumn;
};

// By the masculine the question shows.
const std::map<QString, TExpectedPair> Pairs = {
    {"un ami", {"un ami… une amie", SoundLineSame, SoundColumnSame}},
    {"un chanteur", {"un chanteur… une chanteuse", SoundLineHeard, SoundColumnHeard}},
    {"un demandeur (juridique)",
     {"un demandeur… une demanderesse", SoundLineHeard, SoundColumnHeard}},
};

class Listening : public TWindowTest {
protected:
    Listening() {
        Dir.Write("substantifs.txt", NounLine("ami", "-") + "\n" + NounLine("chanteur", "R") +
                                         "\n" + NounLine("demandeur (juridique)", "L") + "\n");
    }

    // The drill with a recorder for its sound output, which `problem` says is missing.
    TRecordingPlayer* StartWithRecorder(std::string problem = {}) {
        CreateWindows();
        auto recorder = std::make_unique<TRecordingPlayer>(std::move(problem));
        TRecordingPlayer* kept = recorder.get();
        fVarlenc->SetSoundPlayer(std::move(recorder));
        ShowDrill();
        // The speech starts once the window is up.
        QTest::qWait(10);
        return kept;
    }

    // The drill with a recorder and `voice` in place of the module's.
    TRecordingPlayer* StartWithVoice(TVoice& voice) {
        CreateWindows();
        auto recorder = std::make_unique<TRecordingPlayer>();
        TRecordingPlayer* kept = recorder.get();
        fVarlenc->SetSoundPlayer(std::move(recorder));
        fVarlenc->SetVoice(voice);
        ShowDrill();
        QTest::qWait(10);
        return kept;
    }

    // The Bilan, open, and its column "À l'oral".
    std::pair<QTableWidget*, int> BilanSoundColumn() {
        Trigger("mExerciseReview");
        auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>();
        EXPECT_NE(table, nullptr);
        for (int c = 0; table != nullptr && c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)->text() == "À l'oral") {
                return {table, c};
            }
        }
        ADD_FAILURE() << "no column À l'oral";
        return {table, 0};
    }

    // Asks and replies wrong, closing the end dialog after the last question; gives the masculine
    // shown.
    QString AskAndReplyWrong() {
        Click("btQuestion");
        QString shown = Text("edMasc");
        TypeText(Find<QLineEdit>("edFem"), "une faute");
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
        return shown;
    }
};

QString Spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST_F(Listening, EcouterSpeaksThePairAfterEachVerdictOnly) {
    SKIP_WITHOUT_VOICE();
    TRecordingPlayer* recorder = StartWithRecorder();
    auto* listen = Find<QPushButton>("btListen");
    auto* sound = Find<QLabel>("laSound");
    EXPECT_EQ(listen->text(), "Écouter");
    EXPECT_EQ(listen->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(listen->isEnabled());
    EXPECT_EQ(sound->text(), "");
    EXPECT_TRUE(sound->accessibleName().isEmpty());
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));

    for (int n = 0; n < 3; ++n) {
        Click("btQuestion");
        const QString shown = Text("edMasc");
        SCOPED_TRACE(shown.toStdString());
        // Nothing gives the answer away while the reply is awaited.
        EXPECT_FALSE(listen->isEnabled());
        EXPECT_EQ(sound->text(), "");
        TypeText(Find<QLineEdit>("edFem"), "une faute");
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
        const TExpectedPair& pair = Pairs.at(shown);
        EXPECT_TRUE(listen->isEnabled());
        EXPECT_EQ(sound->text(), QString::fromUtf8(pair.SoundLine.data(), pair.SoundLine.size()));
        EXPECT_EQ(Spoken(sound), sound->text());
        EXPECT_TRUE(sound->isVisible());

        QTest::mouseClick(listen, Qt::LeftButton);
        ASSERT_EQ(recorder->Played().size(), static_cast<std::size_t>(n) + 1);
        EXPECT_EQ(recorder->Played().back().Text, pair.Spoken);
        EXPECT_GT(recorder->Played().back().Sound.Seconds(), 0.3);
    }
    // The last verdict stays on show with its pair; a new exercise takes both away.
    EXPECT_TRUE(listen->isEnabled());
    Trigger("mExerciseNew");
    EXPECT_FALSE(listen->isEnabled());
    EXPECT_EQ(sound->text(), "");
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
}

TEST_F(Listening, BilanSaysWhetherEachFeminineIsHeard) {
    SKIP_WITHOUT_VOICE();
    StartWithRecorder();
    Trigger("mExerciseReview");
    auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), ColCount);
    EXPECT_EQ(table->horizontalHeaderItem(ColSound)->text(), "À l'oral");
    for (int n = 0; n < 3; ++n) {
        const QString shown = AskAndReplyWrong();
        ASSERT_EQ(table->rowCount(), n + 1);
        const std::string_view column = Pairs.at(shown).SoundColumn;
        EXPECT_EQ(table->item(n, ColSound)->text(), QString::fromUtf8(column.data(), column.size()))
            << shown.toStdString();
    }
}

TEST_F(Listening, AMissingSoundDeviceIsSaidAfterEveryVerdictAndEcouterStaysOff) {
    StartWithRecorder(NoSoundOutputText);
    auto* listen = Find<QPushButton>("btListen");
    auto* sound = Find<QLabel>("laSound");
    const QString noOutput = QString::fromUtf8(NoSoundOutputText);
    EXPECT_EQ(sound->text(), noOutput);
    EXPECT_EQ(listen->toolTip(), noOutput);
    for (const char* reply : {"une faute", "une autre faute"}) {
        SCOPED_TRACE(reply);
        Click("btQuestion");
        EXPECT_EQ(sound->text(), noOutput);
        TypeText(Find<QLineEdit>("edFem"), reply);
        Click("btQuestion");
        // The verdict's sound line, if a voice knows it, then what keeps "Écouter" off.
        EXPECT_TRUE(sound->text().endsWith(noOutput)) << sound->text().toStdString();
        EXPECT_FALSE(listen->isEnabled());
    }
    Trigger("mExerciseNew");
    EXPECT_EQ(sound->text(), noOutput);
    EXPECT_FALSE(listen->isEnabled());
    // The tooltip keeps saying why nothing is heard; without a voice, that is the reason.
    const std::string why(HaveSpeechSupport() ? std::string_view(NoSoundOutputText) : NoVoiceText);
    EXPECT_EQ(listen->toolTip(), QString::fromStdString(why));
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A drill whose voice could not be loaded says nothing of the sound, and the tooltip of the grey
// "Écouter" says why.
TEST_F(Listening, WithoutAVoiceEcouterSaysWhyItIsOffAndNothingIsSaidOfTheSound) {
    TRecordingPlayer* recorder = StartWithVoice(NoVoice());
    const auto [table, column] = BilanSoundColumn();
    ASSERT_NE(table, nullptr);
    auto* listen = Find<QPushButton>("btListen");
    for (int n = 0; n < 3; ++n) {
        const QString shown = AskAndReplyWrong();
        SCOPED_TRACE(shown.toStdString());
        EXPECT_FALSE(listen->isEnabled());
        EXPECT_EQ(listen->toolTip(), Q(NoVoiceText));
        EXPECT_EQ(Find<QLabel>("laSound")->text(), "");
        ASSERT_EQ(table->rowCount(), n + 1);
        EXPECT_EQ(table->item(n, column)->text(), "");
    }
    EXPECT_TRUE(recorder->Played().empty());
}

// The note of a masculine tells two senses apart on the screen; it is neither compared by ear
// nor spoken.
TEST_F(Listening, TheMasculineIsHeardWithoutItsNote) {
    Dir.Write("substantifs.txt",
              NounLine("ami (proche)", "-") + "\n" + NounLine("chanteur", "R") + "\n");
    TTableVoice voice({{"amie", "ami"}, {"chanteuse", "SA~t2z"}, {"chanteur", "SA~t9r"}});
    TRecordingPlayer* recorder = StartWithVoice(voice);
    const auto [table, column] = BilanSoundColumn();
    ASSERT_NE(table, nullptr);
    const std::map<QString, TExpectedPair> pairs = {
        {"un ami (proche)", {"un ami… une amie", SoundLineSame, SoundColumnSame}},
        {"un chanteur", {"un chanteur… une chanteuse", SoundLineHeard, SoundColumnHeard}},
    };
    for (int n = 0; n < 2; ++n) {
        const QString shown = AskAndReplyWrong();
        SCOPED_TRACE(shown.toStdString());
        const TExpectedPair& pair = pairs.at(shown);
        EXPECT_EQ(Find<QLabel>("laSound")->text(), Q(pair.SoundLine));
        ASSERT_EQ(table->rowCount(), n + 1);
        EXPECT_EQ(table->item(n, column)->text(), Q(pair.SoundColumn));
        QTest::mouseClick(Find<QPushButton>("btListen"), Qt::LeftButton);
        ASSERT_EQ(recorder->Played().size(), static_cast<std::size_t>(n) + 1);
        EXPECT_EQ(recorder->Played().back().Text, pair.Spoken);
    }
}

// A module of another interface, a damaged file or none at all: the drill goes on without speech,
// and "Écouter" says why.
struct TRefusedCase {
    const char* Name;
    std::function<std::filesystem::path(const TTempDir& dir)> File;
    std::string Why;
};

void PrintTo(const TRefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

class RefusedModule : public Listening, public ::testing::WithParamInterface<TRefusedCase> {
protected:
    ~RefusedModule() override { UseDrillSpeechModule(); }
};

TEST_P(RefusedModule, LeavesTheDrillRunningWithSpeechOff) {
    SKIP_WITHOUT_VOICE();
    const std::filesystem::path file = GetParam().File(Dir);
    UseSpeechModule(file);
    StartDrill();
    QTest::qWait(10);
    const QString why =
        QString::fromStdString("Module de parole " + file.string() + " " + GetParam().Why +
                               "\u00a0: «\u00a0Écouter\u00a0» reste sans voix.");
    auto* listen = Find<QPushButton>("btListen");
    EXPECT_EQ(Find<QLabel>("laSound")->text(), why);
    EXPECT_EQ(listen->toolTip(), why);
    AskAndReplyWrong();
    EXPECT_FALSE(listen->isEnabled());
    EXPECT_EQ(listen->toolTip(), why);
    Click("btQuestion");
    EXPECT_EQ(Find<QPushButton>("btQuestion")->text(), "Réponse");
    EXPECT_TRUE(fVarlenc->isVisible());
}

#ifdef WRONG_VERSION_MODULE
INSTANTIATE_TEST_SUITE_P(
    Modules, RefusedModule,
    ::testing::Values(
        TRefusedCase{"AnotherInterfaceVersion",
                     [](const TTempDir&) { return std::filesystem::path(WRONG_VERSION_MODULE); },
                     "refusé\u00a0: interface 2 au lieu de 1"},
        TRefusedCase{"GarbageFile",
                     [](const TTempDir& dir) {
                         return dir.Write("varlenc-speech.so", std::string(4096, '\x5A'));
                     },
                     "illisible\u00a0: ce n'est pas une bibliothèque (fichier endommagé\u00a0?)"},
        TRefusedCase{"MissingFile",
                     [](const TTempDir& dir) { return dir.Path() / "varlenc-speech.so"; },
                     "introuvable"}),
    [](const auto& info) { return std::string(info.param.Name); });
#else
// A build without speech has no module to refuse.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RefusedModule);
#endif

} // namespace
} // namespace varlenc::testing
