#include "feminine/diagnosis.h"

#include "feminine/feminine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlenc {
namespace {

struct TDiagnosisCase {
    std::string Masculine;
    char Code;
    std::string Reply;
    TMistakeKind Kind;
    std::string Sentence;
};

using enum TMistakeKind;

// "acteur" R accepts only "une actrice". Rows marked "tie" are replies that two kinds could
// claim: the first kind of the order wins, and a wrong article leaves the noun part to decide.
const TDiagnosisCase Cases[] = {
    {"acteur", 'R', "", NoReply, "aucune réponse"},
    {"acteur", 'R', "  ", NoReply, "aucune réponse"},
    {"acteur", 'R', "une", Article, "article\u00a0: il manque le nom"},
    {"acteur", 'R', "une ", Article, "article\u00a0: il manque le nom"},
    {"pompier", 'P', "Un", Article, "article\u00a0: il manque le nom"},
    {"acteur", 'R', "une une actrice", Article, "article\u00a0: «\u00a0une\u00a0» tapé deux fois"},
    {"pompier", 'P', "un un pompier", Article, "article\u00a0: «\u00a0un\u00a0» tapé deux fois"},
    {"demandeur (juridique)", 'R', "une demanderesse (juridique)", Letter,
     "lettre\u00a0: n'écrivez pas la note «\u00a0(juridique)\u00a0»"},
    {"demandeur (juridique)", 'R', "une demanderesse(juridique)", Letter,
     "lettre\u00a0: n'écrivez pas la note «\u00a0(juridique)\u00a0»"},
    // Blanks at the ends of a quoted piece are not quoted: no doubled space in the guillemets.
    {"acteur", 'R', "une x actrice", Letter, "lettre\u00a0: «\u00a0x\u00a0» en trop"},
    {"acteur", 'R', "un actrice", Article,
     "article\u00a0: «\u00a0un\u00a0» tapé, «\u00a0une\u00a0» attendu"},
    {"acteur", 'R', "la actrice", Article,
     "article\u00a0: «\u00a0la\u00a0» tapé, «\u00a0une\u00a0» attendu"},
    {"acteur", 'R', "l'actrice", Article,
     "article\u00a0: «\u00a0l'\u00a0» tapé, «\u00a0une\u00a0» attendu"},
    {"acteur", 'R', "actrice", Article, "article\u00a0: il manque «\u00a0une\u00a0»"},
    {"pompier", 'P', "une pompier", Article,
     "article\u00a0: «\u00a0une\u00a0» tapé, «\u00a0un\u00a0» attendu"},
    {"acteur", 'R', "une Actrice", Capital,
     "majuscule\u00a0: «\u00a0Actrice\u00a0» tapé, «\u00a0actrice\u00a0» attendu"},
    {"élève", 'C', "une Élève", Capital,
     "majuscule\u00a0: «\u00a0Élève\u00a0» tapé, «\u00a0élève\u00a0» attendu"},
    // tie: an article that differs only by a capital is a capital.
    {"acteur", 'R', "Une actrice", Capital,
     "majuscule\u00a0: «\u00a0Une\u00a0» tapé, «\u00a0une\u00a0» attendu"},
    // tie: wrong article and wrong noun: the noun part decides.
    {"acteur", 'R', "la Actrice", Capital,
     "majuscule\u00a0: «\u00a0Actrice\u00a0» tapé, «\u00a0actrice\u00a0» attendu"},
    {"acteur", 'R', "une actrice ", Space, "espace\u00a0: une espace en trop à la fin"},
    {"acteur", 'R', " une actrice", Space, "espace\u00a0: une espace en trop au début"},
    {"acteur", 'R', "une  actrice", Space, "espace\u00a0: une espace en trop"},
    {"acteur", 'R', "une actrice  ", Space, "espace\u00a0: des espaces en trop à la fin"},
    {"acteur", 'R', "uneactrice", Space, "espace\u00a0: il manque une espace"},
    {"acteur", 'R',
     "une\xC2\xA0"
     "actrice",
     Space, "espace\u00a0: une espace insécable au lieu d'une espace simple"},
    {"acteur", 'R', "une\tactrice", Space,
     "espace\u00a0: une tabulation au lieu d'une espace simple"},
    {"étudiant", '-', "une etudiante", Accent,
     "accent\u00a0: «\u00a0e\u00a0» tapé, «\u00a0é\u00a0» attendu"},
    {"étudiant", '-', "une e\xCC\x81tudiante", Accent,
     "accent\u00a0: «\u00a0é\u00a0» tapé en deux caractères"},
    {"élève", 'C', "une elève", Accent,
     "accent\u00a0: «\u00a0e\u00a0» tapé, «\u00a0é\u00a0» attendu"},
    {"garçon", 'N', "un garcon", Accent,
     "accent\u00a0: «\u00a0c\u00a0» tapé, «\u00a0ç\u00a0» attendu"},
    // tie: "+e" would give it too, but the accent comes first.
    {"boulanger", 'R', "une boulangere", Accent,
     "accent\u00a0: «\u00a0e\u00a0» tapé, «\u00a0è\u00a0» attendu"},
    {"acteur", 'R', "une acteuse", Rule,
     "règle\u00a0: -teur → -teuse appliquée\u00a0; ici -teur → -trice"},
    // tie: a letter is missing, but "+e" gives exactly this reply.
    {"lion", 'R', "une lione", Rule, "règle\u00a0: +e appliquée\u00a0; ici -n → -nne"},
    {"Africain", '-', "une Africain", Rule,
     "règle\u00a0: même forme (comme un élève)\u00a0; ici +e"},
    {"acteur", 'R', "un acteur", Rule,
     "règle\u00a0: pas de féminin (comme un témoin)\u00a0; ici -teur → -trice"},
    {"chanteur", 'R', "une chantrice", Rule,
     "règle\u00a0: -teur → -trice appliquée\u00a0; ici -teur → -teuse"},
    {"avocat", 'R', "une avocatte", Rule, "règle\u00a0: -t → -tte appliquée\u00a0; ici -t → -te"},
    {"porteur", 'I', "une portrice", Rule,
     "règle\u00a0: -teur → -trice appliquée\u00a0; ici -teur → -teuse"},
    // tie: wrong article and a rule's noun.
    {"acteur", 'R', "la acteuse", Rule,
     "règle\u00a0: -teur → -teuse appliquée\u00a0; ici -teur → -trice"},
    {"acteur", 'R', "une actrise", Letter,
     "lettre\u00a0: «\u00a0s\u00a0» au lieu de «\u00a0c\u00a0»"},
    {"boulanger", 'R', "une boulangèr", Letter,
     "lettre\u00a0: il manque un «\u00a0e\u00a0» à la fin"},
    {"acteur", 'R', "une acctrice", Letter, "lettre\u00a0: «\u00a0c\u00a0» en trop"},
    {"acteur", 'R', "une axtrise", Letter,
     "lettre\u00a0: «\u00a0x\u00a0» au lieu de «\u00a0c\u00a0»\u00a0; «\u00a0s\u00a0» au lieu de "
     "«\u00a0c\u00a0»"},
    {"acteur", 'R', "une zorglub", Letter, "lettre\u00a0: plusieurs lettres diffèrent"},
    // Two kinds at once are no one kind: the letters are named.
    {"acteur", 'R', "une Actrice ", Letter,
     "lettre\u00a0: «\u00a0A\u00a0» au lieu de «\u00a0a\u00a0»\u00a0; une espace en trop à la fin"},
    // Of the two accepted replies, the nearer is the one compared.
    {"professeur", 'M', "une professeurre", Letter, "lettre\u00a0: «\u00a0r\u00a0» en trop"},
};

TEST(Diagnose, KindAndSentence) {
    const TIrregulars irregulars = {{"porteur", "porteuse", "porteuse"}};
    const TIrregularLookup lookup(irregulars);
    for (const TDiagnosisCase& c : Cases) {
        SCOPED_TRACE(c.Masculine + " " + c.Code + " \"" + c.Reply + "\"");
        const std::optional<TDiagnosis> diagnosis =
            Diagnose(TNoun{c.Masculine, c.Code}, lookup, c.Reply);
        ASSERT_TRUE(diagnosis.has_value());
        EXPECT_EQ(diagnosis->Kind, c.Kind);
        EXPECT_EQ(diagnosis->Sentence, c.Sentence);
        const std::string word(MistakeWord(c.Kind));
        EXPECT_TRUE(diagnosis->Sentence == word ||
                    diagnosis->Sentence.starts_with(word + "\u00a0: "));
    }
}

TEST(Diagnose, NothingForAnAcceptedReply) {
    const TIrregulars irregulars = {{"roi", "reine", "reine"}};
    const TIrregularLookup lookup(irregulars);
    EXPECT_FALSE(Diagnose(TNoun{"acteur", 'R'}, lookup, "une actrice"));
    EXPECT_FALSE(Diagnose(TNoun{"inventeur", 'r'}, lookup, "une inventeuse"));
    EXPECT_FALSE(Diagnose(TNoun{"professeur", 'M'}, lookup, "une professeure"));
    EXPECT_FALSE(Diagnose(TNoun{"roi", 'I'}, lookup, "une reine"));
    // Under the capital letter the -teuse form is another rule's.
    EXPECT_TRUE(Diagnose(TNoun{"inventeur", 'R'}, lookup, "une inventeuse"));
}

// An irregular noun missing from the list has no reply to compare with; nothing breaks.
TEST(Diagnose, AnIrregularNounMissingFromTheList) {
    const TIrregulars none;
    const std::optional<TDiagnosis> diagnosis =
        Diagnose(TNoun{"roi", 'I'}, TIrregularLookup(none), "une reine");
    ASSERT_TRUE(diagnosis.has_value());
    EXPECT_EQ(diagnosis->Kind, Letter);
    EXPECT_EQ(diagnosis->Accepted, "");
}

TEST(Diagnose, TheDifferenceAlignsTheReplyWithTheAcceptedReply) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    using enum TDiffKind;
    const std::optional<TDiagnosis> accent =
        Diagnose(TNoun{"étudiant", '-'}, lookup, "une etudiante");
    ASSERT_TRUE(accent.has_value());
    EXPECT_EQ(accent->Accepted, "une étudiante");
    EXPECT_EQ(accent->Difference,
              (std::vector<TDiffSegment>{
                  {Same, "une ", "une "}, {Replaced, "e", "é"}, {Same, "tudiante", "tudiante"}}));
    const std::optional<TDiagnosis> article = Diagnose(TNoun{"élève", 'C'}, lookup, "élève");
    ASSERT_TRUE(article.has_value());
    EXPECT_EQ(article->Difference,
              (std::vector<TDiffSegment>{{Missing, "", "une "}, {Same, "élève", "élève"}}));
    const std::optional<TDiagnosis> rule = Diagnose(TNoun{"acteur", 'R'}, lookup, "une acteuse");
    ASSERT_TRUE(rule.has_value());
    EXPECT_EQ(rule->Accepted, "une actrice");
    EXPECT_EQ(rule->Difference,
              (std::vector<TDiffSegment>{
                  {Same, "une act", "une act"}, {Replaced, "eus", "ric"}, {Same, "e", "e"}}));
}

