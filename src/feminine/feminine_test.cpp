/*
 * Checks the replies formed for each kind of code letter, the cutting of notes, and which nouns
 * can be asked. The rows of the reply tables all go through one parameterised test, which calls
 * GetFeminine with a TIrregularLookup and again with the plain list, so that both ways must give
 * the same replies. The suites only group the rows by kind of rule; a new case is a new row.
 */
#include "feminine/feminine.h"
#include "testing/walkfeminine.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

// The expected replies are written whole, article and blank included. Both are empty for an
// irregular noun that the list lacks.
struct TCase {
    std::string Masculine;
    char Code;
    std::string Answer1;
    std::string Answer2;
};

// "chasseur" stands here with and without a note, with different feminines, so a lookup that
// dropped the note would give a wrong reply. The list stays at namespace scope because a
// TIrregularLookup keeps a pointer to it.
const TIrregulars Irregulars = {
    {"roi", "reine", "reine"},
    {"chasseur", "chasseuse", "chasseuse"},
    {"chasseur (poétique)", "chasseresse", "chasseresse"},
    {"dieu", "déité", "déité"},
    {"dieu", "déesse", "divinité"}, // a later entry for the same noun decides
    {"compagnon", "compagne", "compagnonne"},
};

class GetFeminineTest : public ::testing::TestWithParam<TCase> {};

// Both calls start from strings that already hold text, so a reply that was appended to, or left
// alone when nothing is found, fails the comparison.
TEST_P(GetFeminineTest, GivesBothRepliesByCodeLetter) {
    const TCase& c = GetParam();
    const TNoun noun{c.Masculine, c.Code};
    const TIrregularLookup lookup(Irregulars);
    // Left-overs of an earlier question must not survive.
    std::string answer1 = "une vieille";
    std::string answer2 = "une vieille";
    GetFeminine(noun, lookup, answer1, answer2);
    EXPECT_EQ(answer1, c.Answer1) << c.Masculine << " " << c.Code;
    EXPECT_EQ(answer2, c.Answer2) << c.Masculine << " " << c.Code;

    // The second pass hands over the list itself, which selects another overload, as the
    // constructor of TIrregularLookup is explicit. A difference between the two passes points at
    // the lookup, not at the rules.
    std::string walk1 = "x";
    std::string walk2 = "x";
    GetFeminine(noun, Irregulars, walk1, walk2);
    EXPECT_EQ(walk1, c.Answer1);
    EXPECT_EQ(walk2, c.Answer2);
}

// The case of the code letter makes no difference here, but the case of the noun does: "Roi" is
// not "roi" and gets two empty replies. "chasseur (vieilli)" does not fall back on the entry
// "chasseur" either.
INSTANTIATE_TEST_SUITE_P(
    Irregular, GetFeminineTest,
    ::testing::Values(TCase{"roi", 'I', "une reine", "une reine"},
                      TCase{"roi", 'i', "une reine", "une reine"},
                      TCase{"dieu", 'I', "une déesse", "une divinité"},
                      TCase{"compagnon", 'I', "une compagne", "une compagnonne"},
                      // The lookup compares the whole Masculine, note included.
                      TCase{"chasseur (poétique)", 'I', "une chasseresse", "une chasseresse"},
                      TCase{"chasseur", 'I', "une chasseuse", "une chasseuse"},
                      TCase{"chasseur (vieilli)", 'I', "", ""}, TCase{"Roi", 'I', "", ""},
                      TCase{"neveu", 'i', "", ""}));

// 'M' and 'm' are different codes: 'M' accepts the form with an added "e" as well, 'm' only the
// same form. "juge" under 'M' has one form because it already ends in "e"; otherwise "une jugee"
// would be accepted.
INSTANTIATE_TEST_SUITE_P(
    FixedPatterns, GetFeminineTest,
    ::testing::Values(TCase{"témoin", 'N', "un témoin", "un témoin"},
                      TCase{"témoin", 'n', "un témoin", "un témoin"},
                      TCase{"bébé (nourrisson)", 'N', "un bébé", "un bébé"},
                      TCase{"élève", 'C', "une élève", "une élève"},
                      TCase{"enfant", 'c', "une enfant", "une enfant"},
                      TCase{"marin", 'P', "un marin", "une femme marin"},
                      TCase{"marin", 'p', "un marin", "une femme marin"},
                      TCase{"professeur", 'M', "une professeur", "une professeure"},
                      TCase{"juge", 'M', "une juge", "une juge"},
                      TCase{"médecin", 'm', "une médecin", "une médecin"},
                      TCase{"mannequin (mode)", 'm', "une mannequin", "une mannequin"},
                      // An empty bare noun leaves the article alone.
                      TCase{"", 'N', "un ", "un "}, TCase{" (note)", 'P', "un ", "une femme "},
                      TCase{"", 'C', "une ", "une "}, TCase{"", 'm', "une ", "une "},
                      TCase{"", 'M', "une ", "une e"}));

