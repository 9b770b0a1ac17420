/*
 * Builds a check's dictionary in two steps: it opens the base dictionary, then adds the files of
 * accepted words to it. A failure in either step is thrown again as an EDictionaryError with a
 * longer message and the same finding, so a caller gets a complete dictionary, a nullptr or an
 * exception.
 */
#include "check/opendictionary.h"

#include "wordlists/installeddata.h"

#include <string>
#include <system_error>

namespace varlenc {

std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dir,
                                            const TCheckOptions& options) {
    // A nullptr means that no spelling takes place; a dictionary that cannot be opened throws
    // instead.
    if (!options.Spell || !HaveDictionarySupport()) {
        return nullptr;
    }
    const std::filesystem::path base =
        options.Dictionary.empty() ? std::filesystem::path(DefaultDictionary) : options.Dictionary;
    std::unique_ptr<TDictionary> dictionary;
    try {
        dictionary = std::make_unique<TDictionary>(base);
    } catch (const EDictionaryError& error) {
        throw EDictionaryError(std::string("varlenc-check: ") + error.what() +
                                   ": install the Debian package " + DictionaryPackage +
                                   ", name another dictionary with --dictionary PATH, or check "
                                   "without spelling with --no-dictionary",
                               error.Finding());
    }
    // The installed words always apply; the folder's own file, or the one named, adds to them.
    std::filesystem::path accept = options.Accept;
    // A file named in the options replaces the folder's own and goes to Accept without a test that
    // it exists. The error code keeps a folder that cannot be looked into from throwing: it counts
    // as having no file.
    if (accept.empty()) {
        std::error_code ignored;
        if (std::filesystem::exists(dir / AcceptFileName, ignored)) {
            accept = dir / AcceptFileName;
        }
    }
    const std::filesystem::path* const files[] = {&options.BundledAccept, &accept};
    for (const std::filesystem::path* file : files) {
        // An empty path means there is no such file.
        if (file->empty()) {
            continue;
        }
        try {
            dictionary->Accept(*file);
        } catch (const EDictionaryError& error) {
            throw EDictionaryError(std::string("varlenc-check: ") + error.what() +
                                       " (the words to accept)",
                                   error.Finding());
        }
    }
    return dictionary;
}

std::filesystem::path FindBundledAcceptFile(const std::filesystem::path& executableDir,
                                            const std::filesystem::path& sourceDataDir) {
    return FindInstalledDataFile(executableDir, sourceDataDir, AcceptFileName);
}

} // namespace varlenc
