#include "check/nouncheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlenc {
namespace {

// One noun against an irregular list, without a folder or a dictionary: its replies and its
// problem column in both languages.
struct TNounCase {
    const char* Name;
    // Plain bytes, made a TNoun in the test: at -O2 GCC 12 takes a string inside a table's
    // nested braces for one that may be used uninitialised.
    struct {
        const char* Masculine;
        char Code;
    } Noun;
    TIrregulars Irregulars;
    std::string Answer1;
    std::string Answer2;
    std::string English;
    std::string French;
    bool UntypableInMasculine = false;
};

void PrintTo(const TNounCase& c, std::ostream* os) {
    *os << c.Name;
}

class CheckNounTest : public ::testing::TestWithParam<TNounCase> {};

TEST_P(CheckNounTest, RepliesAndProblems) {
    const TNounCase& c = GetParam();
    const TIrregularLookup lookup(c.Irregulars);
    const TUnreadableEntries unreadable = UnreadableEntries(c.Irregulars);
    const TIrregularLookup unreadableLookup(unreadable.Entries);
    TNounCheck check;
    // Reused, as the checker reuses it: nothing of an earlier noun may stay.
    check.Problems.Unknown = {"reste"};
    check.Problems.Untypable = TFinding{TFindingKind::OverlongForm, "C0 A0"};
    CheckNoun(TNoun{c.Noun.Masculine, c.Noun.Code}, lookup, unreadableLookup, nullptr, check);
    EXPECT_EQ(check.Answer1, c.Answer1);
    EXPECT_EQ(check.Answer2, c.Answer2);
    std::string english;
    AppendProblems(english, check.Problems, TLanguage::English);
    EXPECT_EQ(english, c.English);
    std::string french;
    AppendProblems(french, check.Problems, TLanguage::French);
    EXPECT_EQ(french, c.French);
    EXPECT_EQ(check.Problems.UntypableInMasculine, c.UntypableInMasculine);
    EXPECT_EQ(check.Problems.Empty(), c.English.empty());
}

const TNounCase NounCases[] = {
    TNounCase{"Clean", {"ami", '-'}, {}, "une amie", "une amie", "", ""},
    TNounCase{
        "Irregular", {"roi", 'I'}, {{"roi", "reine", "reine"}}, "une reine", "une reine", "", ""},
    TNounCase{"MissingIrregular",
              {"dieu", 'I'},
              {{"roi", "reine", "reine"}},
              "",
              "",
              "missing irregular",
              "entrée manquante dans irreguliers.txt"},
    // The small letter is as irregular as the capital.
    TNounCase{"MissingIrregularSmallLetter",
              {"dieu", 'i'},
              {{"roi", "reine", "reine"}},
              "",
              "",
              "missing irregular",
              "entrée manquante dans irreguliers.txt"},
    TNounCase{"IrregularInLatin1",
              {"héros", 'I'},
              {{"h\xE9ros", "h\xE9ro\xEFne", "h\xE9ro\xEFne"}},
              "",
              "",
              "irregular entry unreadable: irreguliers.txt is not valid UTF-8 (saved in "
              "another encoding?)",
              "entrée illisible dans irreguliers.txt\u00a0: fichier enregistré dans un autre "
              "encodage\u00a0?"},
    TNounCase{"NoFeminine",
              {"bijou", 'R'},
              {},
              "une ",
              "une ",
              "no feminine",
              "aucun féminin\u00a0: l'exercice laisse ce substantif de côté"},
    TNounCase{"DecomposedMasculine",
              {"e\xCC\x81le\xCC\x80ve", 'C'},
              {},
              "une e\xCC\x81le\xCC\x80ve",
              "une e\xCC\x81le\xCC\x80ve",
              "decomposed letters (combining marks U+0301, U+0300): write each accented "
              "letter as one character",
              "lettres décomposées (diacritiques combinants U+0301, U+0300)\u00a0: écrivez chaque "
              "lettre accentuée en un seul caractère",
              true},
    // The irregular entry brings the letter; a missing entry and an untypable noun are
    // both told, "; " between them (" ; " in French).
    TNounCase{
        "DecomposedFeminine",
        {"héros", 'I'},
        {{"héros", "héroi\xCC\x88ne", "héroi\xCC\x88ne"}},
        "une héroi\xCC\x88ne",
        "une héroi\xCC\x88ne",
        "decomposed letter (combining mark U+0308): write the accented letter as one "
        "character",
        "lettre décomposée (diacritique combinant U+0308)\u00a0: écrivez la lettre accentuée en "
        "un seul caractère"},
    TNounCase{"MissingAndOverlong",
              {"roi\xC0\xA0", 'I'},
              {},
              "",
              "",
              "missing irregular; overlong UTF-8 form (C0 A0): no keyboard types it",
              "entrée manquante dans irreguliers.txt\u00a0; forme UTF-8 trop longue (C0 A0)\u00a0: "
              "aucun clavier ne la tape",
              true},
};

INSTANTIATE_TEST_SUITE_P(Nouns, CheckNounTest, ::testing::ValuesIn(NounCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace varlenc
