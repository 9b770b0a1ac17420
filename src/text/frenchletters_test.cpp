/*
 * Checks the letter functions against two tables of UTF-8 text and a few single calls. The first
 * table runs one text through LowerFrench, StripFrenchAccents and ComposeFrench; the second goes
 * through the accented letters one at a time, small and capital, and also asks
 * FirstComposedLetter. Combining marks are written as byte escapes, since they could not be told
 * from precomposed letters in the source.
 */
#include "text/frenchletters.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

// One input with what each of the three functions must make of it. A literal is split after an
// escape when the next letter is a hex digit: "\xA7" followed directly by "a" would be read as one
// longer escape.
struct TLetterCase {
    std::string Text;
    std::string Lower;
    std::string Stripped;
    std::string Composed;
};

// "e\xCC\x81" is e with a combining acute accent, "C\xCC\xA7" C with a combining cedilla.
const TLetterCase Cases[] = {
    {"Étudiante", "étudiante", "Etudiante", "Étudiante"},
    {"ÀÂÄÇÈÊËÎÏÔÖÙÛÜŸ", "àâäçèêëîïôöùûüÿ", "AAACEEEIIOOUUUY", "ÀÂÄÇÈÊËÎÏÔÖÙÛÜŸ"},
    {"Œuvre Ægide", "œuvre ægide", "Œuvre Ægide", "Œuvre Ægide"},
    {"e\xCC\x81tudiante", "e\xCC\x81tudiante", "e\xCC\x81tudiante", "étudiante"},
    {"C\xCC\xA7"
     "a, o\xCC\x82, u\xCC\x88, e\xCC\x80",
     "c\xCC\xA7"
     "a, o\xCC\x82, u\xCC\x88, e\xCC\x80",
     "C\xCC\xA7"
     "a, o\xCC\x82, u\xCC\x88, e\xCC\x80",
     "Ça, ô, ü, è"},
    // No French letter for these pairs: they stay as typed.
    {"x\xCC\x81 e\xCC\x83 \xCC\x81", "x\xCC\x81 e\xCC\x83 \xCC\x81", "x\xCC\x81 e\xCC\x83 \xCC\x81",
     "x\xCC\x81 e\xCC\x83 \xCC\x81"},
    // A mark after an accented letter, and a lone lead byte, are left alone.
    {"é\xCC\x81\xC3", "é\xCC\x81\xC3", "e\xCC\x81\xC3", "é\xCC\x81\xC3"},
    {"", "", "", ""},
};

TEST(FrenchLetters, CaseAccentsAndComposition) {
    for (const TLetterCase& c : Cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(LowerFrench(c.Text), c.Lower);
        EXPECT_EQ(StripFrenchAccents(c.Text), c.Stripped);
        EXPECT_EQ(ComposeFrench(c.Text), c.Composed);
        // Lowering must keep the byte count: "É" (C3 89) becomes "é" (C3 A9), two bytes for two.
        EXPECT_EQ(LowerFrench(c.Text).size(), c.Text.size());
    }
}

struct TCompositionCase {
    std::string Base;
    std::string Mark;
    std::string Small;
    std::string Capital;
};

// The marks as UTF-8: U+0301 is the bytes CC 81, and the cedilla, U+0327, is CC A7.
const std::string Grave = "\xCC\x80";
const std::string Acute = "\xCC\x81";
const std::string Circumflex = "\xCC\x82";
const std::string Diaeresis = "\xCC\x88";
const std::string Cedilla = "\xCC\xA7";

// Every accented letter of French, as a keyboard with dead keys may send it.
const TCompositionCase Compositions[] = {
    {"a", Grave, "à", "À"},      {"a", Circumflex, "â", "Â"}, {"a", Diaeresis, "ä", "Ä"},
    {"c", Cedilla, "ç", "Ç"},    {"e", Acute, "é", "É"},      {"e", Grave, "è", "È"},
    {"e", Circumflex, "ê", "Ê"}, {"e", Diaeresis, "ë", "Ë"},  {"i", Circumflex, "î", "Î"},
    {"i", Diaeresis, "ï", "Ï"},  {"o", Circumflex, "ô", "Ô"}, {"o", Diaeresis, "ö", "Ö"},
    {"u", Grave, "ù", "Ù"},      {"u", Circumflex, "û", "Û"}, {"u", Diaeresis, "ü", "Ü"},
    {"y", Diaeresis, "ÿ", "Ÿ"},
};

TEST(FrenchLetters, ComposesEveryAccentedLetterSmallAndCapital) {
    for (const TCompositionCase& c : Compositions) {
        SCOPED_TRACE(c.Small);
        // Base is a single ASCII small letter, so the arithmetic gives its capital: 'e' becomes
        // 'E'.
        const std::string capitalBase(1, static_cast<char>(c.Base[0] - 'a' + 'A'));
        // The "s" after the mark shows that the text behind a composed pair is kept.
        EXPECT_EQ(ComposeFrench(c.Base + c.Mark + "s"), c.Small + "s");
        EXPECT_EQ(ComposeFrench(capitalBase + c.Mark), c.Capital);
        EXPECT_EQ(FirstComposedLetter("x" + capitalBase + c.Mark), c.Capital);
        EXPECT_EQ(StripFrenchAccents(c.Small + c.Capital), c.Base + capitalBase);
    }
}

TEST(FrenchLetters, FirstComposedLetter) {
    // Two pairs could be composed here, and the first one counts.
    EXPECT_EQ(FirstComposedLetter("une e\xCC\x81le\xCC\x80ve"), "é");
    EXPECT_EQ(FirstComposedLetter("E\xCC\x80ve"), "È");
    // Letters that are precomposed already leave nothing to compose, so the reply is empty.
    EXPECT_EQ(FirstComposedLetter("une élève"), "");
    EXPECT_EQ(FirstComposedLetter("x\xCC\x81"), "");
}

} // namespace
} // namespace varlenc
