/*
 * Checks the drill's warning by writing a noun list and an irregular list to a temporary folder
 * and asking for the warning in two ways: from the result of CheckFolder, and from the folder
 * itself. A table of cases fixes the French text to the letter, a folder without lists must give
 * an empty warning, and 300 random pairs of lists must give the same text both ways. The check
 * runs with Spell off throughout, so unknown words play no part in the outcome.
 */
#include "check/drillwarning.h"

#include "check/checker.h"
#include "testing/nounline.h"
#include "testing/tempdir.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;

// One folder's two lists, given as the bytes of the files, and the whole text the warning must
// have. An empty Warning means that the drill must show nothing.
struct TWarningCase {
    const char* Name;
    std::string Nouns;
    std::string Irregulars;
    std::string Warning;
};

// GoogleTest finds this overload through the argument's namespace and shows the case's name in its
// messages, where it would otherwise show the bytes of the struct.
void PrintTo(const TWarningCase& c, std::ostream* os) {
    *os << c.Name;
}

// NounLine gives a line without its end, so the line feed is added here and calls can be joined
// with + into a list.
std::string L(std::string_view noun, std::string_view code) {
    return NounLine(noun, code) + "\n";
}

class DrillWarningTest : public ::testing::TestWithParam<TWarningCase> {};

// The same expected text is compared with both overloads, so a change made to one of them alone
// fails here.
TEST_P(DrillWarningTest, SaysWhatIsLeftOutOfTheDrill) {
    const TWarningCase& c = GetParam();
    TTempDir dir;
    dir.Write(NounFileName, c.Nouns);
    dir.Write(IrregularFileName, c.Irregulars);
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    EXPECT_EQ(DrillWarning(CheckFolder(dir.Path(), noSpelling)), c.Warning);
    EXPECT_EQ(DrillWarning(dir.Path()), c.Warning);
}