struct TLetterSlipCase {
    std::string Reply;
    std::string Named; // a difference the sentence names, empty when too many letters differ
};

// Up to two differences of up to four letters in all are named; beyond, one sentence says that
// several letters differ. "acteur" R accepts only "une actrice".
TEST(Diagnose, NamesAFewLetterSlipsAndNoMore) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    const TNoun acteur{"acteur", 'R'};
    const std::string many = Diagnose(acteur, lookup, "une zorglub")->Sentence;
    const TLetterSlipCase cases[] = {
        {"une axtrise", "x"},        // two differences
        {"une axtzise", ""},         // three, one letter each
        {"une actricexxxx", "xxxx"}, // four letters in one difference
        {"une actricexxxxx", ""},    // five
        {"une axtricexxx", "xxx"},   // four letters in two differences
        {"une axtricexxxx", ""},     // five in two
    };
    for (const TLetterSlipCase& c : cases) {
        SCOPED_TRACE(c.Reply);
        const std::optional<TDiagnosis> diagnosis = Diagnose(acteur, lookup, c.Reply);
        ASSERT_TRUE(diagnosis.has_value());
        EXPECT_EQ(diagnosis->Kind, Letter);
        if (c.Named.empty()) {
            EXPECT_EQ(diagnosis->Sentence, many);
        } else {
            EXPECT_NE(diagnosis->Sentence, many);
            EXPECT_NE(diagnosis->Sentence.find(c.Named), std::string::npos) << diagnosis->Sentence;
        }
    }
}

