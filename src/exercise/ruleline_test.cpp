/*
 * Checks the sentence from end to end and the wordings it is made of. The first test runs each
 * case through GetFeminine and hands the two replies to RuleLine, so a change in the derivation,
 * the irregular lookup or the sentence building can fail it. The second compares RuleWording,
 * which the learner reads, with RuleText, the checker's short name, for chosen rules, then scans
 * the wording of every rule.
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

// Masculine is the entry as the list spells it, with any bracketed note: "demandeur (juridique)"
// goes in whole, and its expected line shows only "un demandeur".
struct TRuleLineCase {
    std::string Masculine;
    char Code;
    std::string Line;
};

// The replies come from the derivation itself, so the example is always the noun's own.
const TRuleLineCase Cases[] = {
    {"acteur", 'R', "Règle\u00a0: -teur → -trice (un acteur → une actrice)"},
    {"chanteur", 'R', "Règle\u00a0: -teur → -teuse (un chanteur → une chanteuse)"},
    {"danseur", 'R', "Règle\u00a0: -eur → -euse (un danseur → une danseuse)"},
    {"inventeur", 'r',
     "Règle\u00a0: -teur → -trice ou -teuse (un inventeur → une inventrice / une inventeuse)"},
    {"demandeur (juridique)", 'L', "Règle\u00a0: -eur → -eresse (un demandeur → une demanderesse)"},
    {"ami", '-', "Règle\u00a0: +e (un ami → une amie)"},
    {"veuf", 'R', "Règle\u00a0: -f → -ve (un veuf → une veuve)"},
    {"prof", 'M', "Règle\u00a0: même forme ou +e (un prof → une prof / une profe)"},
    {"docteur", 'M',
     "Règle\u00a0: même forme ou -eur → -eure (un docteur → une docteur / une docteure)"},
    {"pompier", 'P',
     "Règle\u00a0: «\u00a0femme\u00a0» + nom (un pompier → un pompier / une femme pompier)"},
    {"témoin", 'N', "Règle\u00a0: pas de féminin (un témoin → un témoin)"},
    {"roi", 'I', "Règle\u00a0: forme irrégulière"},
    {"porteur", 'I', "Règle\u00a0: -teur → -teuse (un porteur → une porteuse)"},
    {"pompier (métier)", 'I',
     "Règle\u00a0: -er → -ère ou «\u00a0femme\u00a0» + nom (un pompier → une pompière / une femme "
     "pompier)"},
    {"auteur", 'I',
     "Règle\u00a0: -teur → -trice ou -eur → -eure (un auteur → une autrice / une auteure)"},
    {"Suisse", 'I',
     "Règle\u00a0: même forme ou -e → -esse (un Suisse → une Suisse / une Suissesse)"},
    {"gardien de but", 'I',
     "Règle\u00a0: nom composé, féminin partie par partie (un gardien de but → une gardienne de "
     "but)"},
    {"roi (vieilli)", 'i', "Règle\u00a0: forme irrégulière"},
    {"élève", 'C', "Règle\u00a0: même forme, seul l'article change"},
    {"philosophe", '-', "Règle\u00a0: déjà en -e, seul l'article change"},
    {"médecin", 'm', "Règle\u00a0: même forme, seul l'article change"},
};

TEST(RuleLine, NamesTheRuleWithTheNounAsExample) {
    // Two equal forms stand for a single accepted reply, two different ones for an example joined
    // with " / ". The forms have no article here, yet the expected lines read "une pompière / une
    // femme pompier": GetFeminine supplies it, since RuleLine puts an article before the masculine
    // only.
    const TIrregulars irregulars = {{"roi", "reine", "reine"},
                                    {"porteur", "porteuse", "porteuse"},
                                    {"pompier (métier)", "pompière", "femme pompier"},
                                    {"auteur", "autrice", "auteure"},
                                    {"Suisse", "Suisse", "Suissesse"},
                                    {"gardien de but", "gardienne de but", "gardienne de but"}};
    const TIrregularLookup lookup(irregulars);
    for (const TRuleLineCase& c : Cases) {
        SCOPED_TRACE(c.Masculine);
        const TNoun noun{c.Masculine, c.Code};
        // Fresh strings for each case, so no reply can carry over from the noun before.
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, lookup, answer1, answer2);
        EXPECT_EQ(RuleLine(noun, answer1, answer2), c.Line);
    }
}

// The learner reads whole words where the checker's short names mean little to one, and no
// "(liste)": which list holds a noun is the teacher's business.
TEST(RuleLine, TheLearnersWordingIsTheCheckersWithoutItsShortNames) {
    const std::pair<TRule, std::string_view> differing[] = {
        {TRule::Irregular, "forme irrégulière"},
        {TRule::SameForm, "même forme, seul l'article change"},
        {TRule::AlreadyE, "déjà en -e, seul l'article change"},
        {TRule::SameFormOrE, "même forme ou +e"},
        {TRule::SameFormOrEure, "même forme ou -eur → -eure"},
        {TRule::EurEresse, "-eur → -eresse"},
        {TRule::TeurTeuse, "-teur → -teuse"},
    };
    // The learner's wording is fixed to the letter, while the checker's only has to differ from
    // it, so a short name can be reworded without touching this list.
    for (const auto& [rule, wording] : differing) {
        EXPECT_EQ(RuleWording(rule), wording);
        EXPECT_NE(RuleText(rule), wording);
    }
    // Here both functions must return the same text, so rewording one of these rules on one side
    // only fails the test.
    const std::pair<TRule, std::string_view> shared[] = {
        {TRule::TeurTrice, "-teur → -trice"},
        {TRule::PlusE, "+e"},
        {TRule::NoFeminine, "pas de féminin"},
        {TRule::None, "aucune règle"},
    };
    for (const auto& [rule, wording] : shared) {
        EXPECT_EQ(RuleWording(rule), wording);
        EXPECT_EQ(RuleText(rule), wording);
    }
    // Goes through every value below RuleCount instead of the two lists above, so a rule that
    // neither names is still checked. A failure prints the wording at fault.
    for (std::size_t i = 0; i < RuleCount; ++i) {
        EXPECT_EQ(RuleWording(static_cast<TRule>(i)).find("liste"), std::string_view::npos)
            << RuleWording(static_cast<TRule>(i));
    }
}

} // namespace
} // namespace varlenc
