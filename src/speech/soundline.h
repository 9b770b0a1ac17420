#pragma once
// What the drill says of a pair's sound: the line under the window after each verdict and the
// Bilan's column. Nothing while the sound is unknown (no voice).

#include <optional>
#include <string_view>

namespace varlenc {

inline constexpr std::string_view SoundLineHeard = "À l'oral : le féminin s'entend.";
inline constexpr std::string_view SoundLineSame =
    "À l'oral : masculin et féminin se prononcent de même.";
inline constexpr std::string_view SoundColumnHeard = "s'entend";
inline constexpr std::string_view SoundColumnSame = "de même";
// The tooltip of "Écouter" when it stays off for want of a voice.
inline constexpr std::string_view NoVoiceText =
    "Pas de voix française (espeak-ng et espeak-ng-data) : rien à écouter.";

std::string_view SoundLine(std::optional<bool> heardSame);
std::string_view SoundColumn(std::optional<bool> heardSame);

} // namespace varlenc
