#pragma once
// The seven exception lists of the suffix rules, compared with a noun's full Masculine.

#include <array>
#include <span>
#include <string_view>

namespace varlenc {

using TExceptionList = std::span<const std::string_view>;

extern const std::array<std::string_view, 7> ExceptN;
extern const std::array<std::string_view, 10> ExceptT;
extern const std::array<std::string_view, 22> ExceptTeur;
extern const std::array<std::string_view, 1> ExceptDeur;
extern const std::array<std::string_view, 9> ExceptEresse;
extern const std::array<std::string_view, 4> ExceptEure;
extern const std::array<std::string_view, 8> ExceptEsse;

// True when some entry equals `noun` byte for byte.
bool InList(TExceptionList list, std::string_view noun);

} // namespace varlenc
