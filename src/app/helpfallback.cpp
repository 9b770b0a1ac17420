#include "app/helpfallback.h"

#include "help/helpfiles.h"

#include <QCoreApplication>
#include <QFile>

#include <optional>

namespace varlenc {

namespace {

std::optional<std::filesystem::path> SourceDataDir;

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
    const std::filesystem::path executableDir =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return FindHelpFile(name, InstalledDataDirs(executableDir, *SourceDataDir));
}

} // namespace varlenc
