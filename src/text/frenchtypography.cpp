/*
 * Scans the text byte by byte and returns the first offset that fails one of three checks;
 * SpaceBeforeSign judges a plain space by what follows it.
 */
#include "text/frenchtypography.h"

#include <cctype>

namespace varlenc {

namespace {

constexpr std::string_view OpeningQuote = "«";
constexpr std::string_view ClosingQuote = "»";

bool IsAlnum(std::string_view text, std::size_t at) {
    return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at])) != 0;
}

// A plain space at `at` that should be a no-break one: before a sign of two parts.
bool SpaceBeforeSign(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with(ClosingQuote)) {
        return true;
    }
    if (rest.empty()) {
        return false;
    }
    switch (rest.front()) {
    case ':':
    case ';':
        return true;
    case '?':
    case '%':
        // The byte after the sign decides: in " %1" it is '1', so this is a placeholder, while "87
        // %" ends at the sign and its space is a fault.
        return !IsAlnum(text, at + 2);
    case '!':
        return !rest.starts_with("!=");
    default:
        return false;
    }
}

} // namespace

std::optional<std::size_t> FrenchTypographyFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ' && SpaceBeforeSign(text, at)) {
            return at;
        }
        if (text.substr(at).starts_with(OpeningQuote) &&
            text.substr(at + OpeningQuote.size()).starts_with(' ')) {
            // The offset given is that of the « itself, not of the space after it.
            return at;
        }
        if (text.substr(at).starts_with("...")) {
            return at;
        }
    }
    return std::nullopt;
}

} // namespace varlenc
