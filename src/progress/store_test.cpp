/*
 * Exercises the store on real SQLite files, each test in a temporary folder of its own. Most of
 * the checks build replies with the verdict helpers, record them at noon of small day numbers,
 * then compare what the store reads back. Cases that must survive a kill, a full disk or a second
 * drill run in forked processes, which report through exit statuses or a pipe since a failed check
 * in a child would not reach the parent. A store is closed before a fork or a reopening, so that
 * what is checked comes from the file.
 */
#include "progress/store.h"
#include "progress/verdictwriter.h"

#include "testing/readfile.h"
#include "testing/tempdir.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace varlenc {
namespace {

using testing::ReadFile;
using testing::TTempDir;

// A right reply leaves the slip and the applied rule empty; a wrong one fills both, so it counts
// as a confusion. The code letter is fixed, which makes the masculine alone tell the nouns apart.
TVerdict Verdict(std::string masculine, bool correct, std::string accepted = "une chanteuse") {
    TVerdict verdict;
    verdict.Noun = {std::move(masculine), 'e'};
    verdict.Group = "-eur → -euse";
    verdict.Correct = correct;
    verdict.Accepted = std::move(accepted);
    verdict.RuleExpected = "-eur → -euse";
    if (!correct) {
        verdict.Slip = "règle";
        verdict.RuleApplied = "-eur → -rice";
    }
    return verdict;
}

// Runs SQL on a file of the test's own, outside the store's code.
void Sql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a file that is missing, on which the case of a foreign database relies.
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed, and the null test matters because a
    // std::string cannot be built from a null pointer.
    const std::string message = error == nullptr ? "" : error;
    sqlite3_free(error);
    sqlite3_close(db);
    // Checked after the close, so that a failing statement does not leave the connection open.
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

TEST(ProgressStoreTest, EachReplyIsScheduledFromTheNounsLastReview) {
    TTempDir dir;
    // The folder "varlenc" does not exist yet: the store has to create it along with the file.
    const std::filesystem::path file = dir.Path() / "varlenc" / "progression.sqlite";
    {
        TProgressStore store(file, true);
        store.Record(Verdict("chanteur", false), NoonOf(100));
        store.Record(Verdict("danseur", true, "une danseuse"), NoonOf(100));
        store.Record(Verdict("chanteur", true), NoonOf(101));
        store.Record(Verdict("chanteur", true), NoonOf(104));
    }
    TProgressStore store(file, false);
    // The same reviews worked out by hand: no memory and a wrong reply (Again) on day 100, then
    // right ones (Good) after 101 - 100 = 1 day and 104 - 101 = 3 days. Days counted from the
    // first reply instead of the last would give 4 for the third review and fail here.
    TReviewed expected = Review(std::nullopt, 0, TGrade::Again);
    expected = Review(expected.Memory, 1, TGrade::Good);
    expected = Review(expected.Memory, 3, TGrade::Good);
    const std::vector<TNounRecord> nouns = store.Nouns();
    ASSERT_EQ(nouns.size(), 2U);
    // The order of Nouns() is not relied on, unlike that of Replies() below.
    const TNounRecord& chanteur = nouns[0].Key.Masculine == "chanteur" ? nouns[0] : nouns[1];
    EXPECT_EQ(chanteur.Key, (TNounKey{"chanteur", 'e'}));
    EXPECT_DOUBLE_EQ(chanteur.Memory.Stability, expected.Memory.Stability);
    EXPECT_DOUBLE_EQ(chanteur.Memory.Difficulty, expected.Memory.Difficulty);
    EXPECT_EQ(chanteur.LastDay, 104);
    EXPECT_EQ(chanteur.DueDay, 104 + expected.IntervalDays);

    const std::vector<TReplyRecord> replies = store.Replies();
    ASSERT_EQ(replies.size(), 4U);
    // Day 100 counted from 1 January 1970: 31 + 28 + 31 = 90 days lead to 1 April, and ten more to
    // 11 April.
    EXPECT_EQ(replies[0].At, "1970-04-11T12:00:00+00:00");
    EXPECT_EQ(replies[0].Masculine, "chanteur");
    EXPECT_FALSE(replies[0].Correct);
    EXPECT_EQ(replies[0].Slip, "règle");
    EXPECT_EQ(replies[0].RuleApplied, "-eur → -rice");
    EXPECT_EQ(replies[1].Accepted, "une danseuse");
    EXPECT_TRUE(replies[1].Correct);
    EXPECT_EQ(replies[1].Slip, "");
    EXPECT_EQ(replies[1].RuleApplied, "");
}

TEST(ProgressStoreTest, SumsUpRulesConfusionsAndDays) {
    TTempDir dir;
    TProgressStore store(dir.Path() / "p.sqlite", true);
    TVerdict other = Verdict("acteur", false, "une actrice");
    other.Group = "-teur → -trice";
    other.RuleExpected = "-teur → -trice";
    other.RuleApplied = "-teur → -teuse";
    store.Record(other, NoonOf(10));
    store.Record(other, NoonOf(11));
    store.Record(Verdict("chanteur", false), NoonOf(11));
    store.Record(Verdict("danseur", true), NoonOf(11));
    // Older than the last 30 days of day 45: in the counts of nouns, not in the success.
    store.Record(Verdict("vendeur", true), NoonOf(12));

    const std::vector<TConfusion> confusions = store.Confusions();
    ASSERT_EQ(confusions.size(), 2U);
    EXPECT_EQ(confusions[0].Applied, "-teur → -teuse");
    EXPECT_EQ(confusions[0].Expected, "-teur → -trice");
    EXPECT_EQ(confusions[0].Count, 2);
    EXPECT_EQ(confusions[1].Count, 1);

    // The reply of day 12 lies after the day asked for and is left out, although it is already in
    // the store.
    const std::vector<TDayReplies> days = store.RecentReplies(11);
    ASSERT_EQ(days.size(), 2U);
    EXPECT_EQ(days[0].Day, 10);
    EXPECT_EQ(days[0].Wrong, 1);
    EXPECT_EQ(days[1].Day, 11);
    EXPECT_EQ(days[1].Correct, 1);
    EXPECT_EQ(days[1].Wrong, 2);

    // With 30 days ending on day 41, the first day inside is 41 - 29 = 12, so only the reply for
    // "vendeur" counts as recent. The nouns met and due are counted whatever the age of their
    // replies.
    const std::vector<TGroupProgress> groups = store.Groups(41);
    ASSERT_EQ(groups.size(), 2U);
    const TGroupProgress& eur = groups[0];
    EXPECT_EQ(eur.Group, "-eur → -euse");
    EXPECT_EQ(eur.Met, 3);
    EXPECT_EQ(eur.Learnt, 0);
    EXPECT_EQ(eur.Due, 3);
    EXPECT_EQ(eur.RecentReplies, 1); // day 12 only: days 11 and before are 30 days back
    EXPECT_EQ(eur.RecentCorrect, 1);
    // Met counts nouns and not replies: "acteur" was answered twice and counts once.
    EXPECT_EQ(groups[1].Met, 1);
    EXPECT_EQ(groups[1].RecentReplies, 0);
}

TEST(ProgressStoreTest, StoreIsASQLiteFileWithARollbackJournalAndAVersion) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    // The store is a temporary, closed at the end of this statement, so the file is complete and
    // unlocked when it is read below.
    TProgressStore(file, true).Record(Verdict("chanteur", true), NoonOf(1));
    // The length is given because the header ends with a zero byte: "SQLite format 3" has 15
    // characters and the zero is the sixteenth. Without it the string would stop short at 15.
    EXPECT_EQ(ReadFile(file).substr(0, 16), std::string("SQLite format 3\0", 16));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Asked through a separate connection, so the answers come from the file: SQLite keeps the
    // user version in the header, and a file in write-ahead mode would answer "wal" here.
    for (const auto& [pragma, expected] :
         {std::pair{"PRAGMA journal_mode", "delete"}, std::pair{"PRAGMA user_version", "1"}}) {
        ASSERT_EQ(sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        // The text belongs to the statement and is compared before the statement is finalized,
        // which frees it.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), expected);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    EXPECT_FALSE(std::filesystem::exists(JournalOf(file)));
}

// A store that was written, then spoilt as the case says.
struct THostileStore {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    std::function<void(const std::filesystem::path&)> Spoil;
    // A part of the message that tells this fault from the others.
    const char* Says;
};

// Gives the file several pages, so that damage past the first one hits real data: 120 nouns, 12 a
// day over days 0 to 9, every third reply right.
void FilledStore(const std::filesystem::path& file) {
    TProgressStore store(file, true);
    for (int i = 0; i < 120; ++i) {
        store.Record(Verdict("nom" + std::to_string(i), i % 3 == 0), NoonOf(i / 12));
    }
}

const THostileStore HostileStores[] = {
    {"NotSQLite",
     [](const std::filesystem::path& file) {
         std::ofstream(file) << "des notes de la classe, pas une base\n";
     },
     "n'est pas une base SQLite"},
    {"Damaged",
     [](const std::filesystem::path& file) {
         // Opening for both reading and writing keeps the content; an ofstream with its default
         // mode would empty the file first.
         FilledStore(file);
         // The pages after the first (the schema) are overwritten: the header still says SQLite.
         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
         // With pages of 4096 bytes, this starts 100 bytes into the second page, and 6000 bytes
         // reach offset 10196, inside the third.
         out.seekp(4096 + 100);
         out << std::string(6000, '\x55');
     },
     "est endommagé"},
    {"NewerVersion",
     [](const std::filesystem::path& file) {
         FilledStore(file);
         Sql(file, "PRAGMA user_version = 2");
     },
     "version plus récente"},
    {"OtherDatabase",
     [](const std::filesystem::path& file) { Sql(file, "CREATE TABLE carnet (eleve TEXT)"); },
     "n'est pas un fichier de progression"},
};

class HostileStoreTest : public ::testing::TestWithParam<THostileStore> {};

TEST_P(HostileStoreTest, IsNamedInFrenchAndLeftAsItWas) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "progression.sqlite";
    GetParam().Spoil(file);
    const std::string before = ReadFile(file);
    try {
        // Creation is allowed on purpose: even then a file that is already there must be refused
        // and not replaced by a new store.
        TProgressStore store(file, true);
        ADD_FAILURE() << "opened";
    } catch (const EProgressError& error) {
        const std::string message = error.what();
        // The file's name stands between French quotation marks with no-break spaces inside, and
        // the test wants exactly these characters.
        EXPECT_NE(message.find("«\u00A0" + file.string() + "\u00A0»"), std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().Says), std::string::npos) << message;
    }
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(JournalOf(file)));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileStoreTest, ::testing::ValuesIn(HostileStores),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgressStoreTest, ReadOnlyFolderIsNamedAndLeftAsItWas) {
    // Permission bits do not stop root, so the folder would not be read-only for it.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes in every folder";
    }
    TTempDir dir;
    const std::filesystem::path kept = dir.Path() / "kept";
    std::filesystem::create_directory(kept);
    FilledStore(kept / "p.sqlite");
    const std::string before = ReadFile(kept / "p.sqlite");
    // The folder can be listed and entered, but no file can be created in it, and that includes
    // the journal SQLite needs beside the store. The mode of the store file itself is not changed.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
    // The store there, and a new one asked for there.
    for (const auto& [file, create] :
         {std::pair{kept / "p.sqlite", false}, std::pair{kept / "new.sqlite", true}}) {
        try {
            TProgressStore store(file, create);
            ADD_FAILURE() << "opened " << file;
        } catch (const EProgressError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find("lecture seule"), std::string::npos) << message;
        }
    }
    // Deleting files from a folder needs write permission on it, so it is given back before the
    // temporary folder goes.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(kept / "p.sqlite"), before);
    EXPECT_FALSE(std::filesystem::exists(kept / "new.sqlite"));
}

