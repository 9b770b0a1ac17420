/*
 * Checks the noun list reader through real files in temporary folders, through text in memory and
 * through byte sources that fail part way. Tables of cases feed the parameterized tests, and
 * TReadResult carries what was read to ExpectNouns for comparison. A randomized test holds the
 * readings of one text under different line ends against each other. The remaining tests pin down
 * the error messages and what the list and counts contain after a failure.
 */
#include "wordlists/nounlist.h"

#include "testing/bytesource.h"
#include "testing/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace varlenc {
namespace {

using testing::ChunkSource;
using testing::NounLine;
using testing::TTempDir;
using namespace std::string_literals;

struct TExpectedNoun {
    std::string Masculine;
    char Code;
};

struct TReadResult {
    TNouns Nouns;
    // No reading can give a count of -1, so a ReadNouns that left the counts unset would be
    // noticed.
    std::int32_t NounCount = -1;
    std::int32_t NonRegularCount = -1;
    std::vector<std::int64_t> EntryLines;
    std::vector<std::int64_t> SkippedLines; // entry lines shorter than 31 characters
};

// Goes through a file on disk, so opening and reading are tested along with parsing. The two line
// lists stay empty, as ReadNouns takes no callback.
TReadResult ReadBytes(const std::string& bytes) {
    TTempDir dir;
    TReadResult result;
    ReadNouns(dir.Write(NounFileName, bytes), result.Nouns, result.NounCount,
              result.NonRegularCount);
    return result;
}

TReadResult ParseBytes(const std::string& bytes) {
    TReadResult result;
    // ParseNouns adds to the counts it is given, so the -1 defaults must give way to zero first.
    result.NounCount = 0;
    result.NonRegularCount = 0;
    ParseNouns(bytes, result.Nouns, result.NounCount, result.NonRegularCount,
               [&result](std::int64_t line, bool wellFormed) {
                   (wellFormed ? result.EntryLines : result.SkippedLines).push_back(line);
               });
    return result;
}

void ExpectNouns(const TReadResult& result, const std::vector<TExpectedNoun>& expected) {
    // A wrong size ends the check here, because the loop below uses one index for both lists.
    ASSERT_EQ(result.Nouns.size(), expected.size());
    EXPECT_EQ(result.NounCount, static_cast<std::int32_t>(expected.size()));
    std::int32_t nonRegular = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.Nouns[i].Masculine, expected[i].Masculine) << "entry " << i;
        EXPECT_EQ(result.Nouns[i].Code, expected[i].Code) << "entry " << i;
        // Worked out from the expected codes, so a case need not state it: AmiRoi has '-' and 'I'
        // and gives 1. The literal does not follow RegularCode, so a change of that constant would
        // make tests fail.
        nonRegular += expected[i].Code != '-' ? 1 : 0;
    }
    EXPECT_EQ(result.NonRegularCount, nonRegular);
}

struct TFileCase {
    const char* Name;
    std::string Bytes;
    std::vector<TExpectedNoun> Expected;
};

class ReadNounsFileTest : public ::testing::TestWithParam<TFileCase> {};

TEST_P(ReadNounsFileTest, ReadsTheEntriesByTheRules) {
    ExpectNouns(ReadBytes(GetParam().Bytes), GetParam().Expected);
}

const std::string Ami = NounLine("ami", "-");
const std::string Roi = NounLine("roi", "I");
const std::vector<TExpectedNoun> AmiRoi = {{"ami", '-'}, {"roi", 'I'}};

