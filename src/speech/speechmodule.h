#pragma once
// The drill's voice and sound player live in a module of their own (varlenc-speech.so), loaded on
// first use once the window is shown: the program starts without espeak-ng and Qt Multimedia and
// the two dozen libraries they bring. Without the module (a build without speech, the file
// missing, or one that is not this program's) the voice is never available, the player plays
// nothing, and its problem says why.

#include "speech/player.h"
#include "speech/voice.h"

#include <filesystem>
#include <memory>
#include <string>

namespace varlenc {

// The module's entry points, with C names so that they can be looked up, and the version of the
// interface they make up: an integer the drill reads, before it calls anything, to refuse a
// module built for another interface.
extern "C" {
using TModuleVoice = TVoice* (*)();
using TModulePlayer = TPlayer* (*)();
}
inline constexpr const char* ModuleVoiceName = "VarlencSpeechVoice";
inline constexpr const char* ModulePlayerName = "VarlencSpeechPlayer";
inline constexpr const char* ModuleVersionName = "VarlencSpeechInterfaceVersion";
// Raised whenever TVoice, TPlayer, what they take or give, or the entry points change.
inline constexpr int ModuleInterfaceVersion = 1;

struct TSpeechModule {
    TVoice* Voice = nullptr;            // null when refused
    TModulePlayer MakePlayer = nullptr; // likewise
    std::string Problem; // why it was refused, in French, for the tooltip of "Écouter"
};

// Loads the module `file` and checks it: refused when the file is missing, is no library, has no
// version, another version, or lacks an entry point. Nothing of it is called before its version
// is read. A module taken is never unloaded: the voice and the players it makes live in it.
TSpeechModule LoadSpeechModule(const std::filesystem::path& file);

// The drill's module: beside the installed program (../lib/varlenc/modules/ from the
// executable's folder), and nowhere else but in a developer's build, which also looks in its
// build tree. Loaded on the first call of any of these (make them after the QApplication, on the
// GUI thread). The player is the default sound output, which says when there is none; when the
// module was refused it plays nothing and its problem is the module's.
TVoice& ModuleVoice();
std::unique_ptr<TPlayer> MakeModulePlayer();
// Why the drill's module was refused; empty when it is in use, or the build has none.
std::string ModuleProblem();

// Makes `file` the drill's module from now on, for speech made after the call: for tests, which
// try modules that must be refused, and which may run in one process.
void UseSpeechModule(const std::filesystem::path& file);
// Back to the drill's own module, looked for again at the next use.
void UseDrillSpeechModule();

} // namespace varlenc
