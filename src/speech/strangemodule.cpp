// A module with the speech module's entry points that the drill must refuse before calling
// them: built with STRANGE_MODULE_VERSION it gives that version, without it none.
#include "speech/speechmodule.h"

#include <cstdlib>

extern "C" {

#ifdef STRANGE_MODULE_VERSION
__attribute__((visibility("default"))) extern const int VarlencSpeechInterfaceVersion =
    STRANGE_MODULE_VERSION;
#endif

__attribute__((visibility("default"))) varlenc::TVoice* VarlencSpeechVoice() {
    std::abort();
}

__attribute__((visibility("default"))) varlenc::TPlayer* VarlencSpeechPlayer() {
    std::abort();
}

} // extern "C"