// In ManyNouns five lines give the count 5, while the names are dieu, héros and roi: dieu's second
// line adds no name, and duc is what the ellipsis leaves out.
INSTANTIATE_TEST_SUITE_P(
    Lists, DrillWarningTest,
    ::testing::Values(
        // What the drill takes in its stride needs no warning.
        TWarningCase{"CleanLists", L("ami", "-") + L("roi", "I"), "roi - reine\n", ""},
        TWarningCase{"RemarksOnly", L("ami", "-") + "chat  R\n" + L("ami", "-"), "duc - duchesse\n",
                     ""},
        TWarningCase{
            "OneMissingEntry", L("ami", "-") + L("dieu", "I"), "",
            "Attention\u00a0: 1 substantif laissé de côté par l'exercice (dieu) — voir Exercice > "
            "Vérifier les listes…"},
        TWarningCase{"MissingEntryAndNoFeminine",
                     L("héros", "I") + L("bijou", "R") + L("dieu", "I"), "",
                     "Attention\u00a0: 3 substantifs laissés de côté par l'exercice (héros, bijou, "
                     "dieu) — voir Exercice > Vérifier les listes…"},
        // Each line counts; a noun listed twice is named once; beyond three, an ellipsis.
        TWarningCase{
            "ManyNouns",
            L("dieu", "I") + L("dieu", "I") + L("héros", "I") + L("roi", "I") + L("duc", "I"), "",
            "Attention\u00a0: 5 substantifs laissés de côté par l'exercice (dieu, héros, "
            "roi…) — voir Exercice > Vérifier les listes…"},
        TWarningCase{
            "ByteOrderMark", "\xEF\xBB\xBF" + L("ami", "-") + L("roi", "-"), "",
            "Attention\u00a0: 1 ligne enregistrée dans un autre encodage ou avec une marque "
            "d'ordre des octets (substantifs.txt, "
            "ligne 1) — voir Exercice > Vérifier les listes…"},
        // A noun line in Latin-1 leaves its noun out: it is named by its place, once.
        TWarningCase{
            "NounLineInLatin1",
            L("ami", "-") + L("\xE9"
                              "colier",
                              "-"),
            "",
            "Attention\u00a0: 1 substantif laissé de côté par l'exercice (substantifs.txt, "
            "ligne 2) — voir Exercice > Vérifier les listes…"},
        // Latin-1 irregular entries: the noun cannot find its entry, and the line is unreadable.
        TWarningCase{
            "IrregularListInLatin1", L("héros", "I") + L("ami", "-"),
            "h\xE9ros - h\xE9ro\xEFne\nd\xE9"
            "cor - d\xE9"
            "coratrice\n",
            "Attention\u00a0: 1 substantif laissé de côté par l'exercice (héros), 2 lignes "
            "enregistrées dans un autre encodage ou avec une marque d'ordre des octets "
            "(irreguliers.txt, ligne 1, "
            "irreguliers.txt, ligne 2) — voir Exercice > Vérifier les listes…"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Nothing is written to the folder, so there is no list to read, and both ways must return an
// empty text. The table's tests run as Lists/DrillWarningTest, which lets this plain test share
// the suite's name.
TEST(DrillWarningTest, AFailedCheckGivesNoWarning) {
    TTempDir dir;
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    EXPECT_EQ(DrillWarning(CheckFolder(dir.Path(), noSpelling)), "");
    EXPECT_EQ(DrillWarning(dir.Path()), "");
}

// Lists of nouns the drill can or cannot ask, in UTF-8 or Latin-1, with or without a byte-order
// mark, repeated: the warning found without the check is the check's warning.
std::string RandomNouns(std::mt19937& random) {
    // héros stands here in UTF-8 and in Latin-1, as it does among the irregular entries, so a noun
    // can meet an entry in its own encoding or in the other. The literal is cut between \xE9 and
    // colier because the hexadecimal escape would take the c as one more digit.
    constexpr std::array<std::string_view, 10> nouns = {"ami",
                                                        "dieu",
                                                        "héros",
                                                        "bijou",
                                                        "roi",
                                                        "h\xE9ros",
                                                        "\xE9"
                                                        "colier",
                                                        "duc",
                                                        "élève",
                                                        "porteur"};
    constexpr std::array<std::string_view, 6> codes = {"-", "I", "R", "C", "N", " "};
    std::uniform_int_distribution<std::size_t> noun(0, nouns.size() - 1);
    std::uniform_int_distribution<std::size_t> code(0, codes.size() - 1);
    // Zero gives an empty list, and eleven or twelve draws from ten nouns must repeat one.
    std::uniform_int_distribution<int> count(0, 12);
    std::string list = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
    for (int n = count(random); n > 0; --n) {
        list += L(nouns[noun(random)], codes[code(random)]);
    }
    return list;
}

// Gives zero to three entries, which may repeat. The entries after the UTF-16 mark are not turned
// into UTF-16: the two bytes merely make the first line invalid as UTF-8.
std::string RandomIrregulars(std::mt19937& random) {
    constexpr std::array<std::string_view, 5> entries = {"roi - reine\n", "héros - héroïne\n",
                                                         "h\xE9ros - h\xE9ro\xEFne\n",
                                                         "dieu - déesse\n", "porteur - porteuse\n"};
    std::uniform_int_distribution<std::size_t> entry(0, entries.size() - 1);
    std::string list = random() % 8 == 0 ? "\xFF\xFE" : "";
    for (int n = static_cast<int>(random() % 4); n > 0; --n) {
        list += entries[entry(random)];
    }
    return list;
}

TEST(DrillWarningTest, TheFolderWarningIsTheChecksWarning) {
    // The fixed seed draws the same lists in each run of one build, so a failing round can be
    // repeated.
    std::mt19937 random(29);
    TTempDir dir;
    TCheckOptions noSpelling;
    noSpelling.Spell = false;
    for (int round = 0; round < 300; ++round) {
        const std::string nouns = RandomNouns(random);
        const std::string irregulars = RandomIrregulars(random);
        // Random lists have no written-out warning to compare with, so a failure shows the two
        // lists themselves.
        SCOPED_TRACE(::testing::PrintToString(nouns) + " / " +
                     ::testing::PrintToString(irregulars));
        dir.Write(NounFileName, nouns);
        dir.Write(IrregularFileName, irregulars);
        EXPECT_EQ(DrillWarning(dir.Path()), DrillWarning(CheckFolder(dir.Path(), noSpelling)));
    }
}

} // namespace
} // namespace varlenc
