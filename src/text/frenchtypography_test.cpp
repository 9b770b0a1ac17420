/*
 * Runs FrenchTypographyFault over a table of texts that break a rule, each with the offset
 * expected, and texts that must pass.
 */
#include "text/frenchtypography.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varlenc {
namespace {

struct TTypographyCase {
    std::string Text;
    // Counted in bytes, not letters: in "Règle : +e" the è takes two, so the space is at 6. A
    // no-break space also counts as two.
    std::optional<std::size_t> Fault;
};

const TTypographyCase Cases[] = {
    {"Règle\u00a0: +e", std::nullopt},
    {"Règle : +e", 6},
    {"lettre\u00a0: « oe\u00a0» au lieu", 10},
    {"lettre\u00a0: «\u00a0oe » au lieu", 16},
    {"un ; deux", 2},
    {"vraiment ?", 8},
    {"vraiment !", 8},
    {"87 %", 2},
    {"87\u00a0%", std::nullopt},
    {"Nombre de questions...", 19},
    {"Nombre de questions…", std::nullopt},
    // No space at all, placeholders and operators are not French punctuation to space.
    {"Faux! Réponse correcte: une amie", std::nullopt},
    {"unknown word: amie", std::nullopt},
    {"%1 justes, %2 faux", std::nullopt},
    {"WHERE code = ?1", std::nullopt},
    {"awk '$6 != \"\"'", std::nullopt},
    {"", std::nullopt},
};

TEST(FrenchTypography, FindsThePlainSpaceBeforeASignOfTwoParts) {
    for (const TTypographyCase& c : Cases) {
        EXPECT_EQ(FrenchTypographyFault(c.Text), c.Fault) << c.Text;
    }
}

} // namespace
} // namespace varlenc
