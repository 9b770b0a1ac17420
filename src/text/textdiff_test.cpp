#include "text/textdiff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varlenc {
namespace {

using enum TDiffKind;

struct TAlignCase {
    std::string Typed;
    std::string Expected;
    std::vector<TDiffSegment> Segments;
    std::size_t Edits;
};

// Accented letters are two bytes and one character: a replaced "é" is one edit, never a byte.
const TAlignCase Cases[] = {
    {"une amie", "une amie", {{Same, "une amie", "une amie"}}, 0},
    {"une Africain",
     "une Africaine",
     {{Same, "une Africain", "une Africain"}, {Missing, "", "e"}},
     1},
    {"une etudiante",
     "une étudiante",
     {{Same, "une ", "une "}, {Replaced, "e", "é"}, {Same, "tudiante", "tudiante"}},
     1},
    {"une élève",
     "une eleve",
     {{Same, "une ", "une "},
      {Replaced, "é", "e"},
      {Same, "l", "l"},
      {Replaced, "è", "e"},
      {Same, "ve", "ve"}},
     2},
    // Of the alignments with the fewest edits, the one that replaces latest.
    {"une boulangèère",
     "une boulangère",
     {{Same, "une boulangè", "une boulangè"}, {Extra, "è", ""}, {Same, "re", "re"}},
     1},
    {"une sœur",
     "une soeur",
     {{Same, "une s", "une s"}, {Missing, "", "o"}, {Replaced, "œ", "e"}, {Same, "ur", "ur"}},
     2},
    {"une actrise",
     "une actrice",
     {{Same, "une actri", "une actri"}, {Replaced, "s", "c"}, {Same, "e", "e"}},
     1},
    {"", "une", {{Missing, "", "une"}}, 3},
    {"une", "", {{Extra, "une", ""}}, 3},
    {"", "", {}, 0},
    // A lone lead byte is one character, as the lists count it.
    {"a\xC3", "aé", {{Same, "a", "a"}, {Replaced, "\xC3", "é"}}, 1},
    // The common end is of whole characters: the A9 that ends both is part of "é" in one and a
    // character of its own in the other.
    {"x\xA9", "\xC3\xA9", {{Extra, "x", ""}, {Replaced, "\xA9", "\xC3\xA9"}}, 2},
    {"\xC3\xA9\xA9", "a\xA9", {{Replaced, "é", "a"}, {Same, "\xA9", "\xA9"}}, 1},
    {"aé", "é", {{Extra, "a", ""}, {Same, "é", "é"}}, 1},
};

TEST(AlignText, ByCharactersWithTheFewestEdits) {
    for (const TAlignCase& c : Cases) {
        SCOPED_TRACE(c.Typed + " / " + c.Expected);
        const std::vector<TDiffSegment> segments = AlignText(c.Typed, c.Expected);
        EXPECT_EQ(segments, c.Segments);
        EXPECT_EQ(EditCount(segments), c.Edits);
        std::string typed;
        std::string expected;
        for (const TDiffSegment& segment : segments) {
            typed += segment.Typed;
            expected += segment.Expected;
        }
        EXPECT_EQ(typed, c.Typed);
        EXPECT_EQ(expected, c.Expected);
    }
}

// A pasted paragraph that differs at both ends and lost one letter inside is still aligned
// letter by letter: three edits, not one replaced block of five hundred letters.
TEST(AlignText, AParagraphIsAlignedLetterByLetter) {
    std::string middle;
    for (int k = 0; middle.size() < 500; ++k) {
        middle += "une amie n" + std::to_string(k) + ", ";
    }
    const std::string expected = "x" + middle + "y";
    std::string typed = "z" + middle + "w";
    typed.erase(typed.size() / 2, 1);
    const std::vector<TDiffSegment> segments = AlignText(typed, expected);
    std::vector<TDiffKind> kinds;
    kinds.reserve(segments.size());
    for (const TDiffSegment& segment : segments) {
        kinds.push_back(segment.Kind);
    }
    EXPECT_EQ(kinds, (std::vector<TDiffKind>{Replaced, Same, Missing, Same, Replaced}));
    EXPECT_EQ(EditCount(segments), 3u);
}

// Two long texts that differ in their middle get it as one segment instead of a huge table.
TEST(AlignText, ALongMiddleIsOneSegment) {
    const std::string typed = "a" + std::string(3000, 'x') + "b";
    const std::string expected = "a" + std::string(3000, 'y') + "b";
    const std::vector<TDiffSegment> segments = AlignText(typed, expected);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1].Kind, Replaced);
    EXPECT_EQ(segments[1].Typed, std::string(3000, 'x'));
    EXPECT_EQ(EditCount(segments), 3000u);
}

// A text far longer than the other, as a paste, is one segment beside their common ends, found
// without cutting it into characters.
TEST(AlignText, APasteBesideAShortTextIsOneSegment) {
    const std::string paste(50'000'000, 'x'); // NOLINT(bugprone-string-constructor): a paste
    const std::vector<TDiffSegment> extra = AlignText("une " + paste + "e", "une e");
    EXPECT_EQ(extra, (std::vector<TDiffSegment>{
                         {Same, "une ", "une "}, {Extra, paste, ""}, {Same, "e", "e"}}));
    const std::vector<TDiffSegment> replaced = AlignText(paste, "une");
    EXPECT_EQ(replaced, (std::vector<TDiffSegment>{{Replaced, paste, "une"}}));
}

} // namespace
} // namespace varlenc
