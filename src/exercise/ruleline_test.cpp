/*
 * Checks the rule sentence for a table of nouns, and the rule wordings behind it. Each table row
 * goes through GetFeminine and then RuleLine, so a change in the derivation of the replies shows
 * up here as well as one in the sentence. The second test compares RuleWording with RuleText for a
 * few rules and fixes the two wordings that are sentences of their own.
 */
#include "exercise/ruleline.h"

#include "feminine/feminine.h"
#include "feminine/irregularlookup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace varlenc {
namespace {

// Line is the whole expected sentence, prefix included; an irregular noun also depends on the
// pairs listed in the first test.
struct TRuleLineCase {
    std::string Masculine;
    char Code;
    std::string Line;
};

// The replies come from the derivation itself, so the example is always the noun's own.
const TRuleLineCase Cases[] = {
    {"acteur", 'R', "Règle : -teur → -trice (un acteur → une actrice)"},
    {"chanteur", 'R', "Règle : -teur → -teuse (liste) (un chanteur → une chanteuse)"},
    {"danseur", 'R', "Règle : -eur → -euse (un danseur → une danseuse)"},
    {"inventeur", 'r',
     "Règle : -teur → -trice ou -teuse (un inventeur → une inventrice / une inventeuse)"},
    {"demandeur (juridique)", 'L',
     "Règle : -eur → -eresse (liste) (un demandeur → une "
     "demanderesse)"},
    {"ami", '-', "Règle : +e (un ami → une amie)"},
    {"veuf", 'R', "Règle : -f → -ve (un veuf → une veuve)"},
    {"prof", 'M', "Règle : une X / une Xe (un prof → une prof / une profe)"},
    {"pompier", 'P', "Règle : « femme » + nom (un pompier → un pompier / une femme pompier)"},
    {"témoin", 'N', "Règle : pas de féminin (un témoin → un témoin)"},
    {"roi", 'I', "Règle : forme irrégulière"},
    {"porteur", 'I', "Règle : -teur → -teuse (liste des irréguliers) (un porteur → une porteuse)"},
    {"pompier (métier)", 'I',
     "Règle : -er → -ère (liste des irréguliers) (un pompier → une pompière / une femme "
     "pompier)"},
    {"auteur", 'I',
     "Règle : -teur → -trice ou -eur → -eure (liste des irréguliers) (un auteur → une autrice / "
     "une auteure)"},
    {"roi (vieilli)", 'i', "Règle : forme irrégulière"},
    {"élève", 'C', "Règle : même forme, seul l'article change"},
    {"médecin", 'm', "Règle : même forme, seul l'article change"},
};

TEST(RuleLine, NamesTheRuleWithTheNounAsExample) {
    // "pompier (métier)" is entered with its note, which keeps it apart from the plain "pompier"
    // of code 'P' in the table. The note is absent from the example, which says "un pompier".
    const TIrregulars irregulars = {{"roi", "reine", "reine"},
                                    {"porteur", "porteuse", "porteuse"},
                                    {"pompier (métier)", "pompière", "femme pompier"},
                                    {"auteur", "autrice", "auteure"}};
    const TIrregularLookup lookup(irregulars);
    for (const TRuleLineCase& c : Cases) {
        SCOPED_TRACE(c.Masculine);
        const TNoun noun{c.Masculine, c.Code};
        std::string answer1;
        std::string answer2;
        // Fills both replies, equal when one form is accepted: acteur shows "une actrice" once,
        // while inventeur shows "une inventrice / une inventeuse".
        GetFeminine(noun, lookup, answer1, answer2);
        EXPECT_EQ(RuleLine(noun, answer1, answer2), c.Line);
    }
}

TEST(RuleLine, TheReviewWordingIsTheCheckersExceptForTheTwoSentences) {
    EXPECT_EQ(RuleWording(TRule::Irregular), "forme irrégulière");
    EXPECT_EQ(RuleWording(TRule::SameForm), "même forme, seul l'article change");
    // Rules for which both functions must give the same text, an ending rule with its list note
    // and the absence of a rule among them.
    const std::pair<TRule, std::string_view> shared[] = {
        {TRule::TeurTrice, "-teur → -trice"},
        {TRule::PlusE, "+e"},
        {TRule::EurEresse, "-eur → -eresse (liste)"},
        {TRule::None, "aucune règle"},
    };
    for (const auto& [rule, wording] : shared) {
        EXPECT_EQ(RuleWording(rule), wording);
        EXPECT_EQ(RuleText(rule), wording);
    }
}

} // namespace
} // namespace varlenc
