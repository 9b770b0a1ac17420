/*
 * Chooses the fixed wording for a pair's sound, with the same tests in the same order for the line
 * and for the column.
 */
#include "speech/soundline.h"

#include "feminine/barenoun.h"

namespace varlenc {

namespace {

bool HasFeminine(std::string_view spokenReply) {
    return spokenReply.starts_with(ArticleFeminine);
}

} // namespace

std::string_view SoundLine(std::optional<bool> heardSame, std::string_view spokenReply) {
    if (!heardSame) {
        return {};
    }
    // Comes before the value of heardSame is used: true with "un témoin" must give the no-feminine
    // wording, not "same".
    if (!HasFeminine(spokenReply)) {
        return SoundLineNoFeminine;
    }
    return *heardSame ? SoundLineSame : SoundLineHeard;
}

std::string_view SoundColumn(std::optional<bool> heardSame, std::string_view spokenReply) {
    if (!heardSame) {
        return {};
    }
    if (!HasFeminine(spokenReply)) {
        return SoundColumnNoFeminine;
    }
    return *heardSame ? SoundColumnSame : SoundColumnHeard;
}

} // namespace varlenc
