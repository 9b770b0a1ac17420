/*
 * Fixes the exact English and French wording of every kind of finding, from a table that pairs a
 * finding with its two expected texts. Each row goes through FindingText in both languages and
 * then through AppendFinding onto a string that already holds something. A second test walks the
 * values of the enumeration and asks for a row for each. The expected texts are written out here
 * and not taken from the table under test, so a changed wording has to be changed in both places.
 */
#include "check/finding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace varlenc {
namespace {

// One finding and what it must read in each language. A kind with a plural form has two rows, one
// whose Count stays at its default of 1 and one with 2.
struct TWordingCase {
    // Written as a braced list of kind, detail and count, the last two optional: {NoNoun} has an
    // empty detail and counts 1, while {C1Control, "U+0085, U+009B", 2} selects the plural.
    TFinding Finding;
    std::string English;
    std::string French;
};

// The rows have no names of their own and the suite numbers them, so the English wording is what
// tells a reader which row failed.
void PrintTo(const TWordingCase& c, std::ostream* os) {
    *os << c.English;
}

using enum TFindingKind;

// Every kind, and both forms of those whose detail lists several things.
const TWordingCase WordingCases[] = {
    {{MissingIrregular}, "missing irregular", "entrée manquante dans irreguliers.txt"},
    {{UnreadableIrregular},
     "irregular entry unreadable: irreguliers.txt is not valid UTF-8 (saved in another "
     "encoding?)",
     "entrée illisible dans irreguliers.txt\u00a0: fichier enregistré dans un autre "
     "encodage\u00a0?"},
    {{NoFeminine}, "no feminine", "aucun féminin\u00a0: l'exercice laisse ce substantif de côté"},
    {{DecomposedLetter, "U+0301"},
     "decomposed letter (combining mark U+0301): write the accented letter as one character",
     "lettre décomposée (diacritique combinant U+0301)\u00a0: écrivez la lettre accentuée en un "
     "seul "
     "caractère"},
    {{DecomposedLetter, "U+0301, U+0300", 2},
     "decomposed letters (combining marks U+0301, U+0300): write each accented letter as one "
     "character",
     "lettres décomposées (diacritiques combinants U+0301, U+0300)\u00a0: écrivez chaque lettre "
     "accentuée "
     "en un seul caractère"},
    {{OverlongForm, "C0 A0"},
     "overlong UTF-8 form (C0 A0): no keyboard types it",
     "forme UTF-8 trop longue (C0 A0)\u00a0: aucun clavier ne la tape"},
    {{UnknownWords, "étudiantte"},
     "unknown word: étudiantte",
     "mot inconnu du dictionnaire\u00a0: étudiantte"},
    // The command's wording keeps its one form, as the README gives it.
    {{UnknownWords, "zorglubine, zorglubette", 2},
     "unknown word: zorglubine, zorglubette",
     "mots inconnus du dictionnaire\u00a0: zorglubine, zorglubette"},
    {{ShortLine},
     "entry shorter than 31 characters",
     "ligne trop courte\u00a0: le code doit être en colonne 31"},
    {{TabInNoun},
     "has a tab in the noun's columns: columns are counted in characters, pad with spaces",
     "tabulation dans les colonnes du nom\u00a0: les colonnes se comptent en caractères, complétez "
     "avec des espaces"},
    {{CodeInColumn32, "R"},
     "has its code R in column 32 with column 31 blank: the code goes in column 31",
     "code R en colonne 32 et la colonne 31 vide\u00a0: le code doit être en colonne 31"},
    {{NoSeparator},
     "no \" - \" between masculine and feminine",
     "pas de «\u00a0-\u00a0» entre le masculin et le féminin"},
    {{Utf16File},
     "the file is UTF-16 (it starts with a UTF-16 byte-order mark); save it as UTF-8",
     "le fichier est en UTF-16 (il commence par une marque d'ordre des octets UTF-16)\u00a0: "
     "enregistrez-le en UTF-8"},
    {{Utf8Mark},
     "the file starts with a UTF-8 byte-order mark, which shifts the columns of its first line "
     "by one; save it without the mark",
     "le fichier commence par une marque d'ordre des octets UTF-8, qui décale d'une colonne sa "
     "première ligne\u00a0: enregistrez-le sans cette marque"},
    {{NulByte}, "NUL byte in the entry", "octet nul dans l'entrée"},
    {{NotUtf8},
     "not valid UTF-8 (saved in another encoding?)",
     "texte illisible en UTF-8 (fichier enregistré dans un autre encodage\u00a0?)"},
    {{NoNoun}, "no noun in columns 1-30", "aucun nom dans les colonnes 1 à 30"},
    {{MayBeCut},
     "the noun fills all 30 columns: it may have been cut",
     "le nom remplit les 30 colonnes\u00a0: il a peut-être été coupé"},
    {{C1Control, "U+009B"},
     "holds the C1 control character U+009B (a byte of another encoding?): delete it",
     "caractère de contrôle C1 U+009B (un octet d'un autre encodage\u00a0?)\u00a0: supprimez-le"},
    {{C1Control, "U+0085, U+009B", 2},
     "holds the C1 control characters U+0085, U+009B (bytes of another encoding?): delete them",
     "caractères de contrôle C1 U+0085, U+009B (des octets d'un autre encodage\u00a0?)\u00a0: "
     "supprimez-les"},
    {{BidiControl, "U+202E"},
     "holds the bidirectional control U+202E, which reorders the text around it: delete it",
     "caractère de contrôle bidirectionnel U+202E, qui inverse l'ordre du texte affiché\u00a0: "
     "supprimez-le"},
    {{BidiControl, "U+2066, U+2069", 2},
     "holds the bidirectional controls U+2066, U+2069, which reorder the text around them: "
     "delete them",
     "caractères de contrôle bidirectionnels U+2066, U+2069, qui inversent l'ordre du texte "
     "affiché\u00a0: supprimez-les"},
    {{ZeroWidthCharacter, "U+200B"},
     "holds the invisible character U+200B, which no learner can see or type: delete it",
     "caractère invisible U+200B\u00a0: aucun élève ne peut le voir ni le taper, supprimez-le"},
    {{ZeroWidthCharacter, "U+200D, U+FEFF", 2},
     "holds the invisible characters U+200D, U+FEFF, which no learner can see or type: delete "
     "them",
     "caractères invisibles U+200D, U+FEFF\u00a0: aucun élève ne peut les voir ni les taper, "
     "supprimez-les"},
    {{UnusedIrregular},
     "is used by no irregular noun",
     "entrée qu'aucun substantif irrégulier n'utilise"},
    {{OverriddenIrregular},
     "is used by no irregular noun (a later line overrides it)",
     "entrée inutilisée\u00a0: une ligne plus bas la remplace"},
    {{ListedTwice, "18"},
     "is listed twice (first at line 18)",
     "substantif déjà dans la liste (ligne 18)"},
    {{DictionaryUnreadable, "/usr/share/hunspell/fr_FR.aff"},
     "the dictionary /usr/share/hunspell/fr_FR.aff cannot be read",
     "le dictionnaire /usr/share/hunspell/fr_FR.aff ne peut pas être lu (paquet Debian "
     "hunspell-fr-comprehensive)"},
    {{AcceptedWordsUnreadable, "mots-acceptes.txt"},
     "the words to accept mots-acceptes.txt cannot be read",
     "la liste de mots acceptés mots-acceptes.txt ne peut pas être lue"},
};

// The fixture holds nothing: a test's whole input is its row of WordingCases.
class FindingWordingTest : public ::testing::TestWithParam<TWordingCase> {};

TEST_P(FindingWordingTest, EnglishForTheCommandAndFrenchForTheWindow) {
    const TWordingCase& c = GetParam();
    // The English call also covers the kind whose plural exists in French alone: with a Count of
    // 2, UnknownWords must keep "unknown word" here and change to "mots inconnus" in the next
    // line.
    EXPECT_EQ(FindingText(c.Finding, TLanguage::English), c.English);
    EXPECT_EQ(FindingText(c.Finding, TLanguage::French), c.French);
    // Appended, not assigned: a problem column joins several findings.
    std::string column = "x; ";
    // FindingText starts from an empty string and could not show whether the earlier text
    // survives, so AppendFinding is called directly on a string that is not empty.
    AppendFinding(column, c.Finding, TLanguage::French);
    EXPECT_EQ(column, "x; " + c.French);
}

// Each row becomes a test of its own, so one wrong wording does not hide the state of the others.
INSTANTIATE_TEST_SUITE_P(Kinds, FindingWordingTest, ::testing::ValuesIn(WordingCases));

// A kind added without its row here would go to the window without its French being checked.
TEST(FindingWordingTest, EveryKindHasItsRow) {
    // A set, because a kind with a singular and a plural row comes up twice, and because the rows
    // need not follow the order of the enumeration.
    std::set<int> kinds;
    for (const TWordingCase& c : WordingCases) {
        // Kinds alone are gathered, not their counts: a plural form added without its second row
        // would pass this test.
        kinds.insert(static_cast<int>(c.Finding.Kind));
    }
    // FindingKindCount is computed from AcceptedWordsUnreadable, so a new kind must go before that
    // one, or the count must follow the new last kind. Otherwise this loop would end before
    // reaching it.
    for (int kind = 0; kind < FindingKindCount; ++kind) {
        // An expectation that fails does not end the loop, so one run names all the gaps. The
        // number is the kind's value: "kind 5" would mean that UnknownWords has no row.
        EXPECT_TRUE(kinds.contains(kind)) << "kind " << kind;
    }
}

} // namespace
} // namespace varlenc
