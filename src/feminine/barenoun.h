#pragma once
// What every part of the derivation reads off a noun before any rule: its articles, the noun
// without its note, and the two kinds of code letter that send it to a list.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view ArticleMasculine = "un ";
inline constexpr std::string_view ArticleFeminine = "une ";
inline constexpr std::string_view ArticleWoman = "une femme ";

// The Masculine cut before its first " (", which starts a note such as "(juridique)".
std::string_view BareNoun(std::string_view masculine);

// True for the suffix-rule letters R, L, r and l.
bool IsSuffixCode(char code);
// True for the irregular letters I and i.
bool IsIrregularCode(char code);

} // namespace varlenc
