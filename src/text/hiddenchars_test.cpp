/*
 * Tests the marks VisibleText puts in a text, then the kind, code point and length HiddenCharAt
 * reports, then the padding of code point names. The VisibleText cases are a parameter table, so
 * each one runs and fails as a test of its own.
 */
#include "text/hiddenchars.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

struct TVisibleCase {
    const char* Name;
    std::string Text;
    std::string Shown;
};

// GoogleTest finds this by argument-dependent lookup and names the case by it; otherwise it would
// dump the bytes of the struct.
void PrintTo(const TVisibleCase& c, std::ostream* os) {
    *os << c.Name;
}

class VisibleTextTest : public ::testing::TestWithParam<TVisibleCase> {};

TEST_P(VisibleTextTest, MarksWhatADisplayWouldObey) {
    EXPECT_EQ(VisibleText(GetParam().Text), GetParam().Shown);
}

// The NUL case passes its length, 4, because a string made from the bare literal would end at the
// NUL. "\x9B" is cut off from "2Jb" because 2 would be read as a further hex digit. The neighbours
// sit right beside the ranges: U+200A before U+200B, U+2061 after U+2060, U+2065 and U+206A around
// U+2066 to U+2069, and U+FEFE before U+FEFF.
INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    ::testing::Values(TVisibleCase{"PlainFrench", "une élève – «\u00a0chanteuse\u00a0»",
                                   "une élève – «\u00a0chanteuse\u00a0»"},
                      TVisibleCase{"RightToLeftOverride", "\u202Eruetnahc", "⟨U+202E⟩ruetnahc"},
                      TVisibleCase{"EightBitCsi",
                                   "a\xC2\x9B"
                                   "2Jb",
                                   "a⟨U+009B⟩2Jb"},
                      TVisibleCase{"EscapeAndBell", "a\x1B[2J\x07", "a␛[2J␇"},
                      TVisibleCase{"TabMarkedLineBreakKept", "a\tb\nc\r", "a␉b\nc␍"},
                      TVisibleCase{"DeleteAndNul", std::string("x\x7F\0y", 4), "x␡␀y"},
                      TVisibleCase{"ZeroWidthAndIsolates", "a\u200Bb\u2066c\u2069\uFEFF",
                                   "a⟨U+200B⟩b⟨U+2066⟩c⟨U+2069⟩⟨U+FEFF⟩"},
                      TVisibleCase{"EveryBidiControl", "\u200E\u200F\u202A\u202B\u202C\u202D",
                                   "⟨U+200E⟩⟨U+200F⟩⟨U+202A⟩⟨U+202B⟩⟨U+202C⟩⟨U+202D⟩"},
                      // Neighbours of the ranges are ordinary characters.
                      TVisibleCase{"Neighbours", "\u00A0\u200A\u2010\u2065\u206A\u2061\uFEFE",
                                   "\u00A0\u200A\u2010\u2065\u206A\u2061\uFEFE"},
                      // A lead byte without its continuation, or an overlong C1, is no character at
                      // all: left to the window, which shows a replacement mark.
                      TVisibleCase{"CutAndOverlong",
                                   "a\xC2"
                                   "b\xE2\x80",
                                   "a\xC2"
                                   "b\xE2\x80"},
                      TVisibleCase{"Empty", "", ""}));

TEST(HiddenCharAtTest, KindsAndLengths) {
    // Four hidden characters of 1, 2, 3 and 3 bytes, one of each kind, then a visible "a" at byte
    // 9.
    const std::string text = "\x1B\xC2\x85\xE2\x80\xAE\xEF\xBB\xBF"
                             "a";
    struct TStep {
        THiddenKind Kind;
        std::uint32_t CodePoint;
        std::size_t Bytes;
    };
    const TStep steps[] = {{THiddenKind::C0Control, 0x1B, 1},
                           {THiddenKind::C1Control, 0x85, 2},
                           {THiddenKind::BidiControl, 0x202E, 3},
                           {THiddenKind::ZeroWidth, 0xFEFF, 3}};
    std::size_t at = 0;
    for (const TStep& step : steps) {
        const THiddenChar hidden = HiddenCharAt(text, at);
        EXPECT_EQ(hidden.Kind, step.Kind) << at;
        EXPECT_EQ(hidden.CodePoint, step.CodePoint) << at;
        EXPECT_EQ(hidden.Bytes, step.Bytes) << at;
        // The expected length leads to the next character, so each step starts on a lead byte
        // whatever HiddenCharAt reported.
        at += step.Bytes;
    }
    // After the four steps `at` is 9, the plain letter, which must not count as hidden.
    EXPECT_EQ(HiddenCharAt(text, at).Kind, THiddenKind::None);
}

TEST(AppendCodePointNameTest, FourDigitsAtLeast) {
    // One value to be padded, one of exactly four digits, and one of five that must not be cut.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x9B, "U+009B"}, {0x202E, "U+202E"}, {0x1F600, "U+1F600"}};
    for (const auto& [codePoint, name] : cases) {
        std::string out;
        AppendCodePointName(out, codePoint);
        EXPECT_EQ(out, name);
    }
}

} // namespace
} // namespace varlenc
