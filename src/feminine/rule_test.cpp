#include "feminine/rule.h"

#include "feminine/feminine.h"
#include "feminine/suffixrules.h"
#include "wordlists/irregularlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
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
    {"pompier", 'P', "«\u00a0femme\u00a0» + nom"},
    {"pompier", 'p', "«\u00a0femme\u00a0» + nom"},
    {"ami", '-', "+e"},
    {"employé", '-', "+e"},
    {"ami (d'enfance)", '-', "+e"},
    {"ami", 'x', "+e"},
    {"philosophe", '-', "déjà en -e\u00a0: même forme"},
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

struct TIrregularRuleCase {
    std::string Masculine;
    std::string Feminine1;
    std::string Feminine2;
    std::string_view Text;    // the checker's column
    std::string_view Wording; // the learner's: what each reply does
};

// The pair is what the irregular list gives; the ending rules are tried whatever the exception
// lists say, and a form that no rule gives names none.
const TIrregularRuleCase IrregularCases[] = {
    {"roi", "reine", "reine", "irrégulier", "forme irrégulière"},
    {"gendre", "belle-fille", "bru", "irrégulier", "forme irrégulière"},
    {"porteur", "porteuse", "porteuse", "-teur → -teuse (liste des irréguliers)", "-teur → -teuse"},
    {"sculpteur", "sculptrice", "sculptrice", "-teur → -trice (liste des irréguliers)",
     "-teur → -trice"},
    {"couvreur", "couvreuse", "couvreuse", "-eur → -euse (liste des irréguliers)", "-eur → -euse"},
    // A reply of the same form, or with « femme », is named beside the other's rule.
    {"pompier", "pompière", "femme pompier", "-er → -ère (liste des irréguliers)",
     "-er → -ère ou «\u00a0femme\u00a0» + nom"},
    {"docker", "docker", "femme docker", "irrégulier", "même forme ou «\u00a0femme\u00a0» + nom"},
    {"hôte", "hôtesse", "hôte", "-e → -esse (liste des irréguliers)", "-e → -esse ou même forme"},
    {"pauvre", "pauvre", "pauvresse", "-e → -esse (liste des irréguliers)",
     "même forme ou -e → -esse"},
    {"chef", "cheffe", "chef", "irrégulier", "forme irrégulière ou même forme"},
    {"abbé (x)", "abbesse", "abbesse", "-é → -esse (liste des irréguliers)", "-é → -esse"},
    {"favori", "favorite", "favorite", "irrégulier", "forme irrégulière"},
    {"ours (x)", "ourse", "ourse", "irrégulier", "+e"},
    // Two rules: both named, the start they share written once.
    {"auteur", "autrice", "auteure", "-teur → -trice ou -eur → -eure (liste des irréguliers)",
     "-teur → -trice ou -eur → -eure"},
    {"enquêteur", "enquêtrice", "enquêteuse", "-teur → -trice ou -teuse (liste des irréguliers)",
     "-teur → -trice ou -teuse"},
    {"Lapon", "Lapone", "Laponne", "-n → -ne ou -nne (liste des irréguliers)", "-n → -ne ou -nne"},
    {"chercheur", "chercheure", "chercheuse", "-eur → -eure ou -euse (liste des irréguliers)",
     "-eur → -eure ou -euse"},
    // A noun of several words whose replies change some of them is a compound, whatever rule
    // its words follow; a reply that keeps them all is the same form.
    {"gardien de but", "gardienne de but", "gardienne de but", "irrégulier",
     "nom composé, féminin partie par partie"},
    {"maître-nageur", "maître-nageuse", "maître-nageuse", "-eur → -euse (liste des irréguliers)",
     "nom composé, féminin partie par partie"},
    {"agent immobilier", "agente immobilière", "agent immobilier", "irrégulier",
     "nom composé, féminin partie par partie ou même forme"},
    {"steward", "hôtesse de l'air", "hôtesse de l'air", "irrégulier", "forme irrégulière"},
    // The ending is looked for on the bare noun; a form must be the whole reply.
    {"veuf (rare)", "veuve", "veuve", "-f → -ve (liste des irréguliers)", "-f → -ve"},
    {"prêteur", "prêteuses", "prêteuses", "irrégulier", "forme irrégulière"},
    {"cab", "cave", "cave", "irrégulier", "forme irrégulière"},
    {"é", "esse", "esse", "-é → -esse (liste des irréguliers)", "-é → -esse"},
    {"", "e", "e", "irrégulier", "+e"},
};