// The case of the letter matters for nouns like "inventeur": small 'l' and 'r' accept -trice and
// -teuse, the capitals only -trice. The row with "(brevets)" shows that a note does not take the
// second reply away. When no ending fits, the article is left alone, which IsNoFeminine
// recognises.
INSTANTIATE_TEST_SUITE_P(
    SuffixRules, GetFeminineTest,
    ::testing::Values(TCase{"chanteur", 'R', "une chanteuse", "une chanteuse"},
                      TCase{"acteur", 'L', "une actrice", "une actrice"},
                      TCase{"demandeur (juridique)", 'R', "une demanderesse", "une demanderesse"},
                      TCase{"inventeur", 'l', "une inventrice", "une inventeuse"},
                      TCase{"inventeur", 'r', "une inventrice", "une inventeuse"},
                      TCase{"inventeur", 'L', "une inventrice", "une inventrice"},
                      TCase{"inventeur", 'R', "une inventrice", "une inventrice"},
                      TCase{"reporteur", 'l', "une reportrice", "une reporteuse"},
                      TCase{"reporteur", 'r', "une reportrice", "une reporteuse"},
                      TCase{"reporteur", 'L', "une reportrice", "une reportrice"},
                      TCase{"reporteur", 'R', "une reportrice", "une reportrice"},
                      TCase{"inventeur (brevets)", 'r', "une inventrice", "une inventeuse"},
                      TCase{"roi", 'R', "une ", "une "}, // no rule applies
                      TCase{"élève", 'L', "une ", "une "}));

// "employé" gets an "e" although it ends in an accented one, since the last byte of "é" is not
// 'e'. In "ami (d'enfance) fidèle" everything from the first note on is dropped, so the "e" of
// "fidèle" does not count. The last rows pass a blank, a byte above 127 and a zero byte as codes,
// which must not fail.
INSTANTIATE_TEST_SUITE_P(
    Regular, GetFeminineTest,
    ::testing::Values(TCase{"ami", '-', "une amie", "une amie"},
                      TCase{"employé", '-', "une employée", "une employée"},
                      TCase{"Français", '-', "une Française", "une Française"},
                      TCase{"camarade", '-', "une camarade", "une camarade"},
                      TCase{"voisin (de palier)", '-', "une voisine", "une voisine"},
                      // The final "e" is looked for on the bare noun, not
                      // at the end of the note.
                      TCase{"camarade (de classe)", '-', "une camarade", "une camarade"},
                      TCase{"ami (d'enfance) fidèle", '-', "une amie", "une amie"},
                      TCase{"", '-', "une e", "une e"},
                      // Letters no row names are derived like "-".
                      TCase{"ami", ' ', "une amie", "une amie"},
                      TCase{"ami", 'x', "une amie", "une amie"},
                      TCase{"ami", '\xC3', "une amie", "une amie"},
                      TCase{"ami", '\0', "une amie", "une amie"}));

// Bare is what must remain of Masculine once the notes are cut.
struct TBareCase {
    std::string Masculine;
    std::string Bare;
};

class BareNounTest : public ::testing::TestWithParam<TBareCase> {};

TEST_P(BareNounTest, CutsBeforeTheFirstNote) {
    EXPECT_EQ(BareNoun(GetParam().Masculine), GetParam().Bare);
}

// A note starts at a blank followed by a parenthesis, so "a(b)" stays whole. Just one blank goes
// with the note: "a  (b)" keeps the other, and " (b)" leaves nothing.
INSTANTIATE_TEST_SUITE_P(Cases, BareNounTest,
                         ::testing::Values(TBareCase{"demandeur (juridique)", "demandeur"},
                                           TBareCase{"mineur (d'âge) (x)", "mineur"},
                                           TBareCase{"député", "député"}, TBareCase{"a(b)", "a(b)"},
                                           TBareCase{"a  (b)", "a "}, TBareCase{" (b)", ""},
                                           TBareCase{"", ""}));

// The comparison is exact, final blank included. An empty reply is not an article alone, so
// callers that must refuse it have to test for it separately, as CanBeAsked does.
TEST(IsNoFeminineTest, OnlyAnArticleAloneMeansNoFeminine) {
    EXPECT_TRUE(IsNoFeminine("un "));
    EXPECT_TRUE(IsNoFeminine("une "));
    EXPECT_FALSE(IsNoFeminine("une e"));
    EXPECT_FALSE(IsNoFeminine("une femme "));
    EXPECT_FALSE(IsNoFeminine("une"));
    EXPECT_FALSE(IsNoFeminine(""));
}

TEST(CanBeAskedTest, OnlyANounWithATypableFeminine) {
    // A hexadecimal escape swallows every hexadecimal digit after it, so the letter that follows
    // one in these strings must not be a to f. "duc" has one good and one bad reply, to prove that
    // the second is checked too.
    const TIrregulars irregulars = {
        {"roi", "reine", "reine"},
        {"héros", "héro\xEFne", "héro\xEFne"}, // the feminine saved in Latin-1
        {"duc", "duchesse", "duch\xE9sse"},
    };
    // The lookup points into the list above, which must outlive it and stay unchanged.
    const TIrregularLookup lookup(irregulars);
    const struct {
        TNoun Noun;
        bool Asked;
    } cases[] = {
        {{"acteur", 'R'}, true},
        {{"roi", 'I'}, true},
        {{"demandeur (juridique)", 'R'}, true},
        {{"témoin", 'N'}, true},   // "un témoin" is a noun, not an article alone
        {{"artiste", 'R'}, false}, // no rule takes the ending: "une " alone
        {{"", 'N'}, false},
        {{"dieu", 'I'}, false},        // missing from the irregular list: two empty replies
        {{"héros", 'I'}, false},       // its reply could not be typed
        {{"duc", 'I'}, false},         // nor its second one
        {{"\xE9l\xE8ve", 'C'}, false}, // the line in Latin-1
        {{"\xE9tudiant", '-'}, false},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the others.
    for (const auto& c : cases) {
        EXPECT_EQ(CanBeAsked(c.Noun, lookup), c.Asked) << c.Noun.Masculine << " " << c.Noun.Code;
    }
}

} // namespace
} // namespace varlenc
