#pragma once
// The accepted replies of one noun, by its code letter.

#include "feminine/barenoun.h"
#include "feminine/codeletter.h"
#include "feminine/irregularlookup.h"
#include "feminine/rule.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <string>
#include <string_view>

namespace varlenc {

// The two replies that a rule forms from a bare noun, both replaced whole. An irregular noun's
// come from its list: Irregular gives two empty replies here.
void FormReplies(TRule rule, std::string_view bareNoun, std::string& answer1, std::string& answer2);

// The replies of the noun's rule (GetRule), which it gives. Both replies are replaced whole. An
// article alone (or both empty, for an irregular noun missing from the list) means that no
// feminine could be formed.
TRule GetFeminine(const TNoun& noun, const TIrregularLookup& irregulars, std::string& answer1,
                  std::string& answer2);

// True when a first reply is an article alone ("un " or "une "): no feminine could be formed.
bool IsNoFeminine(std::string_view answer1);

// True when the drill can ask the noun: a feminine could be formed, and the noun and both its
// replies are UTF-8, so that what is shown can be read and what is accepted can be typed.
bool CanBeAsked(const TNoun& noun, const TIrregularLookup& irregulars);

} // namespace varlenc
