#pragma once
// What every part of the derivation reads off a noun before any rule: its articles and the noun
// without its note.

#include <string_view>

namespace varlenc {

inline constexpr std::string_view ArticleMasculine = "un ";
inline constexpr std::string_view ArticleFeminine = "une ";
inline constexpr std::string_view ArticleWoman = "une femme ";

// The Masculine cut before its first " (", which starts a note such as "(juridique)".
std::string_view BareNoun(std::string_view masculine);

} // namespace varlenc
