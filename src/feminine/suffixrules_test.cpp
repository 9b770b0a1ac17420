/*
 * Checks the suffix cascade from three sides: hand-picked nouns, the entries of the exception
 * lists, and the example that each row of the table carries. The first two feed one parameterised
 * test, which asks for the deciding step and then for the feminine under the four suffix letters.
 * ListEntries serves twice, as parameters and as the yardstick that shows whether a list entry
 * lacks a case. The reply in -teuse is tested apart, because the shared test demands that the
 * alternative stay empty.
 */
#include "feminine/suffixrules.h"

#include "feminine/exceptionlists.h"
#include "feminine/feminine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace varlenc {
namespace {

struct TRuleCase {
    // The noun as the exception lists hold it, with any note in brackets; the test derives the
    // bare noun from it.
    std::string Masculine;
    // Has no article, and is empty where the deciding row forms nothing, as for "élève".
    std::string BareFeminine;
    // A step as SuffixRow returns it, 1 to 12, not an index into the table: "chanteur" and
    // "acteur" both have 7, though different rows decide them.
    int Row;
};

class SuffixFeminineTest : public ::testing::TestWithParam<TRuleCase> {};

// The nouns inventeur and reporteur cannot be cases here, since "r" and "l" give them an
// alternative.
TEST_P(SuffixFeminineTest, TakesTheFirstRowThatFits) {
    const TRuleCase& c = GetParam();
    // The cascade needs both forms: endings are tested on the bare noun, lists on the whole
    // Masculine. In "demandeur (juridique)" the full text does not end in "eur", and the bare noun
    // alone would miss the list.
    const std::string_view bare = BareNoun(c.Masculine);
    EXPECT_EQ(SuffixRow(bare, c.Masculine), c.Row) << c.Masculine;
    for (const char code : {'R', 'L', 'r', 'l'}) {
        // Old contents in both strings show that SuffixFeminine clears them. Without the clearing,
        // "élève" would keep "stale", because its row appends nothing.
        std::string feminine = "stale";
        std::string alternative = "stale";
        SuffixFeminine(bare, c.Masculine, code, feminine, alternative);
        EXPECT_EQ(feminine, c.BareFeminine) << c.Masculine << " under " << code;
        EXPECT_EQ(alternative, "") << c.Masculine << " under " << code;
    }
}

// The choices between a list and its default are tried from both sides: "chanteur" is listed and
// swaps "teur" for "teuse", "acteur" is not and gets "trice". One accent separates "pécheur", in
// -eresse, from "pêcheur", in -euse. An ending may also be the whole noun: "t" drops nothing and
// gains "te", which gives "tte", while "teur" loses all four bytes and leaves "trice". "ur" is one
// letter short of "eur" and falls through to the last row.
INSTANTIATE_TEST_SUITE_P(
    Rows, SuffixFeminineTest,
    ::testing::Values(
        TRuleCase{"veuf", "veuve", 1}, TRuleCase{"sportif", "sportive", 1},
        TRuleCase{"loup", "louve", 2}, TRuleCase{"criminel", "criminelle", 3},
        TRuleCase{"colonel", "colonelle", 3}, TRuleCase{"époux", "épouse", 4},
        TRuleCase{"paresseux", "paresseuse", 4}, TRuleCase{"boulanger", "boulangère", 5},
        TRuleCase{"chameau", "chamelle", 6}, TRuleCase{"jumeau", "jumelle", 6},
        TRuleCase{"acteur", "actrice", 7}, TRuleCase{"directeur", "directrice", 7},
        TRuleCase{"chanteur", "chanteuse", 7},
        // Listed among the "eresse" nouns: row 7 lets it by, row 8 takes it.
        TRuleCase{"enchanteur", "enchanteresse", 8}, TRuleCase{"vendeur", "vendeuse", 8},
        TRuleCase{"danseur", "danseuse", 8}, TRuleCase{"ambassadeur", "ambassadrice", 8},
        TRuleCase{"pécheur", "pécheresse", 8}, TRuleCase{"pêcheur", "pêcheuse", 8},
        TRuleCase{"défendeur", "défenderesse", 8},
        TRuleCase{"demandeur (juridique)", "demanderesse", 8},
        TRuleCase{"demandeur", "demandeuse", 8}, TRuleCase{"supérieur", "supérieure", 8},
        // The lists compare the whole Masculine, note included.
        TRuleCase{"mineur (d'âge)", "mineure", 8}, TRuleCase{"mineur", "mineuse", 8},
        TRuleCase{"chasseur (poétique)", "chasseresse", 8}, TRuleCase{"chasseur", "chasseuse", 8},
        TRuleCase{"avocat", "avocate", 9}, TRuleCase{"chat", "chatte", 9},
        TRuleCase{"sot", "sotte", 9}, TRuleCase{"cousin", "cousine", 10},
        TRuleCase{"lion", "lionne", 10}, TRuleCase{"chien", "chienne", 10},
        TRuleCase{"paysan", "paysanne", 10},
        // Capitals count: only "Persan" is listed.
        TRuleCase{"Persan", "Persane", 10}, TRuleCase{"persan", "persanne", 10},
        TRuleCase{"Lapon", "Lapone", 10}, TRuleCase{"lapon", "laponne", 10},
        TRuleCase{"maître", "maîtresse", 11}, TRuleCase{"abbé", "abbesse", 11},
        TRuleCase{"prince", "princesse", 11}, TRuleCase{"élève", "", 11},
        TRuleCase{"employé", "", 11}, TRuleCase{"roi", "", 12}, TRuleCase{"héros", "", 12},
        // Bare nouns shorter than the endings never match them.
        TRuleCase{"", "", 12}, TRuleCase{"r", "", 12}, TRuleCase{"eu", "", 12},
        TRuleCase{"ur", "", 12}, TRuleCase{"f", "ve", 1}, TRuleCase{"t", "tte", 9},
        TRuleCase{"é", "", 11}, TRuleCase{"eur", "euse", 8}, TRuleCase{"teur", "trice", 7},
        TRuleCase{" (note)", "", 12}));

// Every entry of the seven lists with the feminine it must give.
const TRuleCase ListEntries[] = {
    {"Persan", "Persane", 10},
    {"faisan", "faisane", 10},
    {"courtisan", "courtisane", 10},
    {"sultan", "sultane", 10},
    {"Lapon", "Lapone", 10},
    {"artisan", "artisane", 10},
    {"vétéran", "vétérane", 10},
    {"lauréat", "lauréate", 9},
    {"candidat", "candidate", 9},
    {"avocat", "avocate", 9},
    {"scélérat", "scélérate", 9},
    {"bigot", "bigote", 9},
    {"manchot", "manchote", 9},
    {"dévot", "dévote", 9},
    {"idiot", "idiote", 9},
    {"cheminot", "cheminote", 9},
    {"soldat", "soldate", 9},
    {"menteur", "menteuse", 7},
    {"chanteur", "chanteuse", 7},
    {"acheteur", "acheteuse", 7},
    {"batteur", "batteuse", 7},
    {"abatteur", "abatteuse", 7},
    {"ajusteur", "ajusteuse", 7},
    {"basketteur", "basketteuse", 7},
    {"compteur", "compteuse", 7},
    {"conteur", "conteuse", 7},
    {"emprunteur", "emprunteuse", 7},
    {"orienteur", "orienteuse", 7},
    {"planteur", "planteuse", 7},
    {"recruteur", "recruteuse", 7},
    {"sauveteur", "sauveteuse", 7},
    {"solliciteur", "solliciteuse", 7},
    {"teinteur", "teinteuse", 7},
    {"testeur", "testeuse", 7},
    {"traiteur", "traiteuse", 7},
    {"transporteur", "transporteuse", 7},
    {"visiteur", "visiteuse", 7},
    {"lutteur", "lutteuse", 7},
    {"skateur", "skateuse", 7},
    {"ambassadeur", "ambassadrice", 8},
    {"pécheur", "pécheresse", 8},
    {"demandeur (juridique)", "demanderesse", 8},
    {"défendeur", "défenderesse", 8},
    {"vendeur (juridique)", "venderesse", 8},
    {"bailleur (juridique)", "bailleresse", 8},
    {"chasseur (poétique)", "chasseresse", 8},
    {"charmeur (poétique)", "charmeresse", 8},
    {"enchanteur", "enchanteresse", 8},
    {"vengeur", "vengeresse", 8},
    {"supérieur", "supérieure", 8},
    {"mineur (d'âge)", "mineure", 8},
    {"prieur", "prieure", 8},
    {"mayeur", "mayeure", 8},
    {"maître", "maîtresse", 11},
    {"comte", "comtesse", 11},
    {"pauvre", "pauvresse", 11},
    {"prêtre", "prêtresse", 11},
    {"vicomte", "vicomtesse", 11},
    {"contremaître", "contremaîtresse", 11},
    {"abbé", "abbesse", 11},
    {"prince", "princesse", 11},
};

// A second instantiation of the same test needs a prefix of its own, which keeps its case names
// apart from those under Rows.
INSTANTIATE_TEST_SUITE_P(ExceptionLists, SuffixFeminineTest, ::testing::ValuesIn(ListEntries));

// Looks in one direction only, from the lists to the table. A noun that left its list would fail
// in the parameterised test instead: "chanteur" outside ExceptTeur would become "chantrice".
TEST(ExceptionListsTest, TheTableAboveCoversEveryEntry) {
    std::set<std::string_view> covered;
    // By reference, because the set keeps views: a copy of each case would die at the end of its
    // turn and leave them dangling.
    for (const TRuleCase& c : ListEntries) {
        covered.insert(c.Masculine);
    }
    // The conversions give the lists one common type, which a braced list in a range-for needs. A
    // new exception list has to be added here by hand, or its entries go unchecked.
    for (const TExceptionList list :
         {TExceptionList(ExceptN), TExceptionList(ExceptT), TExceptionList(ExceptTeur),
          TExceptionList(ExceptDeur), TExceptionList(ExceptEresse), TExceptionList(ExceptEure),
          TExceptionList(ExceptEsse)}) {
        for (const std::string_view entry : list) {
            EXPECT_TRUE(covered.count(entry)) << entry;
        }
    }
}

// Each row's example is a noun that the row decides, with the feminine that the row forms.
TEST(SuffixRowsTest, EachRowFormsItsExample) {
    for (const TSuffixRow& row : SuffixRows()) {
        SCOPED_TRACE(row.Text);
        const std::string_view example = row.Example;
        // The example of a row that forms nothing, such as "élève", has no arrow. The search then
        // gives npos, substr takes the whole text as the noun, and the feminine expected below is
        // empty.
        const std::size_t arrow = example.find(" → ");
        const std::string_view masculine = example.substr(0, arrow);
        // Compares addresses, so the row must be the very element of the static table and not an
        // equal copy. The example can stand for both arguments because none carries a note in
        // brackets.
        EXPECT_EQ(&FindSuffixRow(masculine, masculine), &row);
        // Holds only while each rule has a single row: RowOfRule keeps the last index written, so
        // a rule used twice would fail here for its earlier row.
        EXPECT_EQ(SuffixRowOf(row.Rule), &row);
        EXPECT_EQ(RuleText(row.Rule), row.Text);
        std::string feminine;
        // The cut is counted in bytes: "abbé" has five, loses the two of "é", and "abb" with
        // "esse" gives "abbesse".
        AppendRowFeminine(row, masculine, feminine);
        EXPECT_EQ(feminine, arrow == std::string_view::npos
                                ? ""
                                : example.substr(arrow + std::string_view(" → ").size()));
    }
    // The first rule is put together from the rows TeurTrice and TeurTeuse and has none itself;
    // the second lies outside the cascade.
    EXPECT_EQ(SuffixRowOf(TRule::TeurTriceOrTeuse), nullptr);
    EXPECT_EQ(SuffixRowOf(TRule::PlusE), nullptr);
}

TEST(InListTest, ComparesBytesExactly) {
    EXPECT_TRUE(InList(ExceptN, "Persan"));
    EXPECT_FALSE(InList(ExceptN, "persan"));
    EXPECT_FALSE(InList(ExceptN, "Persan "));
    EXPECT_TRUE(InList(ExceptEure, "mineur (d'âge)"));
    EXPECT_FALSE(InList(ExceptEure, "mineur"));
    // The two escaped bytes are a combining accent after a plain "i". The word looks like "maître"
    // on screen, but nothing normalises it, so such a noun misses its list.
    EXPECT_FALSE(InList(ExceptEsse, "mai\xCC\x82tre")); // decomposed circumflex
    EXPECT_FALSE(InList(ExceptEsse, ""));
}

struct TAlternativeCase {
    std::string Masculine;
    char Code;
    // The whole reply, article included, unlike TRuleCase::BareFeminine.
    std::string Alternative;
};

class AlternativeReplyTest : public ::testing::TestWithParam<TAlternativeCase> {};

TEST_P(AlternativeReplyTest, OnlyLowerCaseLettersGiveIt) {
    const TAlternativeCase& c = GetParam();
    std::string feminine;
    std::string alternative;
    SuffixFeminine(BareNoun(c.Masculine), c.Masculine, c.Code, feminine, alternative);
    EXPECT_EQ(alternative, c.Alternative) << c.Masculine << " under " << c.Code;
}

// "inventeur" less four bytes is "inven", and "une " goes before "inventeuse". A note does no
// harm, as in "inventeur (x)", because HasTeuseAlternative compares the bare noun, whereas the
// exception lists compare the whole Masculine. The comparison is exact, so the capital in
// "Inventeur" leaves only the form in -trice.
INSTANTIATE_TEST_SUITE_P(Cases, AlternativeReplyTest,
                         ::testing::Values(TAlternativeCase{"inventeur", 'l', "une inventeuse"},
                                           TAlternativeCase{"inventeur", 'r', "une inventeuse"},
                                           TAlternativeCase{"inventeur", 'L', ""},
                                           TAlternativeCase{"inventeur", 'R', ""},
                                           TAlternativeCase{"reporteur", 'l', "une reporteuse"},
                                           TAlternativeCase{"reporteur", 'r', "une reporteuse"},
                                           TAlternativeCase{"reporteur", 'L', ""},
                                           TAlternativeCase{"reporteur", 'R', ""},
                                           TAlternativeCase{"inventeur (x)", 'r', "une inventeuse"},
                                           TAlternativeCase{"Inventeur", 'r', ""},
                                           TAlternativeCase{"acteur", 'r', ""}));

} // namespace
} // namespace varlenc
