#pragma once
// The accented letters and ligatures of French with their capitals, for comparing a typed reply
// with an accepted one letter case aside, accents aside, or once an accent typed as a separate
// combining mark is composed with its letter. No other script is known here.

#include <string>
#include <string_view>

namespace varlenc {

// ASCII capitals and the French accented capitals and ligatures made small; all else unchanged.
// Each character keeps its byte length.
std::string LowerFrench(std::string_view text);

// Every French accented letter replaced by its letter without accent ("é" → "e", "Ç" → "C");
// the ligatures æ and œ stay.
std::string StripFrenchAccents(std::string_view text);

// A letter followed by a combining accent (grave, acute, circumflex, diaeresis, cedilla) becomes
// the French precomposed letter when there is one ("e" + U+0301 → "é"); any other pair stays.
std::string ComposeFrench(std::string_view text);

// The first letter of `text` that ComposeFrench would compose, precomposed; empty when none.
std::string_view FirstComposedLetter(std::string_view text);

} // namespace varlenc
