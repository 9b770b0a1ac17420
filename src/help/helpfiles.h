#pragma once
// Where a help text is read from: the working directory first, then the copies installed with
// the drill, so that a folder holding only word lists still has its help.

#include <filesystem>
#include <string_view>
#include <vector>

namespace varlenc {

// The data folders of a drill whose executable lies in `executableDir`: ../share/varlenc once
// installed, then `sourceDataDir` (the source tree's data folder, for a run from the build; none
// when empty).
std::vector<std::filesystem::path> InstalledDataDirs(const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDataDir);

// `name` itself when the working directory has it, readable or not; else its copy in the first
// of `fallbackDirs` that holds one; else `name`, whose failed read then names the file.
std::filesystem::path FindHelpFile(std::string_view name,
                                   const std::vector<std::filesystem::path>& fallbackDirs);

} // namespace varlenc