// Columns are characters, not bytes. Overlong has 33 letters: the first 30 end at D, so E is the
// code and the rest is ignored. An é in column 31 is stored as its first byte, C3. A byte order
// mark takes three bytes but one column, so the last padding space of Ami moves into column 31 and
// becomes the code, and the '-' behind it is ignored. In ByteOrderMarkBeforeHash the mark also
// keeps '#' from being the first byte, so the line is an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNounsFileTest,
    ::testing::Values(
        TFileCase{"Lf", Ami + "\n" + Roi + "\n", AmiRoi},
        TFileCase{"CrLf", Ami + "\r\n" + Roi + "\r\n", AmiRoi},
        TFileCase{"LoneCr", Ami + "\r" + Roi + "\r", AmiRoi},
        TFileCase{"Mixed", Ami + "\r\n" + Roi + "\r", AmiRoi},
        TFileCase{"NoFinalLineEnd", Ami + "\n" + Roi, AmiRoi},
        TFileCase{"EmptyAndCommentLines", "# amis\n\n" + Ami + "\r\n\r\n#x\r" + Roi, AmiRoi},
        TFileCase{"EmptyFile", "", {}}, TFileCase{"OnlyComments", "# a\n\n#\r\n", {}},
        // Ctrl-Z ends the file; the part of its line before it still counts.
        TFileCase{"CtrlZ", Ami + "\n" + Roi + "\x1A\n" + NounLine("chat", "R") + "\n", AmiRoi},
        TFileCase{"CtrlZAtLineStart", Ami + "\n\x1A" + Roi + "\n", {{"ami", '-'}}},
        TFileCase{"SpaceHashIsAnEntry", NounLine(" #ami", "-"), {{"#ami", '-'}}},
        TFileCase{"MultibyteBeforeColumn31", NounLine("vétéran", "L"), {{"vétéran", 'L'}}},
        TFileCase{"MultibyteInColumn31", NounLine("ami", "é"), {{"ami", '\xC3'}}},
        TFileCase{"SpaceInColumn31", NounLine("ami", " "), {{"ami", ' '}}},
        TFileCase{"AfterColumn31Ignored", NounLine("ami", "-éléphant\t#"), {{"ami", '-'}}},
        TFileCase{
            "NoteKept", NounLine("demandeur (juridique)", "L"), {{"demandeur (juridique)", 'L'}}},
        TFileCase{"FieldOfSpaces", NounLine("", "C"), {{"", 'C'}}},
        // Too long: cut after the 30th character, the 31st is the code.
        TFileCase{"Overlong",
                  "abcdefghijklmnopqrstuvwxyzABCDEFG",
                  {{"abcdefghijklmnopqrstuvwxyzABCD", 'E'}}},
        TFileCase{"Duplicate", Ami + "\n" + Ami + "\n", {{"ami", '-'}, {"ami", '-'}}},
        TFileCase{"TrimSetInField", NounLine("\tami\xC2\xA0", "-"), {{"ami", '-'}}},
        TFileCase{"InvalidBytesKept",
                  NounLine("\xFF"
                           "ami\x80",
                           "x"),
                  {{"\xFF"
                    "ami\x80",
                    'x'}}},
        // The mark is the first character of its line: no comment, columns shifted by one.
        TFileCase{"ByteOrderMark", "\xEF\xBB\xBF" + Ami + "\n", {{"ami", ' '}}},
        TFileCase{"ByteOrderMarkBeforeHash",
                  "\xEF\xBB\xBF"
                  "#" +
                      NounLine("ami", "-"),
                  {{"#ami", ' '}}}),
    [](const ::testing::TestParamInfo<TFileCase>& info) { return info.param.Name; });

TEST(ReadNounsTest, SkipsAndReportsLinesShorterThan31Characters) {
    const TReadResult result =
        ParseBytes("# liste\n" + Ami + "\nchat R\n" + NounLine("élève", "") + "\r\n" + Roi + "\n");
    ExpectNouns(result, AmiRoi);
    EXPECT_EQ(result.EntryLines, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(result.SkippedLines, (std::vector<std::int64_t>{3, 4}));
}

// LF and CR are looked for by separate searches; any file must read alike with each line end.
TEST(ParseNounsTest, LfFilesReadLikeTheSameFilesWithCrLfOrCr) {
    // No piece contains LF, CR or Ctrl-Z, so each "\n" added below is a real line end and can be
    // replaced without touching the content. The two alphabet pieces sit on either side of the
    // limit: 30 characters make no entry, 31 do. Some pieces hold broken UTF-8, which must also
    // read the same under each line end.
    const std::vector<std::string> pieces = {NounLine("ami", "-"),
                                             NounLine("vétéran", "L"),
                                             NounLine("élève", "é"),
                                             NounLine("", "C"),
                                             NounLine("demandeur (juridique)", "L"),
                                             "chat R",
                                             "",
                                             "#",
                                             "# commentaire",
                                             " #" + NounLine("x", "-"),
                                             NounLine("ami", "-") + "après",
                                             "abcdefghijklmnopqrstuvwxyzABCD",
                                             "abcdefghijklmnopqrstuvwxyzABCDE",
                                             NounLine("\xC3", "\xE2\x82"),
                                             NounLine("\xFF\x80", "-"),
                                             "é",
                                             "\t\t"};
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(31);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 12);
    for (int round = 0; round < 300; ++round) {
        std::string lf;
        // A count of zero is allowed and gives an empty text, which must read alike too.
        for (int n = count(random); n > 0; --n) {
            lf += pieces[pick(random)] + "\n";
        }
        // The empty text has to be left out here, as pop_back on an empty string is undefined.
        if (round % 2 == 1 && !lf.empty()) {
            lf.pop_back(); // no line end after the last line
        }
        // The LF reading is the reference for the other two. What the entries themselves should be
        // is left to the case tables.
        const TReadResult expected = ParseBytes(lf);
        for (const char* lineEnd : {"\r\n", "\r"}) {
            std::string other;
            for (const char c : lf) {
                other += c == '\n' ? std::string(lineEnd) : std::string(1, c);
            }
            const TReadResult got = ParseBytes(other);
            // Must stop the test on a mismatch, since the loop below indexes both lists up to the
            // size of one.
            ASSERT_EQ(got.Nouns.size(), expected.Nouns.size()) << lf;
            for (std::size_t i = 0; i < got.Nouns.size(); ++i) {
                EXPECT_EQ(got.Nouns[i].Masculine, expected.Nouns[i].Masculine) << lf;
                EXPECT_EQ(got.Nouns[i].Code, expected.Nouns[i].Code) << lf;
            }
            EXPECT_EQ(got.NounCount, expected.NounCount);
            EXPECT_EQ(got.NonRegularCount, expected.NonRegularCount);
            // Equal line numbers show that "\r\n" counts as one line end; counted as two, it would
            // shift the lines after it.
            EXPECT_EQ(got.EntryLines, expected.EntryLines) << lf;
            EXPECT_EQ(got.SkippedLines, expected.SkippedLines) << lf;
        }
    }
}

