/*
 * Table-driven checks of the character helpers: length, copying, searching, trimming and byte
 * offsets. Each of the first four has a case struct, a parameterized fixture, one test body and a
 * table of values, so a new case is one more table entry. The tables mix French words with
 * malformed bytes, because the helpers must count a byte that belongs to no complete sequence as a
 * character by itself.
 */
#include "text/utf8text.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

using namespace std::string_literals;

struct TLengthCase {
    // A std::string keeps a NUL inside the text, but only when it is built from an `s` literal:
    // "a\0b"s has three characters, while a plain literal would end at the NUL.
    std::string Text;
    std::size_t Length;
};

// The fixture holds no state; it only gives the test body GetParam.
class Utf8LengthTest : public ::testing::TestWithParam<TLengthCase> {};

TEST_P(Utf8LengthTest, CountsCharactersByTheListsRule) {
    EXPECT_EQ(Utf8Length(GetParam().Text), GetParam().Length) << GetParam().Text;
}

// GoogleTest runs the body once for each value here. Literals are split after an escape where a
// hex digit follows, since "\x82A" would be read as one escape. E2 82 followed by "A" counts 3: E2
// lacks its second continuation and stands alone, then 82, then "A".
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8LengthTest,
    ::testing::Values(TLengthCase{"", 0}, TLengthCase{"abc", 3}, TLengthCase{"vétéran", 7},
                      TLengthCase{"\xE2\x82\xAC", 1},     // euro sign, three bytes
                      TLengthCase{"\xF0\x9F\x98\x80", 1}, // four bytes
                      TLengthCase{"\xF7\xBF\xBF\xBF", 1}, // 0xF7 still leads four bytes
                      TLengthCase{"\xC3", 1},             // lead byte at the end
                      TLengthCase{"\xC3"
                                  "A",
                                  2},             // lead byte without continuation
                      TLengthCase{"\xE2\x82", 2}, // one continuation short
                      TLengthCase{"\xE2\x82"
                                  "A",
                                  3},
                      TLengthCase{"\xF0\x9F\x98", 3},
                      TLengthCase{"\x80\xBF", 2},             // lone continuation bytes
                      TLengthCase{"\xF8\x80\x80\x80\x80", 5}, // 0xF8-0xFF lead nothing
                      TLengthCase{"\xFF\xFE", 2}, TLengthCase{"a\0b"s, 3}));

struct TCopyCase {
    std::string Text;
    // Positions count from 1. Start and Count are signed so that the table can hold values below
    // the first character and negative counts.
    std::int64_t Start;
    std::int64_t Count;
    std::string Expected;
};

class Utf8CopyTest : public ::testing::TestWithParam<TCopyCase> {};

TEST_P(Utf8CopyTest, CopiesByCharacterPosition) {
    const TCopyCase& c = GetParam();
    EXPECT_EQ(Utf8Copy(c.Text, c.Start, c.Count), c.Expected)
        << c.Text << " from " << c.Start << " count " << c.Count;
}

// Characters 2 to 4 of "vétéran" are "été", five bytes. A start before the first character yields
// nothing instead of being clipped: -2 with count 5 would reach characters 1 and 2, yet the result
// is empty. In "a", E2, 82, "b" the two stray bytes are characters 2 and 3, so a copy can split
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8CopyTest,
    ::testing::Values(TCopyCase{"vétéran", 2, 3, "été"}, TCopyCase{"vétéran", 1, 7, "vétéran"},
                      TCopyCase{"vétéran", 5, 100, "ran"}, TCopyCase{"vétéran", 7, 1, "n"},
                      TCopyCase{"vétéran", 8, 1, ""}, // past the last character
                      TCopyCase{"vétéran", 0, 3, ""}, // before the first character
                      TCopyCase{"vétéran", -2, 5, ""}, TCopyCase{"vétéran", 2, 0, ""},
                      TCopyCase{"vétéran", 2, -1, ""}, TCopyCase{"", 1, 1, ""},
                      TCopyCase{"", 0, 1, ""}, // the last character of an empty text
                      TCopyCase{"a\xE2\x82"
                                "b",
                                2, 1, "\xE2"},
                      TCopyCase{"a\xE2\x82"
                                "b",
                                3, 2,
                                "\x82"
                                "b"}));

struct TPosCase {
    std::string Needle;
    std::string Haystack;
    // Counted in characters from 1; 0 means that the needle was not found.
    std::size_t Position;
};

class Utf8PosTest : public ::testing::TestWithParam<TPosCase> {};

TEST_P(Utf8PosTest, FindsTheFirstOccurrenceInCharacters) {
    const TPosCase& c = GetParam();
    EXPECT_EQ(Utf8Pos(c.Needle, c.Haystack), c.Position) << c.Needle << " in " << c.Haystack;
}

