/*
 * Turns a three-way answer into fixed text: unknown gives an empty view.
 */
#include "speech/soundline.h"

namespace varlenc {

std::string_view SoundLine(std::optional<bool> heardSame) {
    // Tests presence, not value: a held false goes on.
    if (!heardSame) {
        return {};
    }
    return *heardSame ? SoundLineSame : SoundLineHeard;
}

std::string_view SoundColumn(std::optional<bool> heardSame) {
    if (!heardSame) {
        return {};
    }
    return *heardSame ? SoundColumnSame : SoundColumnHeard;
}

} // namespace varlenc
