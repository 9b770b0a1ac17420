#pragma once
// Lines of a noun list as a teacher lays them out, for fixtures and generated lists.

#include <string>
#include <string_view>

namespace varlenc::testing {

// A noun line without its line end: the noun padded with spaces to column 30, counted by the
// lists' own character rule, then the code in column 31.
std::string NounLine(std::string_view noun, std::string_view code);

} // namespace varlenc::testing
