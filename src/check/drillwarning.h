#pragma once
// The warning the drill shows about its lists: what a check without the dictionary found that
// leaves nouns out of the exercise, or that the learner would meet as letters nobody can type.

#include "check/checkresult.h"

#include <string>

namespace varlenc {

// In French, for the drill's status area: how many nouns the drill leaves out of its draw (no
// feminine, a missing or unreadable irregular entry, a noun line not in UTF-8) and the first of
// them, how many lines hold bytes the author cannot have typed (another encoding, a byte-order
// mark) and where, and where to see the rest. Empty when there is none, and so for a check that
// failed, which holds no records (its error is told elsewhere).
// « Attention : 2 substantifs laissés de côté par l'exercice (héros, dieu) — Exercice > Vérifier
// les listes… »
std::string DrillWarning(const TCheckResult& result);

} // namespace varlenc
