#include "text/utf8checks.h"

#include <gtest/gtest.h>

#include <string>

namespace varlenc {
namespace {

struct TMarkCase {
    std::string Text;
    unsigned Mark;  // the first combining mark found, 0 for none
    std::size_t At; // its byte offset, or the text's size when none
};

// The combining diacritics are U+0300-U+036F, CC 80 - CD AF; what is around them is no mark.
const TMarkCase MarkCases[] = {
    {"e\xCC\x80", 0x300, 1},
    {"e\xCC\x81tudiant", 0x301, 1},
    {"x\xCC\x9F", 0x31F, 1},
    {"x\xCC\xA0", 0x320, 1},
    {"c\xCC\xA7", 0x327, 1}, // cedilla
    {"c\xCC\xBF", 0x33F, 1},
    {"e\xCD\x81t", 0x341, 1},
    {"x\xCD\xAF", 0x36F, 1},
    {"une \xC3\xA9l\xC3\xA8ve", 0, 11},
    {"x\xCD\xB0", 0, 3}, // U+0370, a Greek letter
    {"x\xCB\xBF", 0, 3}, // U+02FF, just before the marks
    {"x\xCC", 0, 2},     // a lead byte cut at the end
    {"x\xCC"
     "a",
     0, 3}, // a lead byte without its continuation
    {"", 0, 0},
};

TEST(FindCombiningMark, NamesTheFirstMarkAndWhereItIs) {
    for (const TMarkCase& c : MarkCases) {
        SCOPED_TRACE(c.Text);
        std::size_t at = 99;
        EXPECT_EQ(FindCombiningMark(c.Text, 0, at), c.Mark);
        EXPECT_EQ(at, c.At);
        EXPECT_EQ(FindCombiningMark(c.Text), c.Mark);
    }
}

TEST(FindCombiningMark, GoesOnFromAnOffset) {
    const std::string text = "e\xCC\x81le\xCC\xA7";
    std::size_t at = 0;
    EXPECT_EQ(FindCombiningMark(text, 0, at), 0x301u);
    EXPECT_EQ(FindCombiningMark(text, at + 2, at), 0x327u);
    EXPECT_EQ(at, 5u);
    EXPECT_EQ(FindCombiningMark(text, at + 2, at), 0u);
}

} // namespace
} // namespace varlenc
