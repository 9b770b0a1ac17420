// Loads the module beside the installed program and keeps it loaded for the whole run.
#include "speech/speechmodule.h"

#include "speech/silence.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QString>

#include <optional>
#include <vector>

namespace varlenc {

namespace {

std::string Refused(const std::filesystem::path& file, std::string_view why) {
    return "Module de parole " + file.string() + " " + std::string(why) +
           "\u00a0: «\u00a0Écouter\u00a0» reste sans voix.";
}

// A silent player that tells why the module was refused.
class TRefusedPlayer final : public TPlayer {
public:
    explicit TRefusedPlayer(std::string problem) : Problem_(std::move(problem)) {}
    void Play(TUtterance /*utterance*/) override {}
    std::string Problem() const override { return Problem_; }

private:
    std::string Problem_;
};

// The folders the drill looks in, in order: its own install, then a developer's build tree.
std::vector<std::filesystem::path> ModuleFiles() {
    const std::filesystem::path self =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    std::vector<std::filesystem::path> files{
        (self / VARLENC_SPEECH_MODULE_RELATIVE / "varlenc-speech.so").lexically_normal()};
#ifdef VARLENC_SPEECH_MODULE_BUILD_DIR
    files.emplace_back(std::filesystem::path(VARLENC_SPEECH_MODULE_BUILD_DIR) /
                       "varlenc-speech.so");
#endif
    return files;
}

TSpeechModule LoadDrillModule() {
    TSpeechModule module;
    for (const std::filesystem::path& file : ModuleFiles()) {
        module = LoadSpeechModule(file);
        if (module.Voice != nullptr) {
            break;
        }
        // A developer's build looks further only for a module that is not installed; one that
        // is there and refused says why.
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            break;
        }
    }
    return module;
}

// Every module taken, never unloaded: the voice and the players it made live in it, and a test
// may take several in one run. The list itself is never destroyed either, so that the modules
// stay reachable until the process ends.
std::vector<QLibrary*>& Kept() {
    static auto* kept = new std::vector<QLibrary*>;
    return *kept;
}

std::optional<TSpeechModule>& Current() {
    static std::optional<TSpeechModule> module;
    return module;
}

const TSpeechModule& Module() {
    std::optional<TSpeechModule>& module = Current();
    if (!module) {
        module = LoadDrillModule();
    }
    return *module;
}

} // namespace

TSpeechModule LoadSpeechModule(const std::filesystem::path& file) {
    TSpeechModule module;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        module.Problem = Refused(file, "introuvable");
        return module;
    }
    auto* library = new QLibrary(QFile::decodeName(file.c_str()));
    const auto refuse = [&](std::string_view why) {
        library->unload();
        delete library;
        module.Problem = Refused(file, why);
        return module;
    };
    if (!library->load()) {
        return refuse("illisible\u00a0: ce n'est pas une bibliothèque (fichier endommagé\u00a0?)");
    }
    // A data symbol: reading it runs nothing of the module.
    const auto* version = reinterpret_cast<const int*>(library->resolve(ModuleVersionName));
    if (version == nullptr) {
        return refuse("refusé\u00a0: il ne donne pas la version de son interface");
    }
    if (*version != ModuleInterfaceVersion) {
        return refuse("refusé\u00a0: interface " + std::to_string(*version) + " au lieu de " +
                      std::to_string(ModuleInterfaceVersion));
    }
    const auto voice = reinterpret_cast<TModuleVoice>(library->resolve(ModuleVoiceName));
    const auto player = reinterpret_cast<TModulePlayer>(library->resolve(ModulePlayerName));
    if (voice == nullptr || player == nullptr) {
        return refuse("refusé\u00a0: il lui manque un point d'entrée");
    }
    Kept().push_back(library);
    module.Voice = voice();
    module.MakePlayer = player;
    return module;
}

TVoice& ModuleVoice() {
    const TSpeechModule& module = Module();
    return module.Voice != nullptr ? *module.Voice : NoVoice();
}

std::unique_ptr<TPlayer> MakeModulePlayer() {
    const TSpeechModule& module = Module();
    if (module.MakePlayer == nullptr) {
        return std::make_unique<TRefusedPlayer>(module.Problem);
    }
    return std::unique_ptr<TPlayer>(module.MakePlayer());
}

std::string ModuleProblem() {
    return Module().Problem;
}

void UseSpeechModule(const std::filesystem::path& file) {
    Current() = LoadSpeechModule(file);
}

void UseDrillSpeechModule() {
    Current().reset();
}

} // namespace varlenc
