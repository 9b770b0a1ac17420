/*
 * Runs the writer on real SQLite files in temporary folders and reads the results back through
 * separate stores. The verdicts are numbered, so that their order can be read from the file, and a
 * mutex-guarded collector keeps what the callbacks report. The tests cover a plain run of 60
 * verdicts, a run held up by another connection's write lock, and a run whose folder disappears
 * between two verdicts.
 */
#include "progress/verdictwriter.h"

#include "testing/tempdir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varlenc {
namespace {

using testing::TTempDir;

// Seven nouns come round in turn and multiples of three are wrong, while the accepted reply is
// different for each n: 9 gives "nom2", not correct, "une n9".
TVerdict Numbered(int n) {
    TVerdict verdict;
    verdict.Noun = {"nom" + std::to_string(n % 7), 'e'};
    verdict.Group = "-eur → -euse";
    verdict.Correct = n % 3 != 0;
    verdict.Accepted = "une n" + std::to_string(n);
    verdict.RuleExpected = "-eur → -euse";
    return verdict;
}

// Opens its own store on the file, so the result comes from what was written there and not from
// the writer's state.
std::vector<std::string> AcceptedIn(const std::filesystem::path& file) {
    std::vector<std::string> accepted;
    for (const TReplyRecord& reply : TProgressStore(file, false).Replies()) {
        accepted.push_back(reply.Accepted);
    }
    return accepted;
}

// What the writer's thread said, kept for the test's thread.
struct TSaid {
    std::mutex Mutex;
    std::vector<std::uint64_t> Written;
    std::vector<std::string> Failures;