struct TNearestCase {
    std::string Masculine;
    char Code;
    std::string Reply;
    int Compared; // 1 or 2: the accepted reply it is compared with
};

// A letter slip is shown against the accepted reply with the fewest edits, the first on a tie.
TEST(Diagnose, ComparesWithTheNearerAcceptedReplyTheFirstOnATie) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    const TNearestCase cases[] = {
        {"professeur", 'M', "une professeurre", 2},
        {"professeur", 'M', "une profeseur", 1},
        // One edit from each: an extra x, or x in place of e.
        {"professeur", 'M', "une professeurx", 1},
        {"inventeur", 'r', "une inventeuze", 2},
        {"inventeur", 'r', "une inventrise", 1},
    };
    for (const TNearestCase& c : cases) {
        SCOPED_TRACE(c.Masculine + " " + c.Code + " \"" + c.Reply + "\"");
        const TNoun noun{c.Masculine, c.Code};
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, lookup, answer1, answer2);
        ASSERT_NE(answer1, answer2);
        const std::optional<TDiagnosis> diagnosis = Diagnose(noun, lookup, c.Reply);
        ASSERT_TRUE(diagnosis.has_value());
        EXPECT_EQ(diagnosis->Kind, Letter);
        EXPECT_EQ(diagnosis->Accepted, c.Compared == 1 ? answer1 : answer2);
    }
}

