#pragma once
// The warning the drill shows about its lists: what a check without the dictionary found that
// leaves nouns out of the exercise, or that the learner would meet as letters nobody can type.

#include "check/checkresult.h"

#include <filesystem>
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

// The same warning for the lists of `folder`, found without the check: one walk over each file
// that counts the nouns left out and the lines in another encoding, and keeps the first few
// names and nothing else, so that a long list costs the drill little time and memory. Empty too
// when a list cannot be read.
std::string DrillWarning(const std::filesystem::path& folder);

} // namespace varlenc
