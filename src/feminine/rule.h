#pragma once
// What formed the accepted replies of a noun, and its French wording for teachers and learners.

#include "feminine/ruleid.h"
#include "wordlists/nounlist.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace varlenc {

// The rule that GetFeminine follows for this noun, decided from its code letter and Masculine
// alone (an irregular noun is Irregular whether or not the list holds its entry).
TRule GetRule(const TNoun& noun);
// The same, given the noun's bare noun (BareNoun of its Masculine), so as to cut it once.
TRule GetRule(const TNoun& noun, std::string_view bareNoun);

// Short French wording, the same in the checker's report and in the drill.
std::string_view RuleText(TRule rule);

inline constexpr std::string_view RuleIrregularWording = "forme irrégulière";
inline constexpr std::string_view RuleSameFormWording = "même forme, seul l'article change";
inline constexpr std::string_view FromIrregularListWording = " (liste des irréguliers)";

// RuleText, but whole sentences for the two rules whose short wording means little to a learner.
std::string_view RuleWording(TRule rule);

// The ending change of a rule of the cascade, without the "(liste)" of the rules kept for the
// nouns of an exception list: "-teur → -teuse".
std::string_view EndingChange(TRule rule);

// The ending rules of the cascade that an irregular noun's replies follow, whatever the exception
// lists say: for each reply the first row whose change forms it, the first reply's first, a rule
// named once. None when neither reply follows an ending rule (roi → reine).
struct TFollowedRules {
    std::array<TRule, 2> Rules{};
    std::size_t Count = 0;
};
TFollowedRules FollowedRules(std::string_view bareNoun, std::string_view answer1,
                             std::string_view answer2);

// The checker's rule column for a noun with its replies: RuleText(GetRule(noun)), but for an
// irregular noun whose replies follow ending rules, those rules and that the forms come from the
// irregular list: "-teur → -teuse (liste des irréguliers)", "-teur → -trice ou -eur → -eure
// (liste des irréguliers)".
std::string NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2);
// The same for a long list: a view of the fixed wording, or of `scratch` for an irregular noun.
std::string_view NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2,
                              std::string& scratch);

// The same in the words of the rule line: RuleWording instead of RuleText.
std::string NounRuleWording(const TNoun& noun, std::string_view answer1, std::string_view answer2);

// The group a noun is practised in by rule, named by RuleWording of the group: the noun's rule,
// but an irregular noun whose pair follows ending rules goes with the first of them (porteur with
// "-teur → -teuse (liste)"), as a noun whose two replies follow two rules goes with the first
// (inventeur "r" with "-teur → -trice"). The rest of the irregular nouns make "forme irrégulière".
TRule RuleGroup(const TNoun& noun, std::string_view answer1, std::string_view answer2);

} // namespace varlenc
