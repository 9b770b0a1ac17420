#pragma once
// The dictionary and the accepted words a check spells with, as its options name them.

#include "check/checkresult.h"
#include "check/dictionary.h"

#include <filesystem>
#include <memory>

namespace varlenc {

// Opens the dictionary and the accepted words the options name; nullptr when no spelling is
// checked. Throws EDictionaryError with the message for the teacher.
std::unique_ptr<TDictionary> OpenDictionary(const std::filesystem::path& dir,
                                            const TCheckOptions& options);

// The accepted words installed with the programs: mots-acceptes.txt in the first of
// InstalledDataDirs that holds it; empty when none does.
std::filesystem::path FindBundledAcceptFile(const std::filesystem::path& executableDir,
                                            const std::filesystem::path& sourceDataDir);

} // namespace varlenc
