// Looks for the module beside the installed program (../lib/varlenc/modules), then in the build
// tree, and keeps it loaded for the whole run.
#include "speech/speechmodule.h"

#include "speech/silence.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace varlenc {
namespace {

struct TModule {
    // Never unloaded: the voice and the players it makes live in it.
    QLibrary* Library = nullptr;
    TVoice* Voice = &NoVoice();
    TModulePlayer MakePlayer = nullptr;
};

TModule Load() {
    TModule module;
    const QStringList dirs = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/" VARLENC_SPEECH_MODULE_RELATIVE),
        QStringLiteral(VARLENC_SPEECH_MODULE_BUILD_DIR),
    };
    for (const QString& dir : dirs) {
        auto* library = new QLibrary(dir + QStringLiteral("/varlenc-speech"));
        const auto voice = reinterpret_cast<TModuleVoice>(library->resolve(ModuleVoiceName));
        const auto player = reinterpret_cast<TModulePlayer>(library->resolve(ModulePlayerName));
        if (voice != nullptr && player != nullptr) {
            module.Library = library;
            module.Voice = voice();
            module.MakePlayer = player;
            return module;
        }
        delete library;
    }
    return module;
}

const TModule& Module() {
    static const TModule module = Load();
    return module;
}

} // namespace

TVoice& ModuleVoice() {
    return *Module().Voice;
}

std::unique_ptr<TPlayer> MakeModulePlayer() {
    const TModule& module = Module();
    return module.MakePlayer != nullptr ? std::unique_ptr<TPlayer>(module.MakePlayer())
                                        : MakeSilentPlayer();
}

} // namespace varlenc
