// Word lists as a teacher's editor or a careless copy can leave them. Each must give entries read
// by the rules or the I/O error, never a crash, a hang or a read past the end, and the checker
// must say what is wrong.

#include "check/checker.h"
#include "check/command.h"
#include "check/dictionary.h"

#include "testing/tempdir.h"
#include "text/utf8checks.h"
#include "text/utf8text.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace varlenc {
namespace {

using testing::NounLine;
using testing::TTempDir;
using namespace std::string_literals;

// The shift multiplies by 1,048,576, which gives 67,108,864 bytes.
constexpr std::size_t Size64MB = std::size_t{64} << 20;

// What stands at a list's name: a file, a directory, or a dangling link. The bytes are made
// when the file is written, so that the large ones exist only for their own test.
struct TListFile {
    // Bytes needs MakeBytes. The other kinds leave it empty, and Place does not call it for them.
    enum class TKind { Bytes, Directory, DanglingLink, LinkLoop };
    TKind Kind = TKind::Bytes;
    // Called once for each Place, and both tests place the same case, so it must return the same
    // bytes each time.
    std::function<std::string()> MakeBytes;
};

// The function owns the string and returns a copy of it, so the bytes stay in memory as long as
// the case does. This suits short lists.
TListFile Bytes(std::string bytes) {
    return {TListFile::TKind::Bytes, [bytes = std::move(bytes)] { return bytes; }};
}

// Keeps the recipe and not its result, for contents too large to hold from the moment the cases
// are listed.
TListFile Generated(std::function<std::string()> makeBytes) {
    return {TListFile::TKind::Bytes, std::move(makeBytes)};
}

const TListFile Directory{TListFile::TKind::Directory, {}};
const TListFile DanglingLink{TListFile::TKind::DanglingLink, {}};
// Two links that lead to each other.
const TListFile LinkLoop{TListFile::TKind::LinkLoop, {}};

void Place(const TTempDir& dir, const char* name, const TListFile& file) {
    const std::filesystem::path path = dir.Path() / name;
    switch (file.Kind) {
    case TListFile::TKind::Bytes:
        dir.Write(name, file.MakeBytes());
        break;
    case TListFile::TKind::Directory:
        std::filesystem::create_directory(path);
        break;
    case TListFile::TKind::DanglingLink:
        // The folder "nowhere" is not created. A link may be made to a target that does not exist,
        // and opening it then fails as a missing file would.
        std::filesystem::create_symlink(dir.Path() / "nowhere" / name, path);
        break;
    case TListFile::TKind::LinkLoop:
        // For substantifs.txt the links are substantifs.txt to substantifs.txt.lien and back
        // again. The first is made while its target is still missing, which the system allows.
        std::filesystem::create_symlink(path.string() + ".lien", path);
        std::filesystem::create_symlink(path, path.string() + ".lien");
        break;
    }
}

// Uses the engine without a distribution: the C++ standard fixes the sequence of mt19937, so one
// seed gives the same bytes with every standard library.
std::string RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// 64 MB of distinct regular nouns, each line ended by a lone carriage return.
std::string ManyLinesEndedByCr() {
    std::string bytes;
    // The loop stops at the first line that reaches the size, and the 64 bytes to spare leave room
    // for that line without a second allocation.
    bytes.reserve(Size64MB + 64);
    // A line is 31 columns and its carriage return, 32 bytes, so 67,108,864 / 32 gives the
    // 2,097,152 nouns that the case expects.
    for (std::uint32_t i = 0; bytes.size() < Size64MB; ++i) {
        std::string noun = "ami";
        // Writes i in base 26, lowest digit first: 0 gives "ami", 1 "amib", 26 "amiab". The last
        // letter is the highest digit and so not an a, which keeps two numbers from giving the
        // same noun. The largest number takes five letters, far from the 30 columns.
        for (std::uint32_t n = i; n > 0; n /= 26) {
            noun += static_cast<char>('a' + n % 26);
        }
        bytes += NounLine(noun, "-");
        bytes += '\r';
    }
    return bytes;
}

// Writes the mark and then each unit as two bytes, in the order the mark announces.
std::string Utf16WithBom(const std::u16string& text, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        // For r, U+0072, low is 72 and high is 00. Every ASCII letter thus brings a NUL byte,
        // which is why the UTF-16 cases expect remarks about NUL bytes.
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Code is the character in column 31 as it stands in the file, so it can be a letter that is no
// code, a space or a NUL.
struct TExpectedNoun {
    std::string Masculine;
    char Code;
};

// One folder with its two lists, what the readers must make of each, and what the checker must say
// of the folder. Both tests below use the same cases.
struct THostileCase {
    const char* Name;
    TListFile Nouns;
    TListFile Irregulars;
    // The entries when they follow from the bytes; nullopt where only the invariants are checked.
    std::optional<std::vector<TExpectedNoun>> ExpectedNouns;
    // The number of entries alone. Where the irregular list cannot be read it is 0, as a failed
    // read must leave no entries.
    std::optional<std::size_t> ExpectedIrregulars;
    std::string NounError;      // the I/O error's message, empty when the file reads
    std::string IrregularError; // likewise
    // Not derived from the summary's count of problems: a noun that may have been cut gives
    // CheckProblems beside "0 problems", while an irregular entry that no noun uses leaves
    // CheckClean. A list that cannot be read gives CheckFailed.
    int CheckStatus;
    std::string CheckErr;     // the checker's whole standard error, "$/" for the folder
    bool OnlySummary = false; // CheckErr is the last line alone
};

// Shows the name alone, as CheckErr can hold a line of 64 MB.
void PrintTo(const THostileCase& c, std::ostream* os) {
    *os << c.Name;
}

// What every successful read keeps, whatever the bytes.
void ExpectNounInvariants(const TNouns& nouns, std::int32_t nounCount,
                          std::int32_t nonRegularCount) {
    // A failed ASSERT leaves this helper and not the test that called it, so the caller's later
    // checks still run.
    ASSERT_EQ(static_cast<std::size_t>(nounCount), nouns.size());
    std::int32_t nonRegular = 0;
    for (const TNoun& noun : nouns) {
        // Counts characters, not bytes: a noun of 30 columns with two é takes 32 bytes and is
        // within the limit.
        EXPECT_LE(Utf8Length(noun.Masculine), 30U);
        // Trimming once more must change nothing, which shows that the reader has trimmed the noun
        // already. An empty noun passes.
        EXPECT_EQ(Utf8Trim(noun.Masculine), noun.Masculine);
        nonRegular += noun.Code != RegularCode ? 1 : 0;
    }
    // Recounts from the entries themselves, so the reader's own count cannot drift from the codes
    // it stored.
    EXPECT_EQ(nonRegular, nonRegularCount);
}

void ExpectIrregularInvariants(const TIrregulars& irregulars) {
    for (const TIrregular& entry : irregulars) {
        EXPECT_EQ(Utf8Trim(entry.Masculine), entry.Masculine);
        EXPECT_EQ(Utf8Trim(entry.Feminine1), entry.Feminine1);
        EXPECT_EQ(Utf8Trim(entry.Feminine2), entry.Feminine2);
    }
}

// Tells whether a case must be skipped on this platform. Outside Windows the answer does not
// depend on the case, hence the unused parameter.
bool NeedsSymlinks([[maybe_unused]] const THostileCase& c) {
#ifdef _WIN32
    const auto link = [](const TListFile& file) {
        return file.Kind == TListFile::TKind::DanglingLink ||
               file.Kind == TListFile::TKind::LinkLoop;
    };
    return link(c.Nouns) || link(c.Irregulars);
#else
    return false;
#endif
}

class HostileFileTest : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileFileTest, ReadersGiveEntriesByTheRulesOrTheIoError) {
    const THostileCase& c = GetParam();
    // Must come before Place, where create_symlink would throw if the privilege is missing.
    if (NeedsSymlinks(c)) {
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
    }
    TTempDir dir;
    Place(dir, NounFileName, c.Nouns);
    Place(dir, IrregularFileName, c.Irregulars);

