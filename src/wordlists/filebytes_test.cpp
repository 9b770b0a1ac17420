#include "wordlists/filebytes.h"

#include "testing/bytesource.h"
#include "testing/tempdir.h"
#include "wordlists/ioerror.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace varlenc {
namespace {

using testing::ChunkSource;
using namespace std::string_literals;

struct TSourceCase {
    const char* Name;
    std::vector<std::string> Chunks;
    std::size_t SizeHint;
    int Failure; // 0: the source ends after its chunks
};

class ReadAllBytesTest : public ::testing::TestWithParam<TSourceCase> {};

// Whatever the hint, the bytes are the chunks in order: all of them, or after a failure those
// read before it and not a byte of the buffer beyond.
TEST_P(ReadAllBytesTest, HoldsExactlyTheBytesRead) {
    const TSourceCase& c = GetParam();
    std::string expected;
    for (const std::string& chunk : c.Chunks) {
        expected += chunk;
    }
    std::string bytes = "left over";
    if (c.Failure != 0) {
        EXPECT_THROW(ReadAllBytes(ChunkSource(c.Chunks, c.Failure), c.SizeHint, bytes),
                     EInOutError);
    } else {
        ReadAllBytes(ChunkSource(c.Chunks), c.SizeHint, bytes);
    }
    EXPECT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected);
}

const std::string Block(100'000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAllBytesTest,
    ::testing::Values(TSourceCase{"Empty", {}, 0, 0}, TSourceCase{"AsHinted", {"ami\nroi\n"}, 8, 0},
                      TSourceCase{"InPieces", {"am", "i\nr", "oi"}, 7, 0},
                      // A file that grows while it is read: far more than its size said.
                      TSourceCase{"GrowsWhileRead", {Block, Block, Block, "fin"}, 10, 0},
                      TSourceCase{"FailsAtOnce", {}, 1000, EIO},
                      TSourceCase{"FailsAfterSomeBytes", {"ami\n", "ro"}, 1000, EIO},
                      TSourceCase{"FailsAfterGrowing", {Block, Block}, 0, EIO}),
    [](const ::testing::TestParamInfo<TSourceCase>& info) { return info.param.Name; });

TEST(ReadFileBytesTest, ReadsTheFileAsItStands) {
    const testing::TTempDir dir;
    const std::string content = "ami\r\nroi\x1A\0z"s;
    std::string bytes;
    ReadFileBytes(dir.Write("liste.txt", content), bytes);
    EXPECT_TRUE(bytes == content);
}

// What a teacher may leave at a list's name instead of a list. Each reader must refuse it with its
// message before reading a byte: a pipe without a writer would block the open or the read, a
// device never ends, and a huge file would fill the memory.
enum class TRefusal { NotRegular, TooLarge };

struct THostileFileCase {
    const char* Name;
    // Puts the hostile thing at `file`.
    std::function<void(const std::filesystem::path& file)> Place;
    TRefusal Refusal;
};

void PrintTo(const THostileFileCase& c, std::ostream* os) {
    *os << c.Name;
}

// The three readers of a list file: the checker's, the drill's two.
struct TReader {
    const char* Name;
    std::function<void(const std::filesystem::path& file)> Read;
};

const std::vector<TReader> Readers{
    {"ReadFileBytes",
     [](const std::filesystem::path& file) {
         std::string bytes;
         ReadFileBytes(file, bytes);
     }},
    {"ReadNouns",
     [](const std::filesystem::path& file) {
         TNouns nouns;
         std::int32_t nounCount = 0;
         std::int32_t nonRegularCount = 0;
         ReadNouns(file, nouns, nounCount, nonRegularCount);
     }},
    {"ReadIrregulars",
     [](const std::filesystem::path& file) {
         TIrregulars irregulars;
         ReadIrregulars(file, irregulars);
     }},
};

void MakeSparse(const std::filesystem::path& file, std::uintmax_t size) {
    std::ofstream(file, std::ios::binary).close();
    std::filesystem::resize_file(file, size);
}

class HostileFileTest : public ::testing::TestWithParam<THostileFileCase> {};

// A blocking reader hangs this test past its ctest timeout instead of failing it quickly; no
// writer ever opens the pipe.
TEST_P(HostileFileTest, EveryReaderRefusesItNamingTheFile) {
    const THostileFileCase& c = GetParam();
    const testing::TTempDir dir;
    const std::filesystem::path file = dir.Path() / NounFileName;
    c.Place(file);
    const std::string expected =
        c.Refusal == TRefusal::NotRegular ? NotRegularFileMessage(file) : FileTooLargeMessage(file);
    for (const TReader& reader : Readers) {
        SCOPED_TRACE(reader.Name);
        try {
            reader.Read(file);
            ADD_FAILURE() << "read without an error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
            EXPECT_EQ(error.File(), file);
        }
    }
}

