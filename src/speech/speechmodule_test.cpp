#include "speech/speechmodule.h"

#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace varlenc {
namespace {

using testing::TTempDir;

struct TModuleCase {
    const char* Name;
    // The module's file, made in `dir` where the case needs one.
    std::function<std::filesystem::path(const TTempDir& dir)> File;
    std::string Why; // what the refusal says after the file's name; empty: taken
};

void PrintTo(const TModuleCase& c, std::ostream* os) {
    *os << c.Name;
}

class SpeechModuleTest : public ::testing::TestWithParam<TModuleCase> {};

// Each refused module leaves no voice and no player to call, and says why, naming the file.
TEST_P(SpeechModuleTest, TakesOnlyAModuleOfItsOwnInterface) {
    const TModuleCase& c = GetParam();
    const TTempDir dir;
    const std::filesystem::path file = c.File(dir);
    const TSpeechModule module = LoadSpeechModule(file);
    if (c.Why.empty()) {
        EXPECT_NE(module.Voice, nullptr);
        EXPECT_NE(module.MakePlayer, nullptr);
        EXPECT_EQ(module.Problem, "");
        return;
    }
    EXPECT_EQ(module.Voice, nullptr);
    EXPECT_EQ(module.MakePlayer, nullptr);
    EXPECT_EQ(module.Problem, "Module de parole " + file.string() + " " + c.Why +
                                  "\u00a0: «\u00a0Écouter\u00a0» reste sans voix.");
}

INSTANTIATE_TEST_SUITE_P(
    Modules, SpeechModuleTest,
    ::testing::Values(
        TModuleCase{"TheBuiltModule", [](const TTempDir&) { return SPEECH_MODULE; }, ""},
        // Their entry points end the process if called: the version is read first.
        TModuleCase{"AnotherInterfaceVersion", [](const TTempDir&) { return WRONG_VERSION_MODULE; },
                    "refusé\u00a0: interface 2 au lieu de 1"},
        TModuleCase{"NoVersion", [](const TTempDir&) { return NO_VERSION_MODULE; },
                    "refusé\u00a0: il ne donne pas la version de son interface"},
        TModuleCase{"GarbageFile",
                    [](const TTempDir& dir) {
                        return dir.Write("varlenc-speech.so", "\x7F"
                                                              "ELF, ou presque\n");
                    },
                    "illisible\u00a0: ce n'est pas une bibliothèque (fichier endommagé\u00a0?)"},
        TModuleCase{"EmptyFile",
                    [](const TTempDir& dir) { return dir.Write("varlenc-speech.so", ""); },
                    "illisible\u00a0: ce n'est pas une bibliothèque (fichier endommagé\u00a0?)"},
        TModuleCase{"MissingFile", [](const TTempDir& dir) { return dir.Path() / "absent.so"; },
                    "introuvable"},
        TModuleCase{"AFolder",
                    [](const TTempDir& dir) {
                        std::filesystem::create_directory(dir.Path() / "varlenc-speech.so");
                        return dir.Path() / "varlenc-speech.so";
                    },
                    "introuvable"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The module chosen for the drill's speech: a refused one leaves a silent player that says why.
TEST(SpeechModuleTest, ARefusedModuleLeavesASilentPlayerThatSaysWhy) {
    UseSpeechModule(WRONG_VERSION_MODULE);
    EXPECT_FALSE(ModuleVoice().Available());
    const std::unique_ptr<TPlayer> player = MakeModulePlayer();
    EXPECT_EQ(player->Problem(),
              "Module de parole " + std::string(WRONG_VERSION_MODULE) +
                  " refusé\u00a0: interface 2 au lieu de 1\u00a0: «\u00a0Écouter\u00a0» reste "
                  "sans voix.");
    player->Play({"une amie", {}});
    UseDrillSpeechModule();
}

} // namespace
} // namespace varlenc
