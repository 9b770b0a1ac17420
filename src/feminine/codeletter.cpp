/*
 * Looks up a code letter in one constant table by linear, case-sensitive search; unlisted letters
 * fall back to a shared regular row.
 */
#include "feminine/codeletter.h"

#include <algorithm>
#include <array>

namespace varlenc {

namespace {

using enum TCodeKind;

// Case can change the derivation: 'M' may also accept an added -e, 'm' never does.
constexpr auto Letters = std::to_array<TCodeLetter>({
    {RegularCode, Regular},
    {'I', Irregular},
    {'i', Irregular},
    {'N', NoFeminine},
    {'n', NoFeminine},
    {'C', SameForm},
    {'c', SameForm},
    {'P', Woman},
    {'p', Woman},
    {'M', SameFormOrE},
    {'m', SameForm},
    {'R', Suffix},
    {'L', Suffix},
    {'r', Suffix, true},
    {'l', Suffix, true},
});

// Namespace scope keeps the reference that CodeLetterOf returns valid.
constexpr TCodeLetter OtherLetter{'\0', Regular};

} // namespace

std::span<const TCodeLetter> CodeLetters() {
    return Letters;
}

const TCodeLetter& CodeLetterOf(char code) {
    const auto* row = std::ranges::find(Letters, code, &TCodeLetter::Letter);
    return row == Letters.end() ? OtherLetter : *row;
}

// An unlisted letter gives false, since its fallback row is Regular.
bool IsSuffixCode(char code) {
    return CodeLetterOf(code).Kind == Suffix;
}

bool IsIrregularCode(char code) {
    return CodeLetterOf(code).Kind == Irregular;
}

} // namespace varlenc
