/*
 * Picks the path a help text is read from by probing the disk, opening no file itself.
 */
#include "help/helpfiles.h"

#include <system_error>

namespace varlenc {

std::filesystem::path FindHelpFile(const std::filesystem::path& listFolder, std::string_view name,
                                   const std::vector<std::filesystem::path>& fallbackDirs) {
    std::filesystem::path file = listFolder / name;
    std::error_code error;
    // symlink_status: a dangling link is still the list folder's own file.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
        return file;
    }
    for (const std::filesystem::path& dir : fallbackDirs) {
        std::filesystem::path copy = dir / name;
        // Links are followed here, so a dangling one is passed over, as is a directory; a failed
        // query counts as no copy.
        if (std::filesystem::is_regular_file(copy, error)) {
            return copy;
        }
    }
    return file;
}

} // namespace varlenc
