#include "feminine/rule.h"

#include "feminine/feminine.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

struct TRuleTextCase {
    std::string Masculine;
    char Code;
    std::string_view Text;
};

// One noun a wording, under the letters that lead to it.
const TRuleTextCase Cases[] = {
    {"roi", 'I', "irrégulier"},
    {"roi", 'i', "irrégulier"},
    {"témoin", 'N', "pas de féminin"},
    {"élève", 'C', "même forme"},
    {"médecin", 'm', "même forme"},
    {"professeur", 'M', "une X / une Xe"},
    {"juge", 'M', "même forme"},
    {"pompier", 'P', "« femme » + nom"},
    {"pompier", 'p', "« femme » + nom"},
    {"ami", '-', "+e"},
    {"employé", '-', "+e"},
    {"ami (d'enfance)", '-', "+e"},
    {"ami", 'x', "+e"},
    {"philosophe", '-', "déjà en -e : même forme"},
    {"veuf", 'R', "-f → -ve"},
    {"loup", 'L', "-p → -ve"},
    {"criminel", 'R', "-el → -elle"},
    {"époux", 'R', "-x → -se"},
    {"boulanger", 'R', "-er → -ère"},
    {"chameau", 'R', "-eau → -elle"},
    {"acteur", 'R', "-teur → -trice"},
    {"inventeur", 'R', "-teur → -trice"},
    {"inventeur", 'r', "-teur → -trice ou -teuse"},
    {"reporteur", 'l', "-teur → -trice ou -teuse"},
    {"chanteur", 'R', "-teur → -teuse (liste)"},
    {"ambassadeur", 'R', "-deur → -drice (liste)"},
    {"enchanteur", 'R', "-eur → -eresse (liste)"},
    {"défendeur", 'R', "-eur → -eresse (liste)"},
    {"mineur (d'âge)", 'R', "-eur → -eure (liste)"},
    {"mineur", 'R', "-eur → -euse"},
    {"avocat", 'R', "-t → -te (liste)"},
    {"chat", 'R', "-t → -tte"},
    {"cousin", 'R', "-in → -ine"},
    {"Persan", 'R', "-n → -ne (liste)"},
    {"lion", 'R', "-n → -nne"},
    {"maître", 'R', "-e → -esse (liste)"},
    {"abbé", 'R', "-é → -esse (liste)"},
    {"élève", 'R', "aucune règle pour -e"},
    {"employé", 'L', "aucune règle pour -é"},
    {"héros", 'R', "aucune règle"},
};

TEST(Rule, NamesWhatFormedTheReplies) {
    for (const TRuleTextCase& c : Cases) {
        EXPECT_EQ(RuleText(GetRule(TNoun{c.Masculine, c.Code})), c.Text)
            << c.Masculine << " " << c.Code;
    }
}

// A wording "-a → -b" must describe the reply that the derivation really forms: the bare
// noun ends in a, and the first reply is the bare noun less a, then b.
TEST(Rule, SuffixWordingAgreesWithTheDerivation) {
    const TIrregulars none;
    const TIrregularLookup lookup(none);
    for (const TRuleTextCase& c : Cases) {
        const TNoun noun{c.Masculine, c.Code};
        std::string text(RuleText(GetRule(noun)));
        const std::size_t arrow = text.find(" → ");
        if (text.rfind('-', 0) != 0 || arrow == std::string::npos) {
            continue;
        }
        std::string to = text.substr(arrow + std::string_view(" → ").size());
        to = to.substr(1, to.find_first_of(' ') - 1);
        const std::string from = text.substr(1, arrow - 1);
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, lookup, answer1, answer2);
        const std::string bare(BareNoun(c.Masculine));
        ASSERT_GE(bare.size(), from.size()) << c.Masculine;
        EXPECT_EQ(bare.substr(bare.size() - from.size()), from) << c.Masculine;
        EXPECT_EQ(answer1, "une " + bare.substr(0, bare.size() - from.size()) + to)
            << c.Masculine << ": " << text;
    }
}

} // namespace
} // namespace varlenc
