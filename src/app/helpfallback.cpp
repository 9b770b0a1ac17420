/*
 * Resolves the names of help and data files; one setting shared by both lookups decides whether
 * the installed folders are searched at all.
 */
#include "app/helpfallback.h"

#include "help/helpfiles.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>
#include <system_error>

namespace varlenc {

namespace {

// Unset is not the same as empty: an empty path still turns the installed folders on.
std::optional<std::filesystem::path> SourceDataDir;

std::filesystem::path ExecutableDir() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace

void UseInstalledHelp(const std::filesystem::path& sourceDataDir) {
    SourceDataDir = sourceDataDir;
}

void UseOnlyWorkingDirectoryHelp() {
    SourceDataDir.reset();
}

std::filesystem::path HelpFile(const char* name) {
    if (!SourceDataDir) {
        return name;
    }
    return FindHelpFile(name, InstalledDataDirs(ExecutableDir(), *SourceDataDir));
}

std::filesystem::path InstalledDataFile(const char* name) {
    if (!SourceDataDir) {
        return {};
    }
    // With an error code, a folder that cannot be examined counts as lacking the file instead of
    // throwing.
    std::error_code ignored;
    for (const std::filesystem::path& dir : InstalledDataDirs(ExecutableDir(), *SourceDataDir)) {
        if (std::filesystem::is_regular_file(dir / name, ignored)) {
            return dir / name;
        }
    }
    return {};
}

} // namespace varlenc
