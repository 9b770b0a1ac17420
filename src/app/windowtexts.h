#pragma once
// The main window's own words: its dialogs' captions and texts, which the exercise never shows.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view EndCaption = "Substantifs français";
inline constexpr std::string_view EndText = "Fin de l'exercice.";
inline constexpr std::string_view QuestionsBoxCaption = "Substantifs français.";
inline constexpr std::string_view QuestionsBoxPrompt = "Nombre de questions";

} // namespace varlenc
