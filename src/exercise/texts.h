#pragma once
// The drill's own texts that the exercise shows: the question button's captions, the question
// heading, the verdicts and the Écart line's start.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view CaptionStart = "Commencer";
inline constexpr std::string_view CaptionReply = "Réponse";
inline constexpr std::string_view CaptionQuestion = "Question";
inline constexpr std::string_view QuestionHeading = "Question:";
inline constexpr std::string_view VerdictCorrect = "Réponse correcte";
inline constexpr std::string_view VerdictWrong = "Faux! Réponse correcte: ";
inline constexpr std::string_view GapLinePrefix = "Écart\u00a0: ";

} // namespace varlenc
