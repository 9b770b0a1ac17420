#include "check/opendictionary.h"

#include <string>
#include <system_error>

namespace varlenc {

std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dir,
                                            const TCheckOptions& options) {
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
                               "without spelling with --no-dictionary");
    }
    std::filesystem::path accept = options.Accept;
    if (accept.empty()) {
        std::error_code ignored;
        if (std::filesystem::exists(dir / AcceptFileName, ignored)) {
            accept = dir / AcceptFileName;
        }
    }
    if (!accept.empty()) {
        try {
            dictionary->Accept(accept);
        } catch (const EDictionaryError& error) {
            throw EDictionaryError(std::string("varlenc-check: ") + error.what() +
                                   " (the words to accept)");
        }
    }
    return dictionary;
}

} // namespace varlenc
