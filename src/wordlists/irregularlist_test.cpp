/*
 * Tests the irregular list from the inside out: first the split of a single line, then whole files
 * written to a temporary folder, then the line numbers reported to the callback, and last the
 * reads that fail. The file and failure cases compare masculines alone, since the line cases
 * already cover how the feminines are found. Several failure tests start from a list that already
 * has an entry, to show that old content does not survive.
 */
#include "wordlists/irregularlist.h"

#include "testing/bytesource.h"
#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace varlenc {
namespace {

using testing::ChunkSource;
using testing::TTempDir;

struct TLineCase {
    std::string Line;
    std::string Masculine;
    std::string Feminine1;
    std::string Feminine2;
};

class IrregularLineTest : public ::testing::TestWithParam<TLineCase> {};

TEST_P(IrregularLineTest, SplitsAtTheFirstSeparatorAndComma) {
    const TLineCase& c = GetParam();
    const TIrregular entry = ParseIrregularLine(c.Line);
    EXPECT_EQ(entry.Masculine, c.Masculine) << c.Line;
    EXPECT_EQ(entry.Feminine1, c.Feminine1) << c.Line;
    EXPECT_EQ(entry.Feminine2, c.Feminine2) << c.Line;
}

// C2 A0 is a no-break space in UTF-8, and EF BB BF is the byte order mark. In the last case the
// mark is character 1 and '#' character 2, so the feminines start at the space after '#' and the
// comma splits "vieux" from "vieille".
INSTANTIATE_TEST_SUITE_P(
    Cases, IrregularLineTest,
    ::testing::Values(
        TLineCase{"roi - reine", "roi", "reine", "reine"},
        TLineCase{"héros - héroïne", "héros", "héroïne", "héroïne"},
        TLineCase{"  roi   -   reine  ", "roi", "reine", "reine"},
        TLineCase{"\troi\xC2\xA0 - \treine\t", "roi", "reine", "reine"},
        TLineCase{"chasseur (poétique) - chasseresse", "chasseur (poétique)", "chasseresse",
                  "chasseresse"},
        TLineCase{"compagnon - compagne, compagnonne", "compagnon", "compagne", "compagnonne"},
        TLineCase{"x - a, b, c", "x", "a", "b, c"},    // only the first comma separates
        TLineCase{"x - a - b", "x", "a - b", "a - b"}, // only the first separator separates
        TLineCase{"x - , b", "x", "", "b"},            // comma right after the separator
        TLineCase{"x - a,", "x", "a", ""},             // comma at the end: no fallback
        TLineCase{"mon ami - ma amie", "mon ami", "ma amie", "ma amie"},
        TLineCase{"\xEF\xBB\xBFroi - reine", "roi", "reine", "reine"}, // the mark is trimmed
        // Without " - " the whole line is the masculine, the feminines start at character 3.
        TLineCase{"roi", "roi", "i", "i"},
        TLineCase{"roi\t-\treine", "roi\t-\treine", "i\t-\treine", "i\t-\treine"},
        TLineCase{"roi -reine", "roi -reine", "i -reine", "i -reine"},
        TLineCase{"roi- reine", "roi- reine", "i- reine", "i- reine"}, TLineCase{"é", "é", "", ""},
        TLineCase{"\xEF\xBB\xBF# vieux, vieille", "# vieux, vieille", "vieux", "vieille"}));

// Goes through a real file, so that the overload taking a path is tested together with the
// parsing.
TIrregulars ReadBytes(const std::string& bytes) {
    TTempDir dir;
    TIrregulars irregulars;
    ReadIrregulars(dir.Write(IrregularFileName, bytes), irregulars);
    return irregulars;
}

// Keeps order and duplicates, so a comparison also notices an entry that is moved, lost or
// doubled.
std::vector<std::string> Masculines(const TIrregulars& irregulars) {
    std::vector<std::string> names;
    for (const TIrregular& entry : irregulars) {
        names.push_back(entry.Masculine);
    }
    return names;
}

struct TFileCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Masculines;
};

class ReadIrregularsFileTest : public ::testing::TestWithParam<TFileCase> {};

TEST_P(ReadIrregularsFileTest, ReadsTheEntriesInFileOrder) {
    EXPECT_EQ(Masculines(ReadBytes(GetParam().Bytes)), GetParam().Masculines);
}

const std::vector<std::string> RoiDieu = {"roi", "dieu"};

