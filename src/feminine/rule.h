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

// Short French wording for teachers: the checker's rule column.
std::string_view RuleText(TRule rule);

inline constexpr std::string_view RuleIrregularWording = "forme irrégulière";
inline constexpr std::string_view RuleSameFormWording = "même forme, seul l'article change";
inline constexpr std::string_view RuleCompoundWording = "nom composé, féminin partie par partie";
inline constexpr std::string_view FromIrregularListWording = " (liste des irréguliers)";

// The learner's wording of a rule: the rule line, the Écart line, the practice by rule and the
// Bilan all say it so. Whole words where the checker's short name means little to a learner, and
// no "(liste)": which list holds a noun is the checker's business.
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

// True for a bare noun of several words, by blanks or hyphens: "gardien de but", "grand-père".
bool HasSeveralWords(std::string_view bareNoun);

// What one accepted reply of an irregular noun does to its bare noun: the same form, « femme »
// + nom, a compound formed word by word (when `compound`: the noun has several words), the first
// ending rule that forms it, +e, or else Irregular.
TRule ReplyRule(std::string_view bareNoun, std::string_view reply, bool compound);

// The checker's rule column for a noun with its replies: RuleText(GetRule(noun)), but for an
// irregular noun whose replies follow ending rules, those rules and that the forms come from the
// irregular list: "-teur → -teuse (liste des irréguliers)", "-teur → -trice ou -eur → -eure
// (liste des irréguliers)".
std::string NounRuleText(const TNoun& noun, std::string_view answer1, std::string_view answer2);
// The same for a long list, given the noun's rule as GetFeminine gave it: a view of the fixed
// wording, or of `scratch` for an irregular noun.
std::string_view NounRuleText(TRule rule, std::string_view masculine, std::string_view answer1,
                              std::string_view answer2, std::string& scratch);

// The learner's wording of a noun's rule: RuleWording(GetRule(noun)), but an irregular noun
// names what each of its replies does (ReplyRule), joined by "ou": "même forme ou -e → -esse"
// (une Suisse, une Suissesse), "-er → -ère ou « femme » + nom".
std::string NounRuleWording(const TNoun& noun, std::string_view answer1, std::string_view answer2);

// What the Écart line says a reply did, in the same words: "+e appliquée", "même forme (comme
// un élève)" where keeping the form applies nothing.
std::string AppliedRuleWording(TRule rule);

// The group a noun is practised in by rule, named by RuleWording of the group. An irregular noun
// goes with the first ending rule its pair follows (porteur with "-teur → -teuse"), else with
// what its replies do (a compound, the same form); a noun whose two replies follow two rules goes
// with the first (inventeur "r" with "-teur → -trice"). Rules of very few nouns share a
// neighbour's group (FoldedGroup), and the regular nouns in -eur (prieur, mineur) go with
// "-eur → -eure", the change they make.
TRule RuleGroup(const TNoun& noun, std::string_view answer1, std::string_view answer2);

} // namespace varlenc
