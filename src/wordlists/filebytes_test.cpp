#include "wordlists/filebytes.h"

#include "testing/bytesource.h"
#include "testing/tempdir.h"
#include "wordlists/ioerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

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

} // namespace
} // namespace varlenc
