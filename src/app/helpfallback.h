#pragma once
// The help texts the drill brings along, for a list folder that holds only word lists.

#include <filesystem>

namespace varlenc {

// From here on, a help file missing from the list folder is taken from the installed data
// folder beside the executable, else from `sourceDataDir` (empty for none). Until then only the
// list folder counts; main() turns it on, so the window tests choose for themselves.
void UseInstalledHelp(const std::filesystem::path& sourceDataDir);
void UseOnlyListFolderHelp();

// The file that a help item loads, for the lists of `listFolder`.
std::filesystem::path HelpFile(const std::filesystem::path& listFolder, const char* name);

// The copy of `name` installed with the drill (or the source tree's, from the build), whatever
// the list folder holds; empty when there is none, or while only the list folder counts.
std::filesystem::path InstalledDataFile(const char* name);

} // namespace varlenc
