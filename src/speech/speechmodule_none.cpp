// A build without speech has no module to load.
#include "speech/speechmodule.h"

#include "speech/silence.h"

namespace varlenc {

TSpeechModule LoadSpeechModule(const std::filesystem::path& /*file*/) {
    return {nullptr, nullptr, "Ce programme est construit sans parole\u00a0: rien à écouter."};
}

TVoice& ModuleVoice() {
    return NoVoice();
}

std::unique_ptr<TPlayer> MakeModulePlayer() {
    return MakeSilentPlayer();
}

std::string ModuleProblem() {
    return {};
}

void UseSpeechModule(const std::filesystem::path& /*file*/) {}

void UseDrillSpeechModule() {}

} // namespace varlenc
