/*
 * Builds the data folders in order of preference and returns the first regular file found along
 * them, so an installed copy wins over the source tree's.
 */
#include "wordlists/installeddata.h"

#include <system_error>

namespace varlenc {

std::vector<std::filesystem::path> InstalledDataDirs(const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDataDir) {
    // Normalised as text alone: the disk is not consulted, so the folder need not exist and links
    // stay unresolved.
    std::vector<std::filesystem::path> dirs{
        (executableDir / VARLENC_DATA_FROM_BIN_DIR).lexically_normal()};
    if (!sourceDataDir.empty()) {
        dirs.push_back(sourceDataDir);
    }
    return dirs;
}

std::filesystem::path FindInstalledDataFile(const std::filesystem::path& executableDir,
                                            const std::filesystem::path& sourceDataDir,
                                            std::string_view name) {
    std::error_code ignored;
    for (const std::filesystem::path& dir : InstalledDataDirs(executableDir, sourceDataDir)) {
        std::filesystem::path file = dir / name;
        // With an error_code this does not throw: a missing or unreachable folder counts as no
        // match and the search goes on.
        if (std::filesystem::is_regular_file(file, ignored)) {
            return file;
        }
    }
    return {};
}

} // namespace varlenc