std::vector<THostileFileCase> HostileFileCases() {
    std::vector<THostileFileCase> cases{
        {"Directory", [](const std::filesystem::path& file) { create_directory(file); },
         TRefusal::NotRegular},
        {"SparseFileOneByteOverTheCap",
         [](const std::filesystem::path& file) { MakeSparse(file, MaxFileBytes + 1); },
         TRefusal::TooLarge},
    };
#ifndef _WIN32
    // Pipes, devices and links of the kind a teacher meets on Linux.
    const auto fifo = [](const std::filesystem::path& file) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    };
    cases.push_back({"Fifo", fifo, TRefusal::NotRegular});
    cases.push_back({"LinkToAFifo",
                     [fifo](const std::filesystem::path& file) {
                         fifo(file.parent_path() / "pipe");
                         create_symlink("pipe", file);
                     },
                     TRefusal::NotRegular});
    cases.push_back({"LinkToDevZero",
                     [](const std::filesystem::path& file) { create_symlink("/dev/zero", file); },
                     TRefusal::NotRegular});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(HostileFileCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Another program may put the hostile thing at the name after its check and before the open: the
// open file is refused all the same, with the same message.
class SwappedFileTest : public ::testing::TestWithParam<THostileFileCase> {};

TEST_P(SwappedFileTest, TheOpenFileIsRefusedNamingTheFile) {
    const THostileFileCase& c = GetParam();
#ifdef _WIN32
    if (c.Name == std::string_view("Directory")) {
        GTEST_SKIP() << "Windows opens no folder as a file: the open itself fails";
    }
#endif
    const testing::TTempDir dir;
    const std::filesystem::path file = dir.Write(NounFileName, testing::NounLine("roi", "I"));
    const std::string expected =
        c.Refusal == TRefusal::NotRegular ? NotRegularFileMessage(file) : FileTooLargeMessage(file);
    try {
        const TInputFile input(file, [&] {
            std::filesystem::remove(file);
            c.Place(file);
        });
        ADD_FAILURE() << "opened without an error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), expected);
        EXPECT_EQ(error.File(), file);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SwappedFileTest, ::testing::ValuesIn(HostileFileCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A list that grows past the cap after it was opened is refused once the read passes the cap,
// not cut there as if it ended.
TEST(ReadFileBytesTest, AFileThatGrowsPastTheCapWhileReadIsRefused) {
    const testing::TTempDir dir;
    const std::filesystem::path file = dir.Write("liste.txt", "ami\n");
    TInputFile input(file);
    std::filesystem::resize_file(file, MaxFileBytes + 1);
    std::string bytes;
    try {
        ReadAllBytes([&](char* buffer, std::size_t size) { return input.ReadSome(buffer, size); },
                     input.SizeHint(), bytes);
        ADD_FAILURE() << "read " << bytes.size() << " bytes without an error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), FileTooLargeMessage(file));
        EXPECT_EQ(error.File(), file);
    }
}

// The refusals stop at what is not a list: a link is followed to the list it names, and a file of
// exactly the cap is read.
TEST(ReadFileBytesTest, ReadsThroughALinkAndUpToTheCap) {
    const testing::TTempDir dir;
    const std::string content = testing::NounLine("roi", "I") + "\n";
    dir.Write("liste.txt", content);
    std::error_code linkError;
    std::filesystem::create_symlink("liste.txt", dir.Path() / NounFileName, linkError);
    if (!linkError) {
        std::string bytes;
        ReadFileBytes(dir.Path() / NounFileName, bytes);
        EXPECT_TRUE(bytes == content);
        TNouns nouns;
        std::int32_t nounCount = 0;
        std::int32_t nonRegularCount = 0;
        ReadNouns(dir.Path() / NounFileName, nouns, nounCount, nonRegularCount);
        ASSERT_EQ(nouns.size(), 1U);
        EXPECT_EQ(nouns[0].Masculine, "roi");
    }

    const std::filesystem::path full = dir.Path() / "pleine.txt";
    MakeSparse(full, MaxFileBytes);
    std::string bytes;
    ReadFileBytes(full, bytes);
    EXPECT_EQ(bytes.size(), MaxFileBytes);
}

} // namespace
} // namespace varlenc
