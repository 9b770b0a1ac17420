#include "check/nounwalk.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace varlenc {
namespace {

// Lists made of the pieces that decide where a line ends, where column 31 is and what trimming
// takes: the walk must cut them as the drill's reader does.
std::string RandomList(std::mt19937& random) {
    constexpr std::array<std::string_view, 12> pieces = {
        "a", "é", "     ", "          ", "\t",           "#",
        "-", "R", "\xC3",  "\xA9",       "\xEF\xBB\xBF", "\xC2\xA0"};
    constexpr std::array<std::string_view, 3> lineEnds = {"\r", "\n", "\r\n"};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> lineEnd(0, lineEnds.size() - 1);
    // A line end about every twelve pieces, so that many lines reach column 31.
    std::uniform_int_distribution<int> ends(0, 11);
    std::uniform_int_distribution<int> length(0, 200);
    std::string list;
    for (int n = length(random); n > 0; --n) {
        list += ends(random) == 0 ? lineEnds[lineEnd(random)] : pieces[piece(random)];
    }
    // Now and then a Ctrl-Z, which ends the text.
    if (!list.empty() && ends(random) == 0) {
        list.insert(random() % list.size(), 1, '\x1A');
    }
    return list;
}

TEST(WalkNouns, CutsTheLinesAsTheDrillsReaderDoes) {
    std::mt19937 random(29);
    std::size_t entries = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string list = RandomList(random);
        SCOPED_TRACE(testing::PrintToString(list));
        TNouns nouns;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        TListLines lines;
        ParseNounsWithLines(list, nouns, nounCount, nonRegularCount, lines);
        TNounWalk walk;
        WalkNouns(list, walk);
        ASSERT_EQ(walk.Nouns.size(), nouns.size());
        entries += nouns.size();
        for (std::size_t i = 0; i < nouns.size(); ++i) {
            EXPECT_EQ(walk.Nouns[i].Masculine, nouns[i].Masculine);
            EXPECT_EQ(walk.Nouns[i].Code, nouns[i].Code);
        }
        EXPECT_EQ(walk.NounCount, nounCount);
        EXPECT_EQ(walk.NonRegularCount, nonRegularCount);
        EXPECT_EQ(walk.Lines.EntryLines, lines.EntryLines);
        ASSERT_EQ(walk.Lines.Skipped.size(), lines.Skipped.size());
        for (std::size_t k = 0; k < lines.Skipped.size(); ++k) {
            EXPECT_EQ(walk.Lines.Skipped[k].LineNumber, lines.Skipped[k].LineNumber);
        }
    }
    // The lists reach column 31 often enough to compare entries, not only skipped lines.
    EXPECT_GT(entries, 1000U);
}

TEST(FirstEntries, EachNounPointsToItsFirstEntry) {
    const std::vector<TNounEntry> nouns = {{"ami", '-'}, {"roi", 'I'}, {"ami", 'R'},
                                           {"", '-'},    {"roi", 'I'}, {"", '-'}};
    EXPECT_EQ(FirstEntries(nouns), (std::vector<std::uint32_t>{0, 1, 0, 3, 1, 3}));
}

} // namespace
} // namespace varlenc
