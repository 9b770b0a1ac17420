#pragma once
// The sentence shown under the main window after each reply: the rule that forms the feminine
// of the noun just asked, in the wording of the checker's rule column, with the noun as example.

#include "feminine/rule.h"
#include "wordlists/nounlist.h"

#include <string>
#include <string_view>

namespace varlenc {

inline constexpr std::string_view RuleLinePrefix = "Règle\u00a0: ";
// "Règle : -teur → -trice (un acteur → une actrice)", in the words of NounRuleWording. The
// example names the bare noun and its accepted replies (both, joined as in the verdict, when they
// differ); an irregular noun that follows no ending rule and a noun that only changes its article
// get the wording alone.
std::string RuleLine(const TNoun& noun, std::string_view answer1, std::string_view answer2);

} // namespace varlenc