TEST(ReadNounsTest, ReadsFromTheWorkingDirectory) {
    TTempDir dir;
    dir.Write(NounFileName, Ami + "\n" + Roi + "\n");
    // The working directory belongs to the whole process, so it is put back before the first
    // ASSERT, which would leave the test at once on failure.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    ReadNouns(nouns, nounCount, nonRegularCount);
    std::filesystem::current_path(previous);
    ASSERT_EQ(nouns.size(), 2U);
    EXPECT_EQ(nouns[1].Masculine, "roi");
    EXPECT_EQ(nounCount, 2);
    EXPECT_EQ(nonRegularCount, 1);
}

// Prepare is a plain function pointer, so the lambdas in the table cannot capture anything and get
// the folder as their argument.
struct TFailureCase {
    const char* Name;
    void (*Prepare)(const TTempDir& dir);
    std::string Message; // empty: the system's own text, whatever it is
};

class ReadNounsFailureTest : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(ReadNounsFailureTest, RaisesAnIoErrorAndLeavesTheListEmpty) {
#ifdef _WIN32
    // Has to come before Prepare runs, because that is where the link would be created.
    if (std::string_view(GetParam().Name) == "LinkToMissingFile") {
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
    }
#endif
    TTempDir dir;
    GetParam().Prepare(dir);
    // The old entry and the counts of 7 are there to be wiped: the checks at the end hold only if
    // ReadNouns resets all three even when the file cannot be opened or read.
    TNouns nouns = {{"vieux", '-'}};
    std::int32_t nounCount = 7;
    std::int32_t nonRegularCount = 7;
    try {
        ReadNouns(dir.Path() / NounFileName, nouns, nounCount, nonRegularCount);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        if (!GetParam().Message.empty()) {
            EXPECT_STREQ(error.what(), GetParam().Message.c_str());
        } else {
            // The wording differs between systems, so only the presence of some text is required.
            EXPECT_STRNE(error.what(), "");
        }
    }
    EXPECT_TRUE(nouns.empty());
    EXPECT_EQ(nounCount, 0);
    EXPECT_EQ(nonRegularCount, 0);
}

// The link itself exists and only its target is absent, yet the message must be the same as for no
// file at all. The directory carries the list's own name, so the path is found and the failure
// comes from its kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNounsFailureTest,
    ::testing::Values(TFailureCase{"Missing", [](const TTempDir&) {}, "File not found"},
                      TFailureCase{"LinkToMissingFile",
                                   [](const TTempDir& dir) {
                                       std::filesystem::create_symlink(dir.Path() / "absent",
                                                                       dir.Path() / NounFileName);
                                   },
                                   "File not found"},
                      // Fails for root too: a directory opens but cannot be read.
                      TFailureCase{"Directory",
                                   [](const TTempDir& dir) {
                                       std::filesystem::create_directory(dir.Path() / NounFileName);
                                   },
                                   ""}),
    [](const ::testing::TestParamInfo<TFailureCase>& info) { return info.param.Name; });

