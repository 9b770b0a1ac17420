#pragma once
// What formed the accepted replies of a noun, and its French wording for teachers and learners.

#include "wordlists/nounlist.h"

#include <string_view>

namespace varlenc {

enum class TRule {
    Irregular,   // I, i: the irregular list
    NoFeminine,  // N, n: "un X"
    SameForm,    // C, c, m: "une X"
    SameFormOrE, // M: "une X" or "une Xe"
    Woman,       // P, p: "un X" or "une femme X"
    PlusE,       // -, other letters: "+e"
    AlreadyE,    // -, other letters, a noun already in -e: only the article changes
    FVe,         // the suffix cascade, row by row
    PVe,
    ElElle,
    XSe,
    ErEre,
    EauElle,
    TeurTrice,
    TeurTriceOrTeuse, // r, l: inventeur, reporteur
    TeurTeuse,
    DeurDrice,
    EurEresse,
    EurEure,
    EurEuse,
    TTe,
    TTte,
    InIne,
    NNe,
    NNne,
    EEsse,
    EAccentEsse,
    ENone,
    EAccentNone,
    None,
};

// The rule that GetFeminine follows for this noun, decided from its code letter and Masculine
// alone (an irregular noun is Irregular whether or not the list holds its entry).
TRule GetRule(const TNoun& noun);
// The same, given the noun's bare noun (BareNoun of its Masculine), so as to cut it once.
TRule GetRule(const TNoun& noun, std::string_view bareNoun);

// Short French wording, the same in the checker's report and in the drill.
std::string_view RuleText(TRule rule);

} // namespace varlenc