    TNouns nouns;
    // Both counts start at -1, a value no list has, so a reader that leaves them unset fails the
    // invariants. This holds after an I/O error too: the list is then empty and the counts must be
    // 0.
    std::int32_t nounCount = -1;
    std::int32_t nonRegularCount = -1;
    std::string nounError;
    // Catches the I/O error alone. Another exception leaves the test body, and GoogleTest reports
    // it as a failure.
    try {
        ReadNouns(dir.Path() / NounFileName, nouns, nounCount, nonRegularCount);
    } catch (const EInOutError& error) {
        nounError = error.what();
    }
    // Also compared when no error is expected, so an unexpected one fails here with its message.
    EXPECT_EQ(nounError, c.NounError);
    ExpectNounInvariants(nouns, nounCount, nonRegularCount);
    if (!c.NounError.empty()) {
        EXPECT_TRUE(nouns.empty());
    }
    if (c.ExpectedNouns) {
        // Stops the test when the sizes differ, because the loop indexes the expected entries with
        // the positions of those read.
        ASSERT_EQ(nouns.size(), c.ExpectedNouns->size());
        for (std::size_t i = 0; i < nouns.size(); ++i) {
            EXPECT_EQ(nouns[i].Masculine, (*c.ExpectedNouns)[i].Masculine) << "entry " << i;
            EXPECT_EQ(nouns[i].Code, (*c.ExpectedNouns)[i].Code) << "entry " << i;
        }
    }

