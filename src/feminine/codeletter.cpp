#include "feminine/codeletter.h"

#include <array>
#include <limits>

namespace varlenc {

namespace {

using enum TCodeKind;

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

constexpr TCodeLetter OtherLetter{'\0', Regular};

constexpr std::size_t ByteCount = std::numeric_limits<unsigned char>::max() + 1;
constexpr std::size_t NoRow = Letters.size();

// The row of each byte, so that the derivation of a long list finds a letter in one step.
constexpr std::array<std::uint8_t, ByteCount> RowOfByte = [] {
    std::array<std::uint8_t, ByteCount> rowOf{};
    rowOf.fill(NoRow);
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        rowOf[static_cast<unsigned char>(Letters[i].Letter)] = static_cast<std::uint8_t>(i);
    }
    return rowOf;
}();

} // namespace

std::span<const TCodeLetter> CodeLetters() {
    return Letters;
}

const TCodeLetter& CodeLetterOf(char code) {
    const std::size_t row = RowOfByte[static_cast<unsigned char>(code)];
    return row == NoRow ? OtherLetter : Letters[row];
}

bool IsSuffixCode(char code) {
    return CodeLetterOf(code).Kind == Suffix;
}

bool IsIrregularCode(char code) {
    return CodeLetterOf(code).Kind == Irregular;
}

} // namespace varlenc