// Runs `child` in a process of its own and gives its exit status; what it prints goes to the
// test's output.
int InChild(const std::function<int()>& child) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Stays 1 when the child throws, so an exception is reported as a failure.
        int status = 1;
        try {
            status = child();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        // _exit skips the flushing that a normal exit does, so the child's messages are pushed out
        // here. It also keeps the child from running the rest of the tests.
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal gets a status above 128, for example 128 + 9 = 137 for SIGKILL, apart from
    // those the child returns itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool WriteId(const char* file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out);
}

// A small tmpfs of the child's own, in a mount namespace of its own (and a user namespace when
// not run as root), so that the disk really fills.
bool MountSmallDisk(const std::filesystem::path& where) {
    // Both ids are read before unshare: in a new user namespace they read as the overflow id until
    // the maps are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        // The order matters: Linux lets an unprivileged process write its gid map only once
        // setgroups is denied. A map such as "0 1000 1" makes user 1000 outside root inside, for
        // that one id, which gives the right to mount.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteId("/proc/self/setgroups", "deny") ||
            !WriteId("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteId("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // The mounts are made private first, so that the small disk does not spread to the namespace
    // the tests run in.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=96k") == 0;
}

// Differs from the 0 and 1 by which the child tells success and failure, so that a machine without
// namespaces skips the test instead of failing it.
constexpr int NoNamespace = 77;

TEST(ProgressStoreTest, FullDiskLosesOnlyTheReplyBeingWritten) {
    TTempDir dir;
    const std::filesystem::path disk = dir.Path() / "disk";
    std::filesystem::create_directory(disk);
    const int status = InChild([&] {
        if (!MountSmallDisk(disk)) {
            return NoNamespace;
        }
        const std::filesystem::path file = disk / "p.sqlite";
        int recorded = 0;
        std::string message;
        {
            TProgressStore store(file, true);
            try {
                // The count grows only after Record returns, so when it throws, `recorded` is the
                // number of replies committed. The bound is there to end the loop if the disk
                // never fills; the empty message then fails the test.
                for (; recorded < 100000; ++recorded) {
                    // Each reply carries over 200 bytes of text, so 96 KiB are full after fewer
                    // than 500 of them.
                    store.Record(Verdict("nom" + std::to_string(recorded), true,
                                         "une " + std::string(200, 'x')),
                                 NoonOf(1));
                }
            } catch (const EProgressError& error) {
                message = error.what();
            }
        }
        const bool named = message.find("Le disque est plein") != std::string::npos &&
                           message.find(file.string()) != std::string::npos;
        if (!named) {
            std::fprintf(stderr, "message: %s\n", message.c_str());
        }
        // Once the disk is full, the store still opens with every reply recorded before.
        const std::int64_t kept = TProgressStore(file, false).ReplyCount();
        if (kept != recorded) {
            std::fprintf(stderr, "recorded %d, kept %lld\n", recorded,
                         static_cast<long long>(kept));
        }
        return named && kept == recorded && recorded > 0 ? 0 : 1;
    });
    if (status == NoNamespace) {
        GTEST_SKIP() << "no mount namespace for a small disk on this machine";
    }
    EXPECT_EQ(status, 0);
}

// The nouns come round every 50 replies, so rows are updated as well as added, while the accepted
// text stays unique. Reply 137 is "nom37", wrong, with "une n137".
TVerdict Numbered(std::int64_t n) {
    return Verdict("nom" + std::to_string(n % 50), n % 2 == 0, "une n" + std::to_string(n));
}

// A hundred replies a day, so reply 250 falls on day 2. The day never goes back as n grows, even
// from one round to the next.
TMoment DayOf(std::int64_t n) {
    return NoonOf(static_cast<std::int32_t>(n / 100));
}

void Say(int pipe, std::int64_t n) {
    // The number is in the pipe once write returns and stays readable after the child is killed.
    if (::write(pipe, &n, sizeof n) != sizeof n) {
        ::_exit(1);
    }
}

// How a killed child records its numbered replies, from `first` on, saying each number on `pipe`
// once it is committed; it never returns.
struct TKilledWriter {
    const char* Name;
    void (*Write)(const std::filesystem::path& file, std::int64_t first, int pipe);
};

const TKilledWriter KilledWriters[] = {
    {"Store",
     [](const std::filesystem::path& file, std::int64_t first, int pipe) {
         TProgressStore store(file, false);
         for (std::int64_t n = first;; ++n) {
             // The number is said only after Record has returned, so a number in the pipe stands
             // for a committed reply.
             store.Record(Numbered(n), DayOf(n));
             Say(pipe, n);
         }
     }},
    // The window's way: handed over to the writer's thread, said when that thread has committed.
    {"Writer",
     [](const std::filesystem::path& file, std::int64_t first, int pipe) {
         TVerdictWriter writer(
             std::make_unique<TProgressStore>(file, false),
             [first, pipe](std::uint64_t number) {
                 // The writer's numbers start at 1 for each writer, so with `first` at 40 its
                 // number 1 is reply 40.
                 Say(pipe, first + static_cast<std::int64_t>(number) - 1);
             },
             [](const std::string&) { ::_exit(1); });
         // The loop does not wait for the commits: replies handed over but not yet committed are
         // unsaid, and the test allows their loss.
         for (std::int64_t n = first;; ++n) {
             writer.Record(Numbered(n), DayOf(n));
         }
     }},
};

class KilledWhileWritingTest : public ::testing::TestWithParam<TKilledWriter> {};

// The child is killed at random moments; every numbered reply it said must be there, in order,
// and at most the one being written besides.
TEST_P(KilledWhileWritingTest, KeepsEveryCommittedReply) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    { const TProgressStore created(file, true); }
    // The seed is fixed, so the waits are the same in every run; where the kill falls in a write
    // still depends on the machine.
    std::mt19937 random(25);
    // The number of replies in the file, which is also the number of the next one since they count
    // from 0.
    std::int64_t stored = 0;
    for (int round = 0; round < 40; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        std::fflush(nullptr);
        // No store is open in the parent here: a SQLite connection must not be carried across a
        // fork.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipe[0]);
            GetParam().Write(file, stored, pipe[1]);
            ::_exit(1);
        }
        ::close(pipe[1]);
        std::int64_t said = stored - 1;
        // Between 1 and 5 replies are awaited, so each round adds at least one before the kill.
        const int awaited = 1 + static_cast<int>(random() % 5);
        for (int i = 0; i < awaited; ++i) {
            ASSERT_EQ(::read(pipe[0], &said, sizeof said), static_cast<ssize_t>(sizeof said));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid, SIGKILL);
        // What the child said before it died counts as committed too.
        std::int64_t more = 0;
        // Reads what is left until the end of the pipe. That end comes only because the parent has
        // closed its own writing side and the child's closes with its death.
        while (::read(pipe[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) {
            said = more;
        }
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that ended by itself, for instance on a failed write, was not killed while
        // writing and proves nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Opening the store after the kill is part of the test: SQLite rolls back a half-written
        // transaction from the journal left behind.
        TProgressStore store(file, false);
        const std::vector<TReplyRecord> replies = store.Replies();
        // Numbers start at 0, so if 41 was the last one said, the file must hold 42 replies, or 43
        // when the next was committed but not yet said.
        ASSERT_GE(static_cast<std::int64_t>(replies.size()), said + 1) << "round " << round;
        // At most the reply being written when the kill came is there unsaid.
        ASSERT_LE(static_cast<std::int64_t>(replies.size()), said + 2) << "round " << round;
        // The texts must follow one another from 0, which a lost, doubled or misplaced reply would
        // break even with the right total.
        for (std::size_t n = 0; n < replies.size(); ++n) {
            ASSERT_EQ(replies[n].Accepted, "une n" + std::to_string(n));
        }
        // Taken from the file and not from `said`, so that a committed but unsaid reply keeps its
        // number and the next round does not reuse it.
        stored = static_cast<std::int64_t>(replies.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, KilledWhileWritingTest, ::testing::ValuesIn(KilledWriters),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ProgressStoreTest, TwoDrillsAtOnceLoseNoReply) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    { const TProgressStore created(file, true); }
    constexpr int perDrill = 150;
    std::vector<pid_t> drills;
    for (const char* drill : {"a", "b"}) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int status = 0;
            try {
                // Each child opens its own connection after the fork, so the two meet only through
                // the locks on the file.
                TProgressStore store(file, false);
                for (int i = 0; i < perDrill; ++i) {
                    // The same nouns in both, so that both update the same rows.
                    store.Record(Verdict("nom" + std::to_string(i % 10), true,
                                         std::string(drill) + std::to_string(i)),
                                 NoonOf(1));
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                // A drill that gives up instead of waiting for the other ends with status 1 and
                // fails the test.
                status = 1;
            }
            ::_exit(status);
        }
        drills.push_back(pid);
    }
    for (const pid_t pid : drills) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TProgressStore store(file, false);
    // All 300 replies are there, but both drills used the same ten nouns, so there are 10 rows of
    // nouns and not 20.
    EXPECT_EQ(store.ReplyCount(), 2 * perDrill);
    EXPECT_EQ(store.Nouns().size(), 10U);
}

TEST(ProgressStoreTest, EraseRemovesTheStoreAndItsJournal) {
    TTempDir dir;
    const std::filesystem::path file = dir.Path() / "p.sqlite";
    { const TProgressStore created(file, true); }
    // SQLite names a journal after its database with "-journal" added. The content does not
    // matter, since the store is not opened again before it is erased.
    dir.Write("p.sqlite-journal", "left by a drill killed while writing");
    std::string error;
    EXPECT_TRUE(EraseStore(file, error)) << error;
    // An empty folder shows that both files are gone and that erasing left nothing else behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    // Nothing to erase is no error.
    EXPECT_TRUE(EraseStore(file, error)) << error;
}

} // namespace
} // namespace varlenc
