#pragma once
// The drill's own texts: the question button's captions, the verdicts and the dialogs' words.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view CaptionStart = "Commencer";
inline constexpr std::string_view CaptionReply = "Réponse";
inline constexpr std::string_view CaptionQuestion = "Question";
inline constexpr std::string_view QuestionHeading = "Question:";
inline constexpr std::string_view VerdictCorrect = "Réponse correcte";
inline constexpr std::string_view VerdictWrong = "Faux! Réponse correcte: ";
inline constexpr std::string_view GapLinePrefix = "Écart : ";
inline constexpr std::string_view EndCaption = "Substantifs français";
inline constexpr std::string_view EndText = "Fin de l'exercice.";
inline constexpr std::string_view QuestionsBoxCaption = "Substantifs français.";
inline constexpr std::string_view QuestionsBoxPrompt = "Nombre de questions";

} // namespace varlenc
