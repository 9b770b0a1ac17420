#include "feminine/spelling1990.h"

#include "feminine/diagnosis.h"
#include "feminine/irregularlookup.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

struct TSpellingCase {
    std::string Reply;
    std::string Accepted;
    bool Right;
};

const TSpellingCase Cases[] = {
    // The circumflex left off an i or a u, and the list in the rectified spelling: right both ways.
    {"une maitresse", "une maîtresse", true},
    {"une maîtresse", "une maitresse", true},
    {"une entraineuse", "une entraîneuse", true},
    {"une maitre-nageuse", "une maître-nageuse", true},
    {"une traitresse", "une traîtresse", true},
    {"une contremaitresse", "une contremaîtresse", true},
    {"une Île", "une Ile", true},
    // Slips that stay slips: another letter, another accent, a circumflex elsewhere.
    {"une maîtresse", "une maîtresse", false},
    {"une maîtrese", "une maîtresse", false},
    {"une maitrese", "une maîtresse", false},
    {"une maïtresse", "une maîtresse", false},
    {"une maitresse ", "une maîtresse", false},
    {"une Maitresse", "une maîtresse", false},
    {"une hotesse", "une hôtesse", false},
    {"une maîtrêsse", "une maîtresse", false},
    {"une maitress", "une maîtresse", false},
    {"", "", false},
};

TEST(Spelling1990, OnlyACircumflexOnIOrUMayDiffer) {
    for (const TSpellingCase& c : Cases) {
        EXPECT_EQ(DiffersByCircumflexOnIOrU(c.Reply, c.Accepted), c.Right)
            << c.Reply << " / " << c.Accepted;
    }
}

// The Écart line names no slip for a rectified spelling, and goes on naming the others.
TEST(Spelling1990, TheDiagnosisTakesTheRectifiedSpellingAsAccepted) {
    const TIrregulars irregulars = {{"traître", "traîtresse", "traîtresse"}};
    const TIrregularLookup lookup(irregulars);
    EXPECT_FALSE(Diagnose(TNoun{"maître", 'L'}, lookup, "une maitresse").has_value());
    EXPECT_FALSE(Diagnose(TNoun{"traître", 'I'}, lookup, "une traitresse").has_value());
    const std::optional<TDiagnosis> slip = Diagnose(TNoun{"maître", 'L'}, lookup, "une maitrese");
    ASSERT_TRUE(slip.has_value());
    EXPECT_EQ(slip->Kind, TMistakeKind::Letter);
    const std::optional<TDiagnosis> accent = Diagnose(
        TNoun{"hôte", 'I'}, TIrregularLookup({{"hôte", "hôtesse", "hôtesse"}}), "une hotesse");
    ASSERT_TRUE(accent.has_value());
    EXPECT_EQ(accent->Kind, TMistakeKind::Accent);
}

} // namespace
} // namespace varlenc
