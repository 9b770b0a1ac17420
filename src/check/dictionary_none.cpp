// The checker built without Hunspell: no dictionary can be opened.
#include "check/dictionary.h"

namespace varlenc {

struct TDictionary::TImpl {};

bool HaveDictionarySupport() {
    return false;
}

TDictionary::TDictionary(const std::filesystem::path& base) {
    throw EDictionaryError("built without a dictionary, cannot open " + base.string(),
                           {TFindingKind::DictionaryUnreadable, base.string()});
}

TDictionary::~TDictionary() = default;

void TDictionary::Accept(const std::filesystem::path& /*file*/) {}

bool TDictionary::Knows(std::string_view /*word*/) {
    return true;
}

} // namespace varlenc
