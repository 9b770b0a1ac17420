/*
 * Picks between two ways of finding help and data files by whether one file-wide optional path is
 * set, so the setters must run before the lookups they should affect.
 */
#include "app/helpfallback.h"

#include "app/qtext.h"
#include "help/helpfiles.h"
#include "wordlists/installeddata.h"

#include <QCoreApplication>

#include <optional>

namespace varlenc {

namespace {

// Unset and empty differ: an empty path still turns the installed lookup on.
std::optional<std::filesystem::path> SourceDataDir;

// Qt knows this path only once the application object exists, so it is asked for at each lookup.
std::filesystem::path ExecutableDir() {
    return PathOf(QCoreApplication::applicationDirPath());
}

} // namespace

void UseInstalledHelp(const std::filesystem::path& sourceDataDir) {
    SourceDataDir = sourceDataDir;
}

void UseOnlyListFolderHelp() {
    SourceDataDir.reset();
}

std::filesystem::path HelpFile(const std::filesystem::path& listFolder, const char* name) {
    if (!SourceDataDir) {
        // Joined without checking that the file exists.
        return listFolder / name;
    }
    return FindHelpFile(listFolder, name, InstalledDataDirs(ExecutableDir(), *SourceDataDir));
}

std::filesystem::path InstalledDataFile(const char* name) {
    if (!SourceDataDir) {
        return {};
    }
    return FindInstalledDataFile(ExecutableDir(), *SourceDataDir, name);
}

} // namespace varlenc