TEST(ReadNounsTest, UnreadableFileIsAccessDenied) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no POSIX permission bits to take the right to read away";
#else
    // Permission bits do not stop root, so the read would succeed and the test would fail for no
    // fault of the reader.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
#endif
    TTempDir dir;
    const auto file = dir.Write(NounFileName, Ami + "\n");
    // Taken away only after the file is written; the owner loses the right to read as well, so the
    // open is refused.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    try {
        ReadNouns(file, nouns, nounCount, nonRegularCount);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "Access denied");
    }
}

// ErrorCode is an errno value, and Message is the exact text expected for it.
struct TMessageCase {
    int ErrorCode;
    std::string Message;
};

class IoErrorMessageTest : public ::testing::TestWithParam<TMessageCase> {};

TEST_P(IoErrorMessageTest, NamesTheCommonFailures) {
    EXPECT_EQ(IoErrorMessage(GetParam().ErrorCode), GetParam().Message);
}

// Codes with the same meaning for the user share one text, such as EACCES and EPERM. EISDIR and
// EIO stand for codes without a text of their own, which fall back to strerror. Its result may be
// overwritten by the next call, but Message is a std::string and copies it at once.
INSTANTIATE_TEST_SUITE_P(Cases, IoErrorMessageTest,
                         ::testing::Values(TMessageCase{ENOENT, "File not found"},
                                           TMessageCase{EACCES, "Access denied"},
                                           TMessageCase{EPERM, "Access denied"},
                                           TMessageCase{EMFILE, "Too many open files"},
                                           TMessageCase{ENFILE, "Too many open files"},
                                           TMessageCase{EISDIR, std::strerror(EISDIR)},
                                           TMessageCase{EIO, std::strerror(EIO)}));

// A read that fails part way keeps the entries of the complete lines before the failure, with
// counts that agree; the line it broke off is dropped.
struct TPartialReadCase {
    const char* Name;
    // What the source hands out, in order, before it fails with EIO.
    std::vector<std::string> Chunks;
    std::vector<TExpectedNoun> Expected;
};

class ReadNounsPartialTest : public ::testing::TestWithParam<TPartialReadCase> {};

TEST_P(ReadNounsPartialTest, KeepsTheEntriesReadBeforeTheFailure) {
    TReadResult result;
    // Left over from an earlier reading, as it were; it must be gone afterwards even in AtOnce,
    // where the source fails before giving a byte.
    result.Nouns = {{"vieux", '-'}};
    try {
        // The 64 is only a size hint: AfterGrowing delivers more than 200,000 bytes and must lose
        // none of them.
        ReadNouns(ChunkSource(GetParam().Chunks, EIO), 64, result.Nouns, result.NounCount,
                  result.NonRegularCount);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), std::strerror(EIO));
    }
    // Reached only after the exception was caught, as FAIL leaves the test. In AtOnce the counts
    // must be 0 here, not the initial -1.
    ExpectNouns(result, GetParam().Expected);
}

// In InTheThirdLine the last chunk would be a valid entry by its length, but without a line end
// nobody can tell whether more was to come, so it is dropped. The 200,000 empty lines of
// AfterGrowing make no entries, which leaves the same two nouns.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNounsPartialTest,
    ::testing::Values(TPartialReadCase{"AtOnce", {}, {}},
                      TPartialReadCase{"AfterTwoLines", {Ami + "\n", Roi + "\r\n"}, AmiRoi},
                      TPartialReadCase{"InTheThirdLine", {Ami + "\n" + Roi + "\n", Ami}, AmiRoi},
                      // Past the size the file had at first: the buffer has grown meanwhile.
                      TPartialReadCase{"AfterGrowing",
                                       {std::string(200'000, '\n'), Ami + "\n", Roi + "\n"},
                                       AmiRoi}),
    [](const ::testing::TestParamInfo<TPartialReadCase>& info) { return info.param.Name; });

// The text is cut after its last line end: ten characters of Roi without one are dropped, and a
// text with no line end at all gives an empty result. A CR at the very end counts as a line end,
// although the LF of a pair might have followed it.
TEST(ParseNounsTest, KeepsCompleteLinesOfAFailedRead) {
    EXPECT_EQ(CompleteLines(Ami + "\n" + Roi.substr(0, 10)), Ami + "\n");
    EXPECT_EQ(CompleteLines(Ami + "\r"), Ami + "\r");
    EXPECT_EQ(CompleteLines(Ami), "");
}

} // namespace
} // namespace varlenc
