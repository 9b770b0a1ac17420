#pragma once
// The check of one noun on its own: its replies as the drill derives them, and what is wrong with
// them (no feminine, a missing irregular entry, letters no keyboard types, unknown words).

#include "feminine/irregularlookup.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

class TDictionary;

// What is wrong with one noun, in the order of its problem column.
struct TNounProblems {
    std::string_view Derivation;       // "missing irregular", "no feminine"
    std::string Untypable;             // a decomposed letter or an overlong form
    bool UntypableInMasculine = false; // else it came with the irregular entry's feminine
    std::vector<std::string> Unknown;  // each word the dictionary lacks, once

    bool Empty() const { return Derivation.empty() && Untypable.empty() && Unknown.empty(); }
    void Clear();
};

struct TNounCheck {
    std::string Answer1;
    std::string Answer2;
    const TIrregular* Entry = nullptr; // the irregular entry the replies came from
    TNounProblems Problems;
};

// Derives the noun's replies and finds what is wrong with them; `dictionary` spells them unless
// it is null. `check` is reused from noun to noun, so that a long list allocates little.
void CheckNoun(const TNoun& noun, const TIrregularLookup& lookup, TDictionary* dictionary,
               TNounCheck& check);

// Appends "unknown word: X, Y".
void AppendUnknown(std::string& out, const std::vector<std::string>& words);

// Appends the problem column: each problem, "; " between them.
void AppendProblems(std::string& out, const TNounProblems& problems);

} // namespace varlenc
