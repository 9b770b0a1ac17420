#pragma once
// The code letters of the noun list, one row a letter: what the derivation, the list checker,
// the diagnosis of a reply and the practice by rule read off a noun's letter.

#include "wordlists/nounlist.h"

#include <cstdint>
#include <span>

namespace varlenc {

// How a letter forms the accepted replies.
enum class TCodeKind : std::uint8_t {
    Regular,     // "+e", or only the article changes for a noun already in -e
    Irregular,   // the irregular list
    NoFeminine,  // "un X"
    SameForm,    // "une X"
    SameFormOrE, // "une X", and "une Xe" too unless the noun ends in -e
    Woman,       // "un X" or "une femme X"
    Suffix,      // the suffix cascade
};

struct TCodeLetter {
    char Letter;
    TCodeKind Kind;
    // A suffix letter whose two nouns inventeur and reporteur also take -teuse beside -trice.
    bool TeuseAlternative = false;
};

// Every letter, in the order in which the diagnosis tries their derivations: the regular rule
// first, so that a reply both "+e" and another letter give is named "+e".
std::span<const TCodeLetter> CodeLetters();

// The row of a letter. A letter that no row names is derived like RegularCode, but only
// RegularCode counts as regular (nounlist.h), so the row returned for it has Letter '\0'.
const TCodeLetter& CodeLetterOf(char code);

// True for the suffix-rule letters R, L, r and l.
bool IsSuffixCode(char code);
// True for the irregular letters I and i.
bool IsIrregularCode(char code);

} // namespace varlenc
