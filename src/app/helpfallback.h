#pragma once
// The help texts the drill brings along, for a working directory that holds only word lists.

#include <filesystem>

namespace varlenc {

// From here on, a help file missing from the working directory is taken from the installed data
// folder beside the executable, else from `sourceDataDir` (empty for none). Until then only the
// working directory counts; main() turns it on, so the window tests choose for themselves.
void UseInstalledHelp(const std::filesystem::path& sourceDataDir);
void UseOnlyWorkingDirectoryHelp();

// The file that a help item loads.
std::filesystem::path HelpFile(const char* name);

// The copy of `name` installed with the drill (or the source tree's, from the build), whatever
// the working directory holds; empty when there is none, or while only the working directory
// counts.
std::filesystem::path InstalledDataFile(const char* name);

} // namespace varlenc