    // The irregular list is read even after the noun list has failed: the two readers are judged
    // apart, each with its own expected error.
    TIrregulars irregulars;
    std::string irregularError;
    try {
        ReadIrregulars(dir.Path() / IrregularFileName, irregulars);
    } catch (const EInOutError& error) {
        irregularError = error.what();
    }
    EXPECT_EQ(irregularError, c.IrregularError);
    ExpectIrregularInvariants(irregulars);
    if (c.ExpectedIrregulars) {
        EXPECT_EQ(irregulars.size(), *c.ExpectedIrregulars);
    }
}

// Runs the whole command on the folder and compares its status and its standard error, including
// the order of the lines.
TEST_P(HostileFileTest, CheckerSaysWhatIsWrong) {
    const THostileCase& c = GetParam();
    if (NeedsSymlinks(c)) {
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
    }
    TTempDir dir;
    Place(dir, NounFileName, c.Nouns);
    Place(dir, IrregularFileName, c.Irregulars);

    // One line per noun is not looked at here, and can be large. Spelling millions of made-up
    // nouns would only time Hunspell.
    std::ostream discard(nullptr);
    // Standard error alone is kept. The other stream has no buffer, so what is written to it is
    // dropped.
    std::ostringstream err;
    const int status = RunCheckCommand({"--no-dictionary", dir.Path().string()}, discard, err);
    // The message is cut to 2000 characters because the output can quote a line of 64 MB.
    EXPECT_EQ(status, c.CheckStatus) << err.str().substr(0, 2000);
    // The expected lines are written with forward slashes, and generic_string gives the folder in
    // that form on Windows too.
    const std::string folder = dir.Path().generic_string() + "/";
    // The Windows build says first that it spells nothing.
    std::string expected =
        (HaveDictionarySupport() ? ""
                                 : "varlenc-check: built without a dictionary: checks no "
                                   "spelling\n") +
        c.CheckErr;
    // Puts the folder in place of each "$/", so "$/substantifs.txt:1:" begins with the real path.
    // Moving on by the folder's length keeps the search out of the text just put in.
    for (std::size_t at = 0; (at = expected.find("$/", at)) != std::string::npos;) {
        expected.replace(at, 2, folder);
        at += folder.size();
    }
    const std::string got = err.str();
    // The line feed in front of CheckErr asks for two things: the summary starts a line of its
    // own, and something was reported before it. The output must be valid UTF-8 although the lists
    // are random bytes.
    if (c.OnlySummary) {
        EXPECT_TRUE(IsUtf8(got)) << got;
        EXPECT_TRUE(got.ends_with("\n" + c.CheckErr)) << got;
    } else if (got.size() > 100000) {
        // A failure would print both texts whole.
        EXPECT_TRUE(got == expected) << got.substr(0, 2000);
    } else {
        EXPECT_EQ(got, expected);
    }
}

// One sound entry. Where no irregular noun roi goes with it, the checker reports it as unused, and
// the case expects UnusedRoi as well.
const std::string GoodIrregulars = "roi - reine\n";

const std::string UnusedRoi = "$/irreguliers.txt:1: \"roi\" is used by no irregular noun\n";
const std::string Utf16Mark =
    "the file is UTF-16 (it starts with a UTF-16 byte-order mark); save it as UTF-8\n";

// Files far larger than a list, and bytes that are no text at all.
std::vector<THostileCase> SizeCases() {
    // A line without an end is still read by columns: of 64 MB of a, the first 30 are the noun and
    // the 31st is its code, which is not the regular one, hence "1 not regular". An empty line is
    // no entry at all, so 64 MB of line feeds give 0 nouns, whereas a line of spaces or NUL bytes
    // counts as an entry without a noun.
    return {
        {"OneNounLineOf64MB", Generated([] { return std::string(Size64MB, 'a'); }),
         Bytes(GoodIrregulars), std::vector<TExpectedNoun>{{std::string(30, 'a'), 'a'}}, 1, "", "",
         CheckProblems,
         "$/substantifs.txt:1: the noun fills all 30 columns: it may have been cut\n" + UnusedRoi +
             "1 noun (1 not regular), 0 problems\n"},
        {"OneNounLineOf64MBOfSpaces", Generated([] { return std::string(Size64MB, ' '); }),
         Bytes(GoodIrregulars), std::vector<TExpectedNoun>{{"", ' '}}, 1, "", "", CheckProblems,
         "$/substantifs.txt:1: no noun in columns 1-30\n" + UnusedRoi +
             "1 noun (1 not regular), 0 problems\n"},
        {"OneIrregularLineOf64MB", Bytes(NounLine("roi", "I") + "\n"),
         Generated([] { return std::string(Size64MB, 'b'); }),
         std::vector<TExpectedNoun>{{"roi", 'I'}}, 1, "", "", CheckProblems,
         "$/irreguliers.txt:1: no \" - \" between masculine and feminine\n"
         "$/irreguliers.txt:1: \"" +
             std::string(Size64MB, 'b') +
             "\" is used by no irregular noun\n1 noun (1 not regular), 1 problem\n"},
        {"LinesEndedByLoneCrsOver64MB", Generated(ManyLinesEndedByCr), Bytes(""), std::nullopt, 0,
         "", "", CheckClean, "2097152 nouns (0 not regular), 0 problems\n"},
        {"EmptyLinesOver64MB", Generated([] { return std::string(Size64MB, '\n'); }),
         Bytes(GoodIrregulars), std::vector<TExpectedNoun>{}, 1, "", "", CheckClean,
         UnusedRoi + "0 nouns (0 not regular), 0 problems\n"},
        // A line of NUL bytes trims to nothing: no noun, and an irregular entry of no masculine.
        {"NulBytes", Bytes(std::string(std::size_t{1} << 20, '\0')),
         Bytes(std::string(std::size_t{1} << 20, '\0')), std::vector<TExpectedNoun>{{"", '\0'}}, 1,
         "", "", CheckProblems,
         "$/substantifs.txt:1: no noun in columns 1-30\n"
         "$/irreguliers.txt:1: no \" - \" between masculine and feminine\n"
         "$/irreguliers.txt:1: is used by no irregular noun\n"
         "1 noun (1 not regular), 0 problems\n"},
        // Random bytes give random findings: only the summary is written out.
        {"RandomBinary", Generated([] { return RandomBytes(std::size_t{1} << 20, 1); }),
         Generated([] { return RandomBytes(std::size_t{1} << 20, 2); }), std::nullopt, std::nullopt,
         "", "", CheckProblems, "1 noun (1 not regular), 1 problem\n", true},
    };
}

// Lists saved in another encoding than UTF-8.
std::vector<THostileCase> EncodingCases() {
    // The codes L, C and - are still found in their column, so a byte that is not valid UTF-8 must
    // count as one column.
    const std::string windows1252 = "v\xE9t\xE9ran                       L\r\n"
                                    "\xE9l\xE8ve                         C\r\n"
                                    "gar\xE7on                        -\r\n";
    const std::u16string utf16 = u"vétéran                       L\r\n"
                                 u"élève                         C\r\n";
    return {
        {"Windows1252", Bytes(windows1252), Bytes("roi - reine\r\nh\xE9ros - h\xE9ro\xEFne\r\n"),
         std::vector<TExpectedNoun>{
             {"v\xE9t\xE9ran", 'L'}, {"\xE9l\xE8ve", 'C'}, {"gar\xE7on", '-'}},
         2, "", "", CheckProblems,
         "$/substantifs.txt:1: not valid UTF-8 (saved in another encoding?)\n"
         "$/substantifs.txt:2: not valid UTF-8 (saved in another encoding?)\n"
         "$/substantifs.txt:3: not valid UTF-8 (saved in another encoding?)\n"
         "$/irreguliers.txt:2: not valid UTF-8 (saved in another encoding?)\n" +
             UnusedRoi +
             "$/irreguliers.txt:2: \"h\\xE9ros\" is used by no irregular noun\n"
             "3 nouns (2 not regular), 0 problems\n"},
        {"Utf16WithByteOrderMark", Bytes(Utf16WithBom(utf16)),
         Bytes(Utf16WithBom(u"roi - reine\r\n")), std::nullopt, std::nullopt, "", "", CheckProblems,
         "$/substantifs.txt:2: entry shorter than 31 characters\n"
         "$/substantifs.txt:4: entry shorter than 31 characters\n"
         "$/substantifs.txt:5: entry shorter than 31 characters\n"
         "$/substantifs.txt:1: " +
             Utf16Mark +
             "$/substantifs.txt:1: NUL byte in the entry\n"
             "$/substantifs.txt:3: NUL byte in the entry\n"
             "$/irreguliers.txt:1: no \" - \" between masculine and feminine\n"
             "$/irreguliers.txt:2: no \" - \" between masculine and feminine\n"
             "$/irreguliers.txt:3: no \" - \" between masculine and feminine\n"
             "$/irreguliers.txt:1: " +
             Utf16Mark +
             "$/irreguliers.txt:1: NUL byte in the entry\n"
             "$/irreguliers.txt:1: \"\\xFF\\xFEr\\x00o\\x00i\\x00 \\x00-\\x00 "
             "\\x00r\\x00e\\x00i\\x00n\\x00e\" is used by no irregular noun\n"
             "$/irreguliers.txt:2: is used by no irregular noun (a later line overrides it)\n"
             "$/irreguliers.txt:3: is used by no irregular noun\n"
             "2 nouns (2 not regular), 0 problems\n"},
        {"Utf16BigEndian", Bytes(Utf16WithBom(utf16, true)),
         Bytes(Utf16WithBom(u"roi - reine\r\n", true)), std::nullopt, std::nullopt, "", "",
         CheckProblems,
         "$/substantifs.txt:2: entry shorter than 31 characters\n"
         "$/substantifs.txt:4: entry shorter than 31 characters\n"
         "$/substantifs.txt:1: " +
             Utf16Mark +
             "$/substantifs.txt:1: NUL byte in the entry\n"
             "$/substantifs.txt:3: NUL byte in the entry\n"
             "$/irreguliers.txt:1: no \" - \" between masculine and feminine\n"
             "$/irreguliers.txt:2: no \" - \" between masculine and feminine\n"
             "$/irreguliers.txt:1: " +
             Utf16Mark +
             "$/irreguliers.txt:1: NUL byte in the entry\n"
             "$/irreguliers.txt:1: \"\\xFE\\xFF\\x00r\\x00o\\x00i\\x00 \\x00-\\x00 "
             "\\x00r\\x00e\\x00i\\x00n\\x00e\" is used by no irregular noun\n"
             "$/irreguliers.txt:2: is used by no irregular noun\n"
             "2 nouns (2 not regular), 0 problems\n"},
    };
}

// Single slips in a list, and what stands at a list's name instead of a file.
std::vector<THostileCase> SlipCases() {
    return {
        // A byte-order mark, a NUL and a noun that may have been cut are remarks: the summary
        // counts no problem, and the status still says something is to be looked at.
        {"RemarksAreNoProblems",
         Bytes("\xEF\xBB\xBF" + NounLine("ami", "-") + "\n" + NounLine("a\0b"s, "-") + "\n" +
               NounLine(std::string(30, 'x'), "-") + "\n"),
         Bytes(""), std::nullopt, 0, "", "", CheckProblems,
         "$/substantifs.txt:1: the file starts with a UTF-8 byte-order mark, which shifts the "
         "columns of its first line by one; save it without the mark\n"
         "$/substantifs.txt:2: NUL byte in the entry\n"
         "$/substantifs.txt:3: the noun fills all 30 columns: it may have been cut\n"
         "3 nouns (1 not regular), 0 problems\n"},
        {"NulInAnIrregularEntry", Bytes(NounLine("roi", "I") + "\n"), Bytes("roi - re\0ine\n"s),
         std::nullopt, 1, "", "", CheckProblems,
         "$/irreguliers.txt:1: NUL byte in the entry\n1 noun (1 not regular), 0 problems\n"},
        // Trimming takes the mark off the masculine, and the irregular list has no columns.
        {"Utf8MarkInTheIrregularList", Bytes(NounLine("roi", "I") + "\n"),
         Bytes("\xEF\xBB\xBFroi - reine\n"), std::vector<TExpectedNoun>{{"roi", 'I'}}, 1, "", "",
         CheckClean, "1 noun (1 not regular), 0 problems\n"},
        // Columns are characters: 30 of them in 32 bytes.
        {"AccentedNounOfThirtyColumns",
         Bytes(NounLine("é" + std::string(28, 'x') + "é", "-") + "\n"), Bytes(""), std::nullopt, 0,
         "", "", CheckProblems,
         "$/substantifs.txt:1: the noun fills all 30 columns: it may have been cut\n"
         "1 noun (0 not regular), 0 problems\n"},
        {"RepeatedNounWithANul",
         Bytes(NounLine("a\0b"s, "-") + "\n" + NounLine("a\0b"s, "-") + "\n"), Bytes(""),
         std::nullopt, 0, "", "", CheckProblems,
         "$/substantifs.txt:1: NUL byte in the entry\n"
         "$/substantifs.txt:2: NUL byte in the entry\n"
         "$/substantifs.txt:2: \"a\\x00b\" is listed twice (first at line 1)\n"
         "2 nouns (0 not regular), 0 problems\n"},
        {"DirectoryInPlaceOfTheNounList", Directory, Bytes(GoodIrregulars), std::nullopt,
         std::nullopt, "File \"substantifs.txt\" is not a regular file", "", CheckFailed,
         "$/substantifs.txt: File \"substantifs.txt\" is not a regular file\n"},
        {"DirectoryInPlaceOfTheIrregularList", Bytes(NounLine("roi", "I") + "\n"), Directory,
         std::nullopt, 0, "", "File \"irreguliers.txt\" is not a regular file", CheckFailed,
         "$/irreguliers.txt: File \"irreguliers.txt\" is not a regular file\n"},
        {"LinkToAMissingNounList", DanglingLink, Bytes(GoodIrregulars), std::nullopt, std::nullopt,
         "File not found", "", CheckFailed, "$/substantifs.txt: File not found\n"},
        {"LinkToAMissingIrregularList", Bytes(NounLine("roi", "I") + "\n"), DanglingLink,
         std::nullopt, 0, "", "File not found", CheckFailed, "$/irreguliers.txt: File not found\n"},
        {"LinkLoopForTheNounList", LinkLoop, Bytes(GoodIrregulars), std::nullopt, std::nullopt,
         "Symbolic link loop", "", CheckFailed, "$/substantifs.txt: Symbolic link loop\n"},
    };
}

std::vector<THostileCase> HostileCases() {
    std::vector<THostileCase> cases = SizeCases();
    // The elements of an initializer list are const, so these cases are copied into the result.
    // Lists made by Generated cost little to copy, as their bytes do not exist yet.
    for (const std::vector<THostileCase>& more : {EncodingCases(), SlipCases()}) {
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

// GoogleTest takes the case's name into the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(HostileCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace varlenc
