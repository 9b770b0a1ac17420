#pragma once
// French typography in the texts the drill shows: a no-break space (U+00A0) before : ; ? ! and %
// and inside « », so that a wrapped line never starts with the sign; "…" for an ellipsis.

#include <cstddef>
#include <optional>
#include <string_view>

namespace varlenc {

// The byte where `text` first breaks those rules: a plain space before one of the signs (not
// before "%1" or "?1", which are placeholders, nor "!="), a plain space after « or before », or
// "..." for "…". None when the text keeps them. A sign without any space before it ("Faux!",
// "word:" in English) is not looked at.
std::optional<std::size_t> FrenchTypographyFault(std::string_view text);

} // namespace varlenc