    // The callback keeps a pointer to this object, which must therefore outlive the writer; the
    // tests declare it first.
    TVerdictWriter::TWritten OnWritten() {
        return [this](std::uint64_t number) {
            const std::scoped_lock lock(Mutex);
            Written.push_back(number);
        };
    }
    TVerdictWriter::TFailed OnFailed() {
        return [this](const std::string& message) {
            const std::scoped_lock lock(Mutex);
            Failures.push_back(message);
        };
    }
};

// Another drill writing the same file: it holds the write lock until released.
class TOtherDrill {
public:
    explicit TOtherDrill(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &Db_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once; a plain BEGIN would take it only at the first
        // write.
        EXPECT_EQ(sqlite3_exec(Db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing rolls back the transaction if Release was not called.
    ~TOtherDrill() { sqlite3_close(Db_); }
    TOtherDrill(const TOtherDrill&) = delete;
    TOtherDrill& operator=(const TOtherDrill&) = delete;
    void Release() { EXPECT_EQ(sqlite3_exec(Db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* Db_ = nullptr;
};

TEST(VerdictWriterTest, VerdictsAreCommittedOneByOneInTheOrderHandedOver) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    TSaid said;
    std::vector<std::uint64_t> numbers;
    {
        TVerdictWriter writer(std::make_unique<TProgressStore>(file, true), said.OnWritten(),
                              said.OnFailed());
        for (int n = 0; n < 60; ++n) {
            // The division moves the moment on after each 20 verdicts: NoonOf gets 100 for n = 0
            // to 19, 101 up to 39 and 102 up to 59.
            numbers.push_back(writer.Record(Numbered(n), NoonOf(100 + n / 20)));
        }
        // The reads see every verdict handed over before them.
        EXPECT_EQ(writer.Store().ReplyCount(), 60);
    }
    std::vector<std::string> expected;
    std::vector<std::uint64_t> expectedNumbers;
    for (int n = 0; n < 60; ++n) {
        expected.push_back("une n" + std::to_string(n));
        expectedNumbers.push_back(static_cast<std::uint64_t>(n) + 1);
    }
    EXPECT_EQ(AcceptedIn(file), expected);
    EXPECT_EQ(numbers, expectedNumbers);
    // Read without the mutex: the writer's destructor has joined its thread, so no callback can
    // still be running.
    EXPECT_EQ(said.Written, expectedNumbers);
    EXPECT_TRUE(said.Failures.empty());
    // The schedule is the one the verdicts give when recorded in turn.
    TTempDir inTurn;
    {
        TProgressStore store(inTurn.Path() / "p.sqlite", true);
        for (int n = 0; n < 60; ++n) {
            store.Record(Numbered(n), NoonOf(100 + n / 20));
        }
    }
    const std::vector<TNounRecord> written = TProgressStore(file, false).Nouns();
    const std::vector<TNounRecord> recorded =
        TProgressStore(inTurn.Path() / "p.sqlite", false).Nouns();
    // Stops the test on a difference in size, as the loop indexes both lists with the same i.
    ASSERT_EQ(written.size(), recorded.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].Key, recorded[i].Key);
        // Compared without tolerance, since both stores were given the same verdicts and moments
        // in the same order.
        EXPECT_EQ(written[i].Memory.Stability, recorded[i].Memory.Stability);
        EXPECT_EQ(written[i].DueDay, recorded[i].DueDay);
    }
}

// While another drill holds the store, the first verdict waits on the writer's thread: the
// next hand-over waits for it, and closing waits for the last one.
TEST(VerdictWriterTest, NoMoreThanOneVerdictIsUncommittedAndClosingWaitsForIt) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    { const TProgressStore created(file, true); }
    TSaid said;
    {
        TVerdictWriter writer(std::make_unique<TProgressStore>(file, false), said.OnWritten(),
                              said.OnFailed());
        // Declared after the writer, so it is destroyed first and its lock is gone before the
        // writer's destructor waits for the second verdict.
        TOtherDrill other(file);
        // Returns without waiting for the lock: the slot is empty, and the blocked write is the
        // other thread's.
        EXPECT_EQ(writer.Record(Numbered(0), NoonOf(1)), 1U);
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            other.Release();
        });
        // Blocks while the first verdict is being written, hence until the release thread commits
        // after about 200 ms.
        EXPECT_EQ(writer.Record(Numbered(1), NoonOf(1)), 2U);
        // Handed over only once the first was in the store.
        const std::vector<std::string> accepted = AcceptedIn(file);
        ASSERT_FALSE(accepted.empty());
        // Only the first entry is checked, because the second verdict may or may not be committed
        // by now.
        EXPECT_EQ(accepted[0], "une n0");
        release.join();
    }
    EXPECT_EQ(AcceptedIn(file), (std::vector<std::string>{"une n0", "une n1"}));
    EXPECT_EQ(said.Written, (std::vector<std::uint64_t>{1, 2}));
}

TEST(VerdictWriterTest, AFailureIsSaidOnceWithTheFileAndNothingIsWrittenAfter) {
    TTempDir dir;
    const std::filesystem::path folder = dir.Path() / "varlenc";
    const std::filesystem::path file = folder / "p.sqlite";
    TSaid said;
    TVerdictWriter writer(std::make_unique<TProgressStore>(file, true), said.OnWritten(),
                          said.OnFailed());
    EXPECT_EQ(writer.Record(Numbered(0), NoonOf(1)), 1U);
    // The first verdict must be committed before the folder is removed, or its own write could
    // fail.
    writer.Wait();
    // The folder goes: the next reply's journal cannot be made.
    std::filesystem::remove_all(folder);
    // Still numbered 2: the failure comes later, on the writer's thread, and only the next Record
    // returns 0.
    EXPECT_EQ(writer.Record(Numbered(1), NoonOf(1)), 2U);
    writer.Wait();
    EXPECT_EQ(writer.Record(Numbered(2), NoonOf(1)), 0U);
    writer.Wait();
    // The writer is still alive here, but Wait returns only after the callback has run, and
    // nothing more is pending.
    EXPECT_EQ(said.Written, (std::vector<std::uint64_t>{1}));
    ASSERT_EQ(said.Failures.size(), 1U);
    EXPECT_NE(said.Failures[0].find("«\u00A0" + file.string() + "\u00A0»"), std::string::npos)
        << said.Failures[0];
    // The failed write must not have made the folder again.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
} // namespace varlenc