// `unit` `count` times, by doubling: a paste of 100 MB is made in a few copies.
std::string Repeated(const std::string& unit, std::size_t count) {
    std::string text = unit;
    while (text.size() * 2 <= unit.size() * count) {
        text += text;
    }
    text.append(text, 0, unit.size() * count - text.size());
    return text;
}

struct TPasteCase {
    std::string Reply;
    std::string Shown; // the difference's typed parts together
};

// A paste far longer than the accepted reply is a letter mistake at once; past
// MaxComparedReplyBytes only its start is compared and shown, cut at a character, so that
// neither the time nor the memory follow its length.
TEST(Diagnose, APasteIsComparedByItsStartOnly) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    const std::string actrice = "une actrice";
    const TPasteCase cases[] = {
        {actrice + std::string(200, 'x'), actrice + std::string(200, 'x')},
        {std::string(200, 'x') + actrice, std::string(200, 'x') + actrice},
        {actrice + Repeated("é", 50'000'000), actrice + Repeated("é", 506) + "…"},
        // NOLINTNEXTLINE(bugprone-string-constructor): a 100 MB paste, on purpose
        {std::string(100'000'000, 'x'), std::string(MaxComparedReplyBytes, 'x') + "…"},
    };
    for (const TPasteCase& c : cases) {
        SCOPED_TRACE(c.Reply.substr(0, 40) + "… (" + std::to_string(c.Reply.size()) + " bytes)");
        const std::optional<TDiagnosis> diagnosis = Diagnose(TNoun{"acteur", 'R'}, lookup, c.Reply);
        ASSERT_TRUE(diagnosis.has_value());
        EXPECT_EQ(diagnosis->Kind, Letter);
        EXPECT_EQ(diagnosis->Sentence, "lettre\u00a0: plusieurs lettres diffèrent");
        EXPECT_EQ(diagnosis->Accepted, actrice);
        std::string typed;
        std::string expected;
        for (const TDiffSegment& segment : diagnosis->Difference) {
            typed += segment.Typed;
            expected += segment.Expected;
        }
        EXPECT_EQ(typed, c.Shown);
        EXPECT_EQ(expected, actrice);
    }
}

} // namespace
} // namespace varlenc
