// A build without speech has no module to load.
#include "speech/speechmodule.h"

#include "speech/silence.h"

namespace varlenc {

TVoice& ModuleVoice() {
    return NoVoice();
}

std::unique_ptr<TPlayer> MakeModulePlayer() {
    return MakeSilentPlayer();
}

} // namespace varlenc
