/*
 * Lists the folders that may hold installed help and picks the first path at which a help file is
 * found, without opening it; a failed check counts as absence, so errors surface when the caller
 * reads the file.
 */
#include "help/helpfiles.h"

#include <system_error>

namespace varlenc {

std::vector<std::filesystem::path> InstalledDataDirs(const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDataDir) {
    // The ".." is resolved in the text alone, without following links: "/usr/bin" gives
    // "/usr/share/varlenc".
    std::vector<std::filesystem::path> dirs{
        (executableDir / ".." / "share" / "varlenc").lexically_normal()};
    if (!sourceDataDir.empty()) {
        dirs.push_back(sourceDataDir);
    }
    return dirs;
}

std::filesystem::path FindHelpFile(std::string_view name,
                                   const std::vector<std::filesystem::path>& fallbackDirs) {
    std::filesystem::path file(name);
    std::error_code error;
    // symlink_status: a dangling link is still the working directory's own file.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return file;
    }
    for (const std::filesystem::path& dir : fallbackDirs) {
        std::filesystem::path copy = dir / file;
        // Stricter than the check above: a folder or a dangling link is passed over here.
        if (std::filesystem::is_regular_file(copy, error)) {
            return copy;
        }
    }
    return file;
}

} // namespace varlenc
