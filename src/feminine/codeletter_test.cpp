#include "feminine/codeletter.h"

#include "feminine/diagnosis.h"
#include "feminine/feminine.h"
#include "feminine/rule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace varlenc {
namespace {

TEST(CodeLetters, EachLetterHasOneRowAndOtherLettersAreDerivedLikeTheRegularOne) {
    std::set<char> seen;
    for (const TCodeLetter& letter : CodeLetters()) {
        EXPECT_TRUE(seen.insert(letter.Letter).second) << "twice: " << letter.Letter;
        EXPECT_EQ(&CodeLetterOf(letter.Letter), &letter) << letter.Letter;
    }
    EXPECT_EQ(CodeLetterOf(RegularCode).Kind, TCodeKind::Regular);
    for (const char other : {'x', ' ', '\0', '\xC3', 'e'}) {
        EXPECT_EQ(CodeLetterOf(other).Kind, TCodeKind::Regular) << static_cast<int>(other);
        EXPECT_EQ(CodeLetterOf(other).Letter, '\0') << static_cast<int>(other);
    }
}

// A reply that another letter would give is named by the rule of the first letter of the table
// that gives it, for every letter: a letter whose derivation the diagnosis leaves out shows here.
TEST(CodeLetters, EveryLetterGivesADiagnosisCandidate) {
    const TIrregulars irregulars = {{"inventeur", "inventoresse", "inventrix"}};
    const TIrregularLookup lookup(irregulars);
    // "+e" and "-teur → -trice" between them accept a reply of each other letter.
    for (const TNoun& asked : {TNoun{"inventeur", 'x'}, TNoun{"inventeur", 'R'}}) {
        std::string accepted1;
        std::string accepted2;
        GetFeminine(asked, lookup, accepted1, accepted2);
        const std::string askedRule = "\u00a0; ici " + NounRuleWording(asked, accepted1, accepted2);
        for (const TCodeLetter& letter : CodeLetters()) {
            std::string answer1;
            std::string answer2;
            GetFeminine(TNoun{asked.Masculine, letter.Letter}, lookup, answer1, answer2);
            for (const std::string& reply : {answer1, answer2}) {
                if (reply == accepted1 || reply == accepted2) {
                    continue;
                }
                SCOPED_TRACE(std::string(1, asked.Code) + " asked, " + letter.Letter + " \"" +
                             reply + "\"");
                const std::optional<TDiagnosis> diagnosis = Diagnose(asked, lookup, reply);
                ASSERT_TRUE(diagnosis.has_value());
                EXPECT_EQ(diagnosis->Kind, TMistakeKind::Rule);
                // What the reply did is named in the learner's words of some rule.
                const std::string& sentence = diagnosis->Sentence;
                ASSERT_TRUE(sentence.starts_with("règle\u00a0: ") && sentence.ends_with(askedRule))
                    << sentence;
                const std::string applied = sentence.substr(
                    std::string_view("règle\u00a0: ").size(),
                    sentence.size() - askedRule.size() - std::string_view("règle\u00a0: ").size());
                bool named = false;
                for (std::size_t rule = 0; rule < RuleCount; ++rule) {
                    named = named || AppliedRuleWording(static_cast<TRule>(rule)) == applied;
                }
                EXPECT_TRUE(named) << applied;
            }
        }
    }
}

} // namespace
} // namespace varlenc