// In "CtrlZ" the text stops at 0x1A: "dieu" counts although no line end follows it, and "duc" is
// never parsed. In "SpaceHashIsAnEntry" the line does not begin with '#', so it is an entry, and
// trimming then removes the space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIrregularsFileTest,
    ::testing::Values(TFileCase{"Lf", "roi - reine\ndieu - déesse\n", RoiDieu},
                      TFileCase{"CrLf", "roi - reine\r\ndieu - déesse\r\n", RoiDieu},
                      TFileCase{"LoneCr", "roi - reine\rdieu - déesse\r", RoiDieu},
                      TFileCase{"NoFinalLineEnd", "roi - reine\ndieu - déesse", RoiDieu},
                      TFileCase{"Comments", "# famille\n\nroi - reine\n#\ndieu - déesse", RoiDieu},
                      TFileCase{"CtrlZ", "roi - reine\ndieu - déesse\x1A\nduc - duchesse\n",
                                RoiDieu},
                      TFileCase{"SpaceHashIsAnEntry", " #roi - reine\n", {"#roi"}},
                      TFileCase{"Duplicates", "roi - reine\nroi - reine\n", {"roi", "roi"}},
                      TFileCase{"Empty", "", {}}, TFileCase{"OnlyComments", "#a\n\n#b", {}}),
    [](const ::testing::TestParamInfo<TFileCase>& info) { return info.param.Name; });

TEST(ReadIrregularsTest, ReportsLinesWithoutSeparator) {
    TIrregulars irregulars;
    std::vector<std::int64_t> entryLines;
    std::vector<std::int64_t> malformed;
    ParseIrregulars("# x\nroi - reine\ndieu\nroi -reine\n", irregulars,
                    [&](std::int64_t line, bool wellFormed) {
                        entryLines.push_back(line);
                        if (!wellFormed) {
                            malformed.push_back(line);
                        }
                    });
    EXPECT_EQ(irregulars.size(), 3U);
    EXPECT_EQ(entryLines, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(malformed, (std::vector<std::int64_t>{3, 4}));
}

// A read that fails part way keeps the entries of the complete lines before the failure.
struct TPartialReadCase {
    const char* Name;
    std::vector<std::string> Chunks;
    std::vector<std::string> Masculines;
};

class ReadIrregularsPartialTest : public ::testing::TestWithParam<TPartialReadCase> {};

TEST_P(ReadIrregularsPartialTest, KeepsTheEntriesReadBeforeTheFailure) {
    // This old entry must be gone even when the source fails before giving a byte.
    TIrregulars irregulars = {{"vieux", "vieille", "vieille"}};
    try {
        ReadIrregulars(ChunkSource(GetParam().Chunks, EIO), 64, irregulars);
        // FAIL() returns from the test, so the comparison after the handler runs once the error
        // has been caught.
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        // EIO has no wording of its own in IoErrorMessage, so the system's text is expected.
        EXPECT_STREQ(error.what(), std::strerror(EIO));
    }
    EXPECT_EQ(Masculines(irregulars), GetParam().Masculines);
}

// A lone CR completes a line, so "dieu" is kept in "AfterTwoLines". "duc" has no line end and may
// be half a line, so it is dropped. "AfterGrowing" starts with 200,000 empty lines, far beyond the
// hint of 64 bytes, which add no entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIrregularsPartialTest,
    ::testing::Values(
        TPartialReadCase{"AtOnce", {}, {}},
        TPartialReadCase{"AfterTwoLines", {"roi - reine\n", "dieu - déesse\r"}, RoiDieu},
        TPartialReadCase{"InTheThirdLine", {"roi - reine\ndieu - déesse\n", "duc"}, RoiDieu},
        TPartialReadCase{"AfterGrowing",
                         {std::string(200'000, '\n'), "roi - reine\r\n", "dieu - déesse\n"},
                         RoiDieu}),
    [](const ::testing::TestParamInfo<TPartialReadCase>& info) { return info.param.Name; });

TEST(ReadIrregularsTest, MissingFileIsFileNotFoundAndLeavesTheListEmpty) {
    TTempDir dir;
    // The open fails before any source exists, so this entry goes only because the path overload
    // clears the list first.
    TIrregulars irregulars = {{"roi", "reine", "reine"}};
    try {
        ReadIrregulars(dir.Path() / IrregularFileName, irregulars);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_TRUE(irregulars.empty());
}

// A folder exists but is not a regular file, so it is refused with the same exception type as a
// failed read, and no entry is added.
TEST(ReadIrregularsTest, DirectoryInPlaceOfTheFileIsAnIoError) {
    TTempDir dir;
    std::filesystem::create_directory(dir.Path() / IrregularFileName);
    TIrregulars irregulars;
    EXPECT_THROW(ReadIrregulars(dir.Path() / IrregularFileName, irregulars), EInOutError);
    EXPECT_TRUE(irregulars.empty());
}

} // namespace
} // namespace varlenc