// "député" has six characters in eight bytes, so " (" is found at 7, where a byte count would say
// 9. An empty needle gives 0. In C3 A9 A9 the first A9 belongs to "é", so the match is the second
// one, character 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8PosTest,
    ::testing::Values(TPosCase{" (", "demandeur (juridique)", 10},
                      TPosCase{" (", "mineur (d'âge) (x)", 7}, TPosCase{" (", "député (x)", 7},
                      TPosCase{"é", "vétéran", 2}, TPosCase{"ran", "vétéran", 5},
                      TPosCase{"x", "vétéran", 0}, TPosCase{"", "vétéran", 0}, TPosCase{"a", "", 0},
                      TPosCase{"vétéran", "vétéran", 1}, TPosCase{"vétérans", "vétéran", 0},
                      // A match that starts inside a character is no occurrence.
                      TPosCase{"\xA9", "\xC3\xA9", 0}, TPosCase{"\xA9", "\xC3\xA9\xA9", 2}));

struct TTrimCase {
    std::string Text;
    std::string Expected;
};

class Utf8TrimTest : public ::testing::TestWithParam<TTrimCase> {};

TEST_P(Utf8TrimTest, RemovesTheTrimSetAtBothEnds) {
    const TTrimCase& c = GetParam();
    // The trimmed view points into the parameter's text; copying it gives both sides of the
    // comparison the same type.
    EXPECT_EQ(std::string(Utf8Trim(c.Text)), c.Expected);
}

// Trimming works on whole characters, so a blank's last byte alone is not enough. In "x", C2 A0,
// A0, space, only the space goes: the final A0 has no lead of its own and stops the trimming
// before the no-break space is reached. C0 A0 decodes to 0x20 but is below the 0x80 that two bytes
// need, so it stays too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8TrimTest,
    ::testing::Values(TTrimCase{"  ami  ", "ami"}, TTrimCase{"ami", "ami"}, TTrimCase{"", ""},
                      TTrimCase{"   ", ""},
                      TTrimCase{"a  b", "a  b"}, // inside the text nothing goes
                      TTrimCase{"\t\r\n\x01x\x1F\x7F", "x"}, TTrimCase{"\0ami\0"s, "ami"},
                      TTrimCase{"\xC2\x80x\xC2\x9F", "x"},         // C1 controls
                      TTrimCase{"\xC2\xA0x\xC2\xA0", "x"},         // no-break space
                      TTrimCase{"\xE2\x80\x87x\xE2\x80\x87", "x"}, // figure space
                      TTrimCase{"\xE2\x80\x8Ex\xE2\x80\x8F", "x"}, // direction marks
                      TTrimCase{"\xEF\xBB\xBF"
                                "ami",
                                "ami"}, // byte-order mark
                      TTrimCase{" \xC2\xA0\t\xEF\xBB\xBF ", ""},
                      TTrimCase{"\xE2\x80\xA6"
                                "ami\xE2\x80\xA6",
                                "\xE2\x80\xA6"
                                "ami\xE2\x80\xA6"},                // ellipsis
                      TTrimCase{"\xE2\x80\x83x", "\xE2\x80\x83x"}, // em space is no blank here
                      TTrimCase{"\xC2\xA1x", "\xC2\xA1x"},
                      // A byte that starts no well-formed sequence stops the trimming.
                      TTrimCase{" \xC2 x ", "\xC2 x"}, TTrimCase{" \xA0x", "\xA0x"},
                      TTrimCase{"x \xE2\x80", "x \xE2\x80"},
                      TTrimCase{"x\x80\xE2\x80\x87", "x\x80"},
                      TTrimCase{"x\xC2\xA0\xA0 ", "x\xC2\xA0\xA0"}, TTrimCase{"\xFF x", "\xFF x"},
                      // Overlong forms of trimmed characters are no well-formed sequences.
                      TTrimCase{"chat\xC0\xA0", "chat\xC0\xA0"}, // U+0020
                      TTrimCase{"\xC0\xA0"
                                "chat",
                                "\xC0\xA0"
                                "chat"},
                      TTrimCase{"chat\xC0\x89 ", "chat\xC0\x89"},        // tab
                      TTrimCase{"chat\xC1\xBF", "chat\xC1\xBF"},         // DEL
                      TTrimCase{"chat\xE0\x80\xA0", "chat\xE0\x80\xA0"}, // U+0020 in three
                      TTrimCase{"\xE0\x82\x85"
                                "chat",
                                "\xE0\x82\x85"
                                "chat"},                                 // U+0085
                      TTrimCase{"chat\xE0\x82\xA0", "chat\xE0\x82\xA0"}, // U+00A0 in three
                      TTrimCase{"chat\xF0\x80\x80\xA0", "chat\xF0\x80\x80\xA0"},
                      TTrimCase{"chat\xF0\x82\x80\x87", "chat\xF0\x82\x80\x87"}, // U+2007
                      // The shortest forms of the same characters still go.
                      TTrimCase{"chat\xC2\x85\xE2\x80\x87", "chat"}));

TEST(Utf8ByteOffsetTest, StopsAtTheEnd) {
    // "v" takes one byte and "é" two, so the offset after two characters is 3.
    EXPECT_EQ(Utf8ByteOffset("vétéran", 2), 3U);
    // A count beyond the seven characters stops at the text's nine bytes. The first eight bytes
    // include accented letters, so the step that takes eight ASCII bytes at once does not apply.
    EXPECT_EQ(Utf8ByteOffset("vétéran", 30), 9U);
    EXPECT_EQ(Utf8ByteOffset("", 1), 0U);
}

} // namespace
} // namespace varlenc
