/*
 * Cuts the text at each space, looks each piece up whole in a fixed table and joins the pieces
 * again with the same spaces. Pieces not in the table pass through unchanged.
 */
#include "speech/frenchreading.h"

#include <algorithm>
#include <array>

namespace varlenc {

namespace {

struct TReading {
    std::string_view Word;
    std::string_view Spelling; // the same sound, written as French reads it
};

constexpr auto Readings = std::to_array<TReading>({
    {"Koweïtien", "Kowèïtien"},
    {"Koweïtienne", "Kowèïtienne"},
    {"Éthiopien", "Étiopien"},
    {"Éthiopienne", "Étiopienne"},
    {"anthropologue", "antropologue"},
    {"ostéopathe", "ostéopate"},
    {"Maghrébin", "Magrébin"},
    {"Maghrébine", "Magrébine"},
    {"New-Yorkais", "Niou-Yorkais"},
    {"New-Yorkaise", "Niou-Yorkaise"},
    {"footballeur", "foutboleur"},
    {"footballeuse", "foutboleuse"},
    {"Wallon", "Oualon"},
    {"Wallonne", "Oualonne"},
    {"coach", "côtche"},
    {"leader", "lideur"},
    {"steward", "stiouarde"},
    {"luthier", "lutier"},
    {"luthière", "lutière"},
    {"baby-sitter", "bébi-siteur"},
});

// The match is exact, capitals included. The view returned points into the table or into the
// caller's text, so it must not outlive that text.
std::string_view ReadingOf(std::string_view word) {
    const auto found = std::ranges::find(Readings, word, &TReading::Word);
    return found == Readings.end() ? word : found->Spelling;
}

} // namespace

std::string FrenchReading(std::string_view text) {
    std::string read;
    read.reserve(text.size());
    std::size_t start = 0;
    // For "un coach", 8 bytes long, start takes the values 0, 3 and 9, and 9 ends the loop.
    while (start <= text.size()) {
        // After the last space find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        read += ReadingOf(text.substr(start, end - start));
        if (end < text.size()) {
            read += ' ';
        }
        start = end + 1;
    }
    return read;
}

} // namespace varlenc
