#pragma once
// The rules that form a feminine, as the code letters and the suffix cascade name them; what they
// mean and how they are worded is in rule.h, how the cascade forms them in suffixrules.h.

#include <cstddef>
#include <cstdint>

namespace varlenc {

// One byte, so that a table of one rule per noun stays small for a long list.
enum class TRule : std::uint8_t {
    Irregular,      // I, i: the irregular list
    Compound,       // an irregular noun of several words whose feminine is formed word by word
    NoFeminine,     // N, n: "un X"
    SameForm,       // C, c, m: "une X"
    SameFormOrE,    // M: "une X" or "une Xe"
    SameFormOrEure, // M, a noun in -eur: "une X" or "une X" + "e" (une professeure)
    Woman,          // P, p: "un X" or "une femme X"
    PlusE,          // -, other letters: "+e"
    AlreadyE,       // -, other letters, a noun already in -e: only the article changes
    FVe,            // the suffix cascade, row by row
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

inline constexpr std::size_t RuleCount = static_cast<std::size_t>(TRule::None) + 1;

} // namespace varlenc