TEST(Rule, AnIrregularPairNamesTheEndingRulesItFollows) {
    for (const TIrregularRuleCase& c : IrregularCases) {
        SCOPED_TRACE(c.Masculine);
        const std::string answer1 = "une " + c.Feminine1;
        const std::string answer2 = "une " + c.Feminine2;
        EXPECT_EQ(NounRuleText(TNoun{c.Masculine, 'I'}, answer1, answer2), c.Text);
        EXPECT_EQ(NounRuleWording(TNoun{c.Masculine, 'i'}, answer1, answer2), c.Wording);
    }
    // An irregular noun missing from the list has no replies, and so no rule.
    EXPECT_EQ(NounRuleText(TNoun{"porteur", 'I'}, "", ""), "irrégulier");
    EXPECT_EQ(NounRuleWording(TNoun{"porteur", 'I'}, "", ""), "forme irrégulière");
}

// Other letters keep their rule, whatever their replies look like.
TEST(Rule, OnlyIrregularNounsNameTheRulesOfTheirPair) {
    EXPECT_EQ(NounRuleText(TNoun{"élève", 'C'}, "une élève", "une élève"), "même forme");
    EXPECT_EQ(NounRuleWording(TNoun{"élève", 'C'}, "une élève", "une élève"),
              "même forme, seul l'article change");
    EXPECT_EQ(NounRuleText(TNoun{"porteur", 'R'}, "une portrice", "une portrice"),
              "-teur → -trice");
    EXPECT_EQ(NounRuleText(TNoun{"inventeur", 'r'}, "une inventrice", "une inventeuse"),
              "-teur → -trice ou -teuse");
}

struct TGroupCase {
    std::string Masculine;
    char Code;
    std::string Answer1; // what the irregular list gives, with the article; empty otherwise
    std::string Answer2;
    std::string_view Group;
};

const TGroupCase GroupCases[] = {
    {"acteur", 'R', "", "", "-teur → -trice"},
    {"chanteur", 'R', "", "", "-teur → -teuse"},
    {"ami", '-', "", "", "+e"},
    {"ami", 'x', "", "", "+e"},
    {"philosophe", '-', "", "", "déjà en -e, seul l'article change"},
    {"élève", 'C', "", "", "même forme, seul l'article change"},
    {"prof", 'M', "", "", "même forme ou +e"},
    {"professeur", 'M', "", "", "même forme ou -eur → -eure"},
    {"témoin", 'N', "", "", "pas de féminin"},
    {"pompier", 'P', "", "", "«\u00a0femme\u00a0» + nom"},
    // Two rules: the first one's group.
    {"inventeur", 'r', "", "", "-teur → -trice"},
    {"inventeur", 'R', "", "", "-teur → -trice"},
    // Rules of a noun or two go with the neighbour whose change they share.
    {"loup", 'R', "", "", "-f → -ve"},
    {"ambassadeur", 'L', "", "", "-teur → -trice"},
    {"abbé", 'L', "", "", "-e → -esse"},
    {"avocat", 'L', "", "", "+e"},
    // The regular nouns in -eur make the change -eur → -eure, with supérieur.
    {"prieur", '-', "", "", "-eur → -eure"},
    {"supérieur", 'L', "", "", "-eur → -eure"},
    // Irregular nouns go with the ending rule their pair follows, the first reply's first.
    {"porteur", 'I', "une porteuse", "une porteuse", "-teur → -teuse"},
    {"auteur", 'I', "une autrice", "une auteure", "-teur → -trice"},
    {"chercheur", 'i', "une chercheuse", "une chercheure", "-eur → -euse"},
    {"chercheur", 'I', "une chercheure", "une chercheuse", "-eur → -eure"},
    {"pompier", 'I', "une pompière", "une femme pompier", "-er → -ère"},
    {"pauvre", 'I', "une pauvre", "une pauvresse", "-e → -esse"},
    {"barman", 'I', "une barmaid", "une barmane", "-n → -ne"},
    // Else with what they do: a compound, the same form.
    {"gardien de but", 'I', "une gardienne de but", "une gardienne de but",
     "nom composé, féminin partie par partie"},
    {"docker", 'I', "une docker", "une femme docker", "même forme, seul l'article change"},
    {"roi", 'I', "une reine", "une reine", "forme irrégulière"},
    {"gendre", 'I', "une belle-fille", "une bru", "forme irrégulière"},
    // Missing from the irregular list: no replies, no ending rule.
    {"porteur", 'I', "", "", "forme irrégulière"},
};

