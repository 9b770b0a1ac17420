#pragma once
// Where the programs find the data installed with them: the word lists, the help texts and the
// checker's accepted words. VARLENC_DATA_DIR is the source tree's data folder, for a run from
// the build tree and for the tests.

#include <filesystem>
#include <string_view>
#include <vector>

namespace varlenc {

// The data folders of a program whose executable lies in `executableDir`: the installed one
// (share/varlenc beside bin/ by default), then `sourceDataDir` when not empty.
std::vector<std::filesystem::path> InstalledDataDirs(const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDataDir);

// `name` in the first of those folders that holds it as a regular file; empty when none does.
std::filesystem::path FindInstalledDataFile(const std::filesystem::path& executableDir,
                                            const std::filesystem::path& sourceDataDir,
                                            std::string_view name);

} // namespace varlenc
