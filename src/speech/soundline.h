#pragma once
// What the drill says of a pair's sound: the line under the window after each verdict and the
// Bilan's column. Nothing while the sound is unknown (no voice).

#include <optional>
#include <string_view>

namespace varlenc {

inline constexpr std::string_view SoundLineHeard = "À l'oral\u00a0: le féminin s'entend.";
inline constexpr std::string_view SoundLineSame =
    "À l'oral\u00a0: masculin et féminin se prononcent de même.";
inline constexpr std::string_view SoundLineNoFeminine =
    "À l'oral\u00a0: ce nom n'a pas de féminin.";
inline constexpr std::string_view SoundColumnHeard = "s'entend";
inline constexpr std::string_view SoundColumnSame = "de même";
inline constexpr std::string_view SoundColumnNoFeminine = "pas de féminin";
// The tooltip of "Écouter" when it stays off for want of a voice.
inline constexpr std::string_view NoVoiceText =
    "Pas de voix française (espeak-ng et espeak-ng-data)\u00a0: rien à écouter.";

// For the pair of the question's masculine and `spokenReply`, the accepted reply the line speaks
// of: a reply without the feminine article (un témoin) has no feminine to hear.
std::string_view SoundLine(std::optional<bool> heardSame, std::string_view spokenReply);
std::string_view SoundColumn(std::optional<bool> heardSame, std::string_view spokenReply);

} // namespace varlenc