TEST(RuleGroup, IsTheWordingOfTheRuleWithoutItsExample) {
    for (const TGroupCase& c : GroupCases) {
        EXPECT_EQ(RuleWording(RuleGroup(TNoun{c.Masculine, c.Code}, c.Answer1, c.Answer2)), c.Group)
            << c.Masculine << " " << c.Code;
    }
}

// Every irregular noun of the bundled list: its group's rule forms one of its replies, or it is
// a compound, or "forme irrégulière" when its rule line names nothing else.
TEST(RuleGroup, BundledIrregularNounsGoWithTheRuleTheirPairFollows) {
    const std::filesystem::path data(VARLENC_DATA_DIR);
    TNouns nouns;
    std::int32_t count = 0;
    std::int32_t nonRegular = 0;
    ReadNouns(data / "substantifs.txt", nouns, count, nonRegular);
    TIrregulars irregulars;
    ReadIrregulars(data / "irreguliers.txt", irregulars);
    const TIrregularLookup lookup(irregulars);

    std::map<std::string, std::string_view> groups;
    for (const TNoun& noun : nouns) {
        if (!IsIrregularCode(noun.Code)) {
            continue;
        }
        SCOPED_TRACE(noun.Masculine);
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, lookup, answer1, answer2);
        const TRule group = RuleGroup(noun, answer1, answer2);
        groups[noun.Masculine] = RuleWording(group);
        const std::string line = NounRuleWording(noun, answer1, answer2);
        if (group == TRule::Irregular) {
            EXPECT_EQ(line, "forme irrégulière");
            continue;
        }
        if (group == TRule::Compound) {
            EXPECT_EQ(line.rfind(RuleCompoundWording, 0), 0U) << line;
            continue;
        }
        std::string formed1;
        std::string formed2;
        FormReplies(group, BareNoun(noun.Masculine), formed1, formed2);
        EXPECT_TRUE(formed1 == answer1 || formed1 == answer2 || formed2 == answer1 ||
                    formed2 == answer2)
            << line;
    }
    const std::map<std::string, std::string_view> named = {
        {"porteur", "-teur → -teuse"},
        {"auteur", "-teur → -trice"},
        {"chercheur", "-eur → -euse"},
        {"hôte", "-e → -esse"},
        {"Suisse", "-e → -esse"},
        {"pompier", "-er → -ère"},
        {"docker", "même forme, seul l'article change"},
        {"Lapon (nom ancien des Samis)", "-n → -ne"},
        {"cousin germain", "nom composé, féminin partie par partie"},
        {"maître-nageur", "nom composé, féminin partie par partie"},
        {"roi", "forme irrégulière"},
        {"gendre", "forme irrégulière"},
    };
    for (const auto& [masculine, group] : named) {
        ASSERT_EQ(groups.count(masculine), 1U) << masculine;
        EXPECT_EQ(groups[masculine], group) << masculine;
    }
}

} // namespace
} // namespace varlenc
