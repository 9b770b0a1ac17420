/*
 * Checks the scheduler against a file of reference review histories, then checks two properties by
 * hand: how recall decays and what a clock set back does. The histories are read into rows grouped
 * by history number, and each row is replayed through Review. The file's path is given by the
 * macro VARLENC_REVIEW_HISTORIES when the tests are built.
 */
#include "progress/fsrs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace varlenc {
namespace {

// One review of a history: its input is Grade and Elapsed, and Memory and Interval are the state
// and interval expected after it. Step only labels a failure.
struct TReferenceRow {
    int Step = 0;
    TGrade Grade = TGrade::Good;
    std::int32_t Elapsed = 0;
    TMemory Memory;
    std::int32_t Interval = 0;
};

// A file that cannot be opened gives an empty map, which the caller's check on the number of
// histories turns into a failure. The rows of a history keep the order of the file.
std::map<int, std::vector<TReferenceRow>> ReadHistories() {
    std::ifstream in(VARLENC_REVIEW_HISTORIES);
    std::map<int, std::vector<TReferenceRow>> histories;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        int history = 0;
        char grade = 0;
        TReferenceRow row;
        fields >> history >> row.Step >> grade >> row.Elapsed >> row.Memory.Stability >>
            row.Memory.Difficulty >> row.Interval;
        // An unreadable row is reported with its text and reading goes on, so one run shows all
        // the bad rows.
        EXPECT_TRUE(fields && (grade == 'A' || grade == 'G')) << line;
        row.Grade = grade == 'A' ? TGrade::Again : TGrade::Good;
        histories[history].push_back(row);
    }
    return histories;
}

// Each history starts from a new noun; each review starts from the reference's state before it,
// so that one wrong review is reported once and not in every later row.
TEST(SchedulerTest, AgreesWithTheReferenceHistories) {
    const auto histories = ReadHistories();
    ASSERT_GE(histories.size(), 50U);
    for (const auto& [history, rows] : histories) {
        // Empty for the first row, so Review takes the initial state for the grade and ignores
        // Elapsed.
        std::optional<TMemory> memory;
        for (const TReferenceRow& row : rows) {
            const TReviewed reviewed = Review(memory, row.Elapsed, row.Grade);
            SCOPED_TRACE("history " + std::to_string(history) + ", step " +
                         std::to_string(row.Step));
            EXPECT_NEAR(reviewed.Memory.Stability, row.Memory.Stability, 1e-7);
            EXPECT_NEAR(reviewed.Memory.Difficulty, row.Memory.Difficulty, 1e-7);
            EXPECT_EQ(reviewed.IntervalDays, row.Interval);
            memory = row.Memory;
        }
    }
}

TEST(SchedulerTest, RetrievabilityIsNinetyPerCentAfterTheStability) {
    const TMemory memory{10.0, 5.0};
    EXPECT_DOUBLE_EQ(Retrievability(memory, 0), 1.0);
    // The forgetting curve passes through 0.9 when the elapsed days equal the stability. The
    // factor in it is rounded to 8 decimals, hence a tolerance here.
    EXPECT_NEAR(Retrievability(memory, 10), 0.9, 1e-6);
    EXPECT_LT(Retrievability(memory, 30), Retrievability(memory, 11));
    // A clock set back counts as the same day.
    EXPECT_DOUBLE_EQ(Retrievability(memory, -3), 1.0);
}

TEST(SchedulerTest, ClockSetBackReviewsAsTheSameDay) {
    const TMemory memory{10.0, 5.0};
    for (const TGrade grade : {TGrade::Again, TGrade::Good}) {
        const TReviewed back = Review(memory, -4, grade);
        const TReviewed same = Review(memory, 0, grade);
        EXPECT_EQ(back.Memory, same.Memory);
        EXPECT_EQ(back.IntervalDays, same.IntervalDays);
    }
}

} // namespace
} // namespace varlenc
