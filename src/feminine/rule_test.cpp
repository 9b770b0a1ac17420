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

struct TIrregularRuleCase {
    std::string Masculine;
    std::string Feminine1;
    std::string Feminine2;
    std::string_view Text;
};

// The pair is what the irregular list gives; the ending rules are tried whatever the exception
// lists say, and a form that no rule gives names none.
const TIrregularRuleCase IrregularCases[] = {
    {"roi", "reine", "reine", "irrégulier"},
    {"gendre", "belle-fille", "bru", "irrégulier"},
    {"porteur", "porteuse", "porteuse", "-teur → -teuse (liste des irréguliers)"},
    {"sculpteur", "sculptrice", "sculptrice", "-teur → -trice (liste des irréguliers)"},
    {"couvreur", "couvreuse", "couvreuse", "-eur → -euse (liste des irréguliers)"},
    {"pompier", "pompière", "femme pompier", "-er → -ère (liste des irréguliers)"},
    {"hôte", "hôtesse", "hôte", "-e → -esse (liste des irréguliers)"},
    {"pauvre", "pauvre", "pauvresse", "-e → -esse (liste des irréguliers)"},
    {"abbé (x)", "abbesse", "abbesse", "-é → -esse (liste des irréguliers)"},
    // Two rules: both named, the start they share written once.
    {"auteur", "autrice", "auteure", "-teur → -trice ou -eur → -eure (liste des irréguliers)"},
    {"enquêteur", "enquêtrice", "enquêteuse", "-teur → -trice ou -teuse (liste des irréguliers)"},
    {"Lapon", "Lapone", "Laponne", "-n → -ne ou -nne (liste des irréguliers)"},
    {"chercheur", "chercheure", "chercheuse", "-eur → -eure ou -euse (liste des irréguliers)"},
    // The ending is looked for on the bare noun; a form must be the whole reply.
    {"veuf (rare)", "veuve", "veuve", "-f → -ve (liste des irréguliers)"},
    {"prêteur", "prêteuses", "prêteuses", "irrégulier"},
    {"cab", "cave", "cave", "irrégulier"},
    {"é", "esse", "esse", "-é → -esse (liste des irréguliers)"},
    {"", "e", "e", "irrégulier"},
};

TEST(Rule, AnIrregularPairNamesTheEndingRulesItFollows) {
    for (const TIrregularRuleCase& c : IrregularCases) {
        SCOPED_TRACE(c.Masculine);
        const std::string answer1 = "une " + c.Feminine1;
        const std::string answer2 = "une " + c.Feminine2;
        EXPECT_EQ(NounRuleText(TNoun{c.Masculine, 'I'}, answer1, answer2), c.Text);
        const std::string wording = NounRuleWording(TNoun{c.Masculine, 'i'}, answer1, answer2);
        EXPECT_EQ(wording, c.Text == "irrégulier" ? "forme irrégulière" : c.Text);
    }
    // An irregular noun missing from the list has no replies, and so no rule.
    EXPECT_EQ(NounRuleText(TNoun{"porteur", 'I'}, "", ""), "irrégulier");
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
    {"chanteur", 'R', "", "", "-teur → -teuse (liste)"},
    {"ami", '-', "", "", "+e"},
    {"ami", 'x', "", "", "+e"},
    {"philosophe", '-', "", "", "déjà en -e : même forme"},
    {"élève", 'C', "", "", "même forme, seul l'article change"},
    {"professeur", 'M', "", "", "une X / une Xe"},
    {"témoin", 'N', "", "", "pas de féminin"},
    {"pompier", 'P', "", "", "« femme » + nom"},
    // Two rules: the first one's group.
    {"inventeur", 'r', "", "", "-teur → -trice"},
    {"inventeur", 'R', "", "", "-teur → -trice"},
    // Irregular nouns go with the ending rule their pair follows, the first reply's first.
    {"porteur", 'I', "une porteuse", "une porteuse", "-teur → -teuse (liste)"},
    {"auteur", 'I', "une autrice", "une auteure", "-teur → -trice"},
    {"chercheur", 'i', "une chercheuse", "une chercheure", "-eur → -euse"},
    {"chercheur", 'I', "une chercheure", "une chercheuse", "-eur → -eure (liste)"},
    {"pompier", 'I', "une pompière", "une femme pompier", "-er → -ère"},
    {"pauvre", 'I', "une pauvre", "une pauvresse", "-e → -esse (liste)"},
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

// Every irregular noun of the bundled list: its group is the rule its rule line names first,
// that rule's change forms one of its replies, and the rest make "forme irrégulière".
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
        ASSERT_NE(SuffixRowOf(group), nullptr);
        EXPECT_EQ(line.rfind(EndingChange(group), 0), 0U) << line;
        std::string formed = "une ";
        AppendRowFeminine(*SuffixRowOf(group), BareNoun(noun.Masculine), formed);
        EXPECT_TRUE(formed == answer1 || formed == answer2) << formed;
    }
    const std::map<std::string, std::string_view> named = {
        {"porteur", "-teur → -teuse (liste)"},
        {"auteur", "-teur → -trice"},
        {"chercheur", "-eur → -euse"},
        {"hôte", "-e → -esse (liste)"},
        {"pompier", "-er → -ère"},
        {"Lapon (nom ancien des Samis)", "-n → -ne (liste)"},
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
