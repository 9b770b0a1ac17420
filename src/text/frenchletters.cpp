/*
 * Converts French text one UTF-8 character at a time, with a single table behind all conversions.
 * Lowering and stripping look up a precomposed letter through FindLetter; composing goes the other
 * way, from a base letter and a mark, through Composed. Characters the table doesn't know are
 * copied unchanged, and no state is kept between calls.
 */
#include "text/frenchletters.h"

#include "text/utf8text.h"

#include <array>

namespace varlenc {

namespace {

// Written as escapes because a bare combining mark would be drawn over the quote before it.
constexpr std::string_view Grave = "\xCC\x80";
constexpr std::string_view Acute = "\xCC\x81";
constexpr std::string_view Circumflex = "\xCC\x82";
constexpr std::string_view Diaeresis = "\xCC\x88";
constexpr std::string_view Cedilla = "\xCC\xA7";

// The views point at string literals, so a letter handed out from the table stays valid after the
// text searched is gone.
struct TFrenchLetter {
    std::string_view Small;
    std::string_view Capital;
    char Base;             // the small letter without its accent; 0 for a ligature
    std::string_view Mark; // the combining accent that composes it with Base
};

// Small and Capital must have the same byte length in every row, since LowerFrench promises to
// keep lengths. A ligature's Base of 0 keeps it out of stripping and composing.
constexpr auto Letters = std::to_array<TFrenchLetter>({
    {"à", "À", 'a', Grave},
    {"â", "Â", 'a', Circumflex},
    {"ä", "Ä", 'a', Diaeresis},
    {"ç", "Ç", 'c', Cedilla},
    {"é", "É", 'e', Acute},
    {"è", "È", 'e', Grave},
    {"ê", "Ê", 'e', Circumflex},
    {"ë", "Ë", 'e', Diaeresis},
    {"î", "Î", 'i', Circumflex},
    {"ï", "Ï", 'i', Diaeresis},
    {"ô", "Ô", 'o', Circumflex},
    {"ö", "Ö", 'o', Diaeresis},
    {"ù", "Ù", 'u', Grave},
    {"û", "Û", 'u', Circumflex},
    {"ü", "Ü", 'u', Diaeresis},
    {"ÿ", "Ÿ", 'y', Diaeresis},
    {"æ", "Æ", 0, ""},
    {"œ", "Œ", 0, ""},
});

// ASCII only and independent of the locale; 0 stays 0.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letter of the table that `character` is, and whether it is the capital.
const TFrenchLetter* FindLetter(std::string_view character, bool& capital) {
    // `capital` is written only on a match, so callers set it beforehand.
    for (const TFrenchLetter& letter : Letters) {
        if (character == letter.Small || character == letter.Capital) {
            capital = character == letter.Capital;
            return &letter;
        }
    }
    return nullptr;
}

// The precomposed letter for `base` followed by `mark`, or empty.
std::string_view Composed(std::string_view base, std::string_view mark) {
    // Bases in the table are single ASCII letters, so a letter that is already accented takes no
    // further mark.
    if (base.size() != 1) {
        return {};
    }
    for (const TFrenchLetter& letter : Letters) {
        // At the end of a text `mark` is empty and equals the ligatures' empty Mark. Without the
        // test for 0, a final NUL byte would become "æ".
        if (letter.Base != 0 && letter.Mark == mark) {
            if (base[0] == letter.Base) {
                return letter.Small;
            }
            if (base[0] == UpperAscii(letter.Base)) {
                return letter.Capital;
            }
        }
    }
    return {};
}

// Calls `each` with every character of `text`, as CharBytes cuts them.
template <typename TEach> void ForEachCharacter(std::string_view text, TEach each) {
    // Relies on CharBytes giving at least 1 inside the text; a 0 would loop forever.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        each(text.substr(at, bytes));
        at += bytes;
    }
}

} // namespace

std::string LowerFrench(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    ForEachCharacter(text, [&](std::string_view character) {
        bool capital = false;
        if (character.size() == 1) {
            lower += LowerAscii(character[0]);
        } else if (const TFrenchLetter* letter = FindLetter(character, capital)) {
            lower += letter->Small;
        } else {
            lower += character;
        }
    });
    return lower;
}

std::string StripFrenchAccents(std::string_view text) {
    std::string stripped;
    stripped.reserve(text.size());
    ForEachCharacter(text, [&](std::string_view character) {
        bool capital = false;
        const TFrenchLetter* letter = FindLetter(character, capital);
        // "É" gives "E", while "œ" is found but has no base and is copied below.
        if (letter && letter->Base != 0) {
            stripped += capital ? UpperAscii(letter->Base) : letter->Base;
        } else {
            stripped += character;
        }
    });
    return stripped;
}

std::string ComposeFrench(std::string_view text) {
    std::string composed;
    composed.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        const std::string_view character = text.substr(at, bytes);
        const std::size_t next = at + bytes;
        // After the last character `next` is the text's size, where substr gives an empty view
        // rather than throwing.
        const std::string_view mark = text.substr(next, CharBytes(text, next));
        const std::string_view letter = Composed(character, mark);
        if (letter.empty()) {
            composed += character;
            // Steps over the character alone, since what was tried as its mark may be the base of
            // the next pair. In "xe" + U+0301, "x" fails with "e", then "e" composes with the
            // accent.
            at = next;
        } else {
            composed += letter;
            // The mark is used up as well: "e" + U+0301 at 0 moves on to 3, one byte for the
            // letter and two for the accent.
            at = next + mark.size();
        }
    }
    return composed;
}

// Makes the same pair tests as ComposeFrench but stops at the first hit. The view returned points
// into the table, not into `text`.
std::string_view FirstComposedLetter(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = CharBytes(text, at);
        const std::size_t next = at + bytes;
        const std::string_view letter =
            Composed(text.substr(at, bytes), text.substr(next, CharBytes(text, next)));
        if (!letter.empty()) {
            return letter;
        }
        at = next;
    }
    return {};
}

} // namespace varlenc
