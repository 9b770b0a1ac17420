#include "feminine/barenoun.h"

namespace varlenc {

std::string_view BareNoun(std::string_view masculine) {
    // " (" is ASCII, so its first byte match is also its first character match.
    return masculine.substr(0, masculine.find(" ("));
}

} // namespace varlenc
