#pragma once
// The cascade of French suffix rules for the code letters R, L, r and l.

#include "feminine/rule.h"

#include <string>
#include <string_view>

namespace varlenc {

// The cascade row that decides a bare noun (1-12), for tests and the list checker.
int SuffixRow(std::string_view bareNoun, std::string_view masculine);

// The rule of that row, told apart by the exception lists (not the code letter's alternative).
TRule SuffixRule(std::string_view bareNoun, std::string_view masculine);

// True for the two nouns whose lower-case letters also accept the form in -teuse.
bool HasTeuseAlternative(std::string_view bareNoun);

// Forms the bare feminine (empty when no rule applies) and the alternative reply (a whole reply
// with its article, or empty; only "l" and "r" ever give one).
void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative);

} // namespace varlenc
