/*
 * Turns a finding into text by looking up its kind in one constant table and putting its detail
 * where the wording has {}. The kind's numeric value is the index of its row, and a check at
 * compile time refuses a table in another order. AppendFinding does the work on the caller's
 * string; AppendFindings calls it for a list and writes the separators, and FindingText calls it
 * on an empty string. What the caller's string already holds is kept, and no state stays between
 * calls.
 */
#include "check/finding.h"

#include <array>

namespace varlenc {

namespace {

// "{}" stands for the finding's detail; the plural forms serve a detail that lists several.
struct TWording {
    TFindingKind Kind;
    const char* English;
    const char* French;
    // Null means that the first form serves for several things too. UnknownWords uses this: it has
    // a plural in French and null in English.
    const char* EnglishMany = nullptr;
    const char* FrenchMany = nullptr;
};

using enum TFindingKind;

// The size is FindingKindCount, so a row too many does not compile. A row too few leaves the last
// one zeroed: its Kind would be 0, which is MissingIrregular, and InKindOrder would refuse it.
constexpr std::array<TWording, FindingKindCount> Wordings{{
    {MissingIrregular, "missing irregular", "entrée manquante dans irreguliers.txt"},
    {UnreadableIrregular,
     "irregular entry unreadable: irreguliers.txt is not valid UTF-8 (saved in another "
     "encoding?)",
     "entrée illisible dans irreguliers.txt\u00a0: fichier enregistré dans un autre "
     "encodage\u00a0?"},
    {NoFeminine, "no feminine", "aucun féminin\u00a0: l'exercice laisse ce substantif de côté"},
    {DecomposedLetter,
     "decomposed letter (combining mark {}): write the accented letter as one character",
     "lettre décomposée (diacritique combinant {})\u00a0: écrivez la lettre accentuée en un seul "
     "caractère",
     "decomposed letters (combining marks {}): write each accented letter as one character",
     "lettres décomposées (diacritiques combinants {})\u00a0: écrivez chaque lettre accentuée en "
     "un "
     "seul "
     "caractère"},
    {OverlongForm, "overlong UTF-8 form ({}): no keyboard types it",
     "forme UTF-8 trop longue ({})\u00a0: aucun clavier ne la tape"},
    {UnknownWords, "unknown word: {}", "mot inconnu du dictionnaire\u00a0: {}", nullptr,
     "mots inconnus du dictionnaire\u00a0: {}"},
    {ShortLine, "entry shorter than 31 characters",
     "ligne trop courte\u00a0: le code doit être en colonne 31"},
    {TabInNoun,
     "has a tab in the noun's columns: columns are counted in characters, pad with spaces",
     "tabulation dans les colonnes du nom\u00a0: les colonnes se comptent en caractères, complétez "
     "avec des espaces"},
    {CodeInColumn32,
     "has its code {} in column 32 with column 31 blank: the code goes in column 31",
     "code {} en colonne 32 et la colonne 31 vide\u00a0: le code doit être en colonne 31"},
    {NoSeparator, "no \" - \" between masculine and feminine",
     "pas de «\u00a0-\u00a0» entre le masculin et le féminin"},
    {Utf16File, "the file is UTF-16 (it starts with a UTF-16 byte-order mark); save it as UTF-8",
     "le fichier est en UTF-16 (il commence par une marque d'ordre des octets UTF-16)\u00a0: "
     "enregistrez-le en UTF-8"},
    {Utf8Mark,
     "the file starts with a UTF-8 byte-order mark, which shifts the columns of its first line "
     "by one; save it without the mark",
     "le fichier commence par une marque d'ordre des octets UTF-8, qui décale d'une colonne sa "
     "première ligne\u00a0: enregistrez-le sans cette marque"},
    {NulByte, "NUL byte in the entry", "octet nul dans l'entrée"},
    {NotUtf8, "not valid UTF-8 (saved in another encoding?)",
     "texte illisible en UTF-8 (fichier enregistré dans un autre encodage\u00a0?)"},
    {NoNoun, "no noun in columns 1-30", "aucun nom dans les colonnes 1 à 30"},
    {MayBeCut, "the noun fills all 30 columns: it may have been cut",
     "le nom remplit les 30 colonnes\u00a0: il a peut-être été coupé"},
    {C1Control, "holds the C1 control character {} (a byte of another encoding?): delete it",
     "caractère de contrôle C1 {} (un octet d'un autre encodage\u00a0?)\u00a0: supprimez-le",
     "holds the C1 control characters {} (bytes of another encoding?): delete them",
     "caractères de contrôle C1 {} (des octets d'un autre encodage\u00a0?)\u00a0: supprimez-les"},
    {BidiControl,
     "holds the bidirectional control {}, which reorders the text around it: delete it",
     "caractère de contrôle bidirectionnel {}, qui inverse l'ordre du texte affiché\u00a0: "
     "supprimez-le",
     "holds the bidirectional controls {}, which reorder the text around them: delete them",
     "caractères de contrôle bidirectionnels {}, qui inversent l'ordre du texte affiché\u00a0: "
     "supprimez-les"},
    {ZeroWidthCharacter,
     "holds the invisible character {}, which no learner can see or type: delete it",
     "caractère invisible {}\u00a0: aucun élève ne peut le voir ni le taper, supprimez-le",
     "holds the invisible characters {}, which no learner can see or type: delete them",
     "caractères invisibles {}\u00a0: aucun élève ne peut les voir ni les taper, supprimez-les"},
    {UnusedIrregular, "is used by no irregular noun",
     "entrée qu'aucun substantif irrégulier n'utilise"},
    {OverriddenIrregular, "is used by no irregular noun (a later line overrides it)",
     "entrée inutilisée\u00a0: une ligne plus bas la remplace"},
    {ListedTwice, "is listed twice (first at line {})", "substantif déjà dans la liste (ligne {})"},
    {DictionaryUnreadable, "the dictionary {} cannot be read",
     "le dictionnaire {} ne peut pas être lu (paquet Debian hunspell-fr-comprehensive)"},
    {AcceptedWordsUnreadable, "the words to accept {} cannot be read",
     "la liste de mots acceptés {} ne peut pas être lue"},
}};

// The table is in the order of the kinds, so that a kind finds its row by its value.
constexpr bool InKindOrder() {
    // With the rows of ShortLine (6) and TabInNoun (7) swapped, row 6 would hold the value 7 and
    // the answer would be false.
    for (std::size_t i = 0; i < Wordings.size(); ++i) {
        if (static_cast<std::size_t>(Wordings[i].Kind) != i) {
            return false;
        }
    }
    return true;
}
// A row out of order stops the build here; otherwise AppendFinding would give one kind the words
// of another.
static_assert(InKindOrder());

} // namespace

void AppendFinding(std::string& out, const TFinding& finding, TLanguage language) {
    // Finding the row is a plain index without a search or a range check, so Kind must be one of
    // the enumerators.
    const TWording& wording = Wordings[static_cast<std::size_t>(finding.Kind)];
    const bool french = language == TLanguage::French;
    const char* many = french ? wording.FrenchMany : wording.EnglishMany;
    // The plural needs both a Count above 1 and a plural form in this language. Two unknown words
    // give "mots inconnus" in French and still "unknown word" in English. The choice rests on
    // Count, not on what Detail holds, so whoever makes the finding must keep the two in step.
    const std::string_view text =
        finding.Count > 1 && many ? many : (french ? wording.French : wording.English);
    const std::size_t slot = text.find("{}");
    // A wording without a slot is appended whole, and a Detail given with such a kind does not
    // show.
    if (slot == std::string_view::npos) {
        out.append(text);
        return;
    }
    // The slot is two characters wide, hence the + 2. In "unknown word: {}" it stands at 14, so
    // the result is the first 14 characters, the detail, and the empty rest from 16. The search is
    // not repeated, so a {} inside the detail, such as a file's name, stays as it is.
    out.append(text.substr(0, slot)).append(finding.Detail).append(text.substr(slot + 2));
}

void AppendFindings(std::string& out, const std::vector<TFinding>& findings, TLanguage language) {
    for (std::size_t i = 0; i < findings.size(); ++i) {
        // Writing the separator before each finding but the first leaves none at either end, and
        // an empty list appends nothing.
        if (i > 0) {
            // The no-break space keeps the French semicolon on the same line as the word before
            // it.
            out.append(language == TLanguage::French ? "\u00a0; " : "; ");
        }
        AppendFinding(out, findings[i], language);
    }
}

std::string FindingText(const TFinding& finding, TLanguage language) {
    std::string text;
    AppendFinding(text, finding, language);
    return text;
}

} // namespace varlenc
