#pragma once
// The cascade of French suffix rules for the code letters R, L, r and l.

#include <string>
#include <string_view>

namespace varlenc {

// The cascade row that decides a bare noun (1-12), for tests and the list checker.
int SuffixRow(std::string_view bareNoun, std::string_view masculine);

// Forms the bare feminine (empty when no rule applies) and the alternative reply (a whole reply
// with its article, or empty; only "l" and "r" ever give one).
void SuffixFeminine(std::string_view bareNoun, std::string_view masculine, char code,
                    std::string& bareFeminine, std::string& alternative);

} // namespace varlenc
