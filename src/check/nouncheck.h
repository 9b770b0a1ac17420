#pragma once
// The check of one noun on its own: its replies as the drill derives them, and what is wrong with
// them (no feminine, a missing or unreadable irregular entry, letters no keyboard types, unknown
// words).

#include "check/finding.h"
#include "feminine/irregularlookup.h"
#include "feminine/ruleid.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

class TDictionary;

// What is wrong with one noun, in the order of its problem column.
struct TNounProblems {
    std::optional<TFindingKind> Derivation; // MissingIrregular, UnreadableIrregular, NoFeminine
    std::optional<TFinding> Untypable;      // DecomposedLetter or OverlongForm
    bool UntypableInMasculine = false;      // else it came with the irregular entry's feminine
    std::vector<std::string> Unknown;       // each word the dictionary lacks, once

    bool Empty() const { return !Derivation && !Untypable && Unknown.empty(); }
    void Clear();
    // The problems as findings, in the column's order.
    std::vector<TFinding> Findings() const;
};

struct TNounCheck {
    std::string Answer1;
    std::string Answer2;
    TRule Rule = TRule::PlusE;         // the rule that formed them
    const TIrregular* Entry = nullptr; // the irregular entry the replies came from
    // Else the entry of `unreadable` that the noun would have taken had the list been UTF-8.
    const TIrregular* UnreadableEntry = nullptr;
    TNounProblems Problems;
};

// The entries of an irregular list in another encoding, read as Latin-1, by masculine.
struct TUnreadableEntries {
    TIrregulars Entries;
    std::vector<std::size_t> Positions; // each entry's position in the list as read
};

// Derives the noun's replies and finds what is wrong with them. `unreadable` are the irregular
// entries that no UTF-8 noun can match; `dictionary` spells the replies unless it is null.
// `check` is reused from noun to noun, so that a long list allocates little.
void CheckNoun(const TNoun& noun, const TIrregularLookup& lookup,
               const TIrregularLookup& unreadable, TDictionary* dictionary, TNounCheck& check);

// The entries of `irregulars` whose masculine is no UTF-8, recoded from Latin-1.
TUnreadableEntries UnreadableEntries(const TIrregulars& irregulars);

// Appends the words as an UnknownWords finding words them.
void AppendUnknown(std::string& out, const std::vector<std::string>& words, TLanguage language);

// Appends the problem column: each problem, "; " between them (" ; " in French).
void AppendProblems(std::string& out, const TNounProblems& problems, TLanguage language);

} // namespace varlenc
