#pragma once
// The learner's store: one SQLite file with a row per noun met (its memory state) and a row per
// reply. It is written one transaction per verdict, so that a drill killed at any moment loses at
// most the reply being written; a second drill on the same file waits for the first.

#include "progress/fsrs.h"
#include "progress/moment.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace varlenc {

// A store that cannot be opened or written: a plain French sentence that names the file.
class EProgressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int32_t StoreVersion = 1;

// A noun is known by its masculine field as the list has it, note included, and its code letter:
// a noun whose entry the teacher changes is another noun, and starts fresh.
struct TNounKey {
    std::string Masculine;
    char Code = 0;
    bool operator==(const TNounKey&) const = default;
};

struct TVerdict {
    TNounKey Noun;
    std::string Group; // the wording of the noun's rule group
    bool Correct = false;
    std::string Accepted; // the accepted reply, or both joined by " / "
    std::string Slip;     // the kind of slip of a wrong reply ("accent", "règle" …), or empty
    std::string RuleExpected; // the rule that forms the noun's feminine
    std::string RuleApplied;  // for a slip of rule, the rule the reply followed; else empty
};

struct TNounRecord {
    TNounKey Key;
    TMemory Memory;
    std::int32_t LastDay = 0;
    std::int32_t DueDay = 0;
};

struct TReplyRecord {
    std::string At; // ISO 8601, local time
    std::string Masculine;
    std::string Accepted;
    bool Correct = false;
    std::string Slip;
    std::string RuleExpected;
    std::string RuleApplied;
};

// Per rule group, over the nouns met.
struct TGroupProgress {
    std::string Group;
    std::int32_t Met = 0;
    std::int32_t Learnt = 0;        // stability of LearntStability days or more
    std::int32_t Due = 0;           // due today or before
    std::int32_t RecentReplies = 0; // in the last 30 days
    std::int32_t RecentCorrect = 0;
};

struct TConfusion {
    std::string Applied;
    std::string Expected;
    std::int32_t Count = 0;
};

struct TDayReplies {
    std::int32_t Day = 0;
    std::int32_t Correct = 0;
    std::int32_t Wrong = 0;
};

inline constexpr std::int32_t RecentDays = 30;

class TProgressStore {
public:
    // Opens the store at `file`, creating it (and its folder) when `create` is set and it does not
    // exist. A file that is not a store of this program, a damaged one, one from a newer version
    // or one in a folder that cannot be written throws EProgressError and is left as it was.
    TProgressStore(std::filesystem::path file, bool create);
    ~TProgressStore();
    TProgressStore(const TProgressStore&) = delete;
    TProgressStore& operator=(const TProgressStore&) = delete;

    const std::filesystem::path& File() const { return File_; }

    // Records a reply and schedules its noun, in one transaction; on EProgressError nothing of it
    // was written.
    void Record(const TVerdict& verdict, const TMoment& when);

    // Every noun met, with its memory state.
    std::vector<TNounRecord> Nouns() const;
    // Every reply, in the order given.
    std::vector<TReplyRecord> Replies() const;
    std::int64_t ReplyCount() const;
    std::vector<TGroupProgress> Groups(std::int32_t today) const;
    // The rules applied instead of the right one, the most frequent first.
    std::vector<TConfusion> Confusions() const;
    // The days of the RecentDays up to `today` that have replies.
    std::vector<TDayReplies> RecentReplies(std::int32_t today) const;

private:
    class TStatement;
    [[noreturn]] void Fail(int code) const;
    void CheckOrCreate();
    void Execute(const char* sql);

    std::filesystem::path File_;
    sqlite3* Db_ = nullptr;
};

// The journal beside the store, which a drill killed while writing leaves behind.
std::filesystem::path JournalOf(const std::filesystem::path& file);
// Deletes the store and its journal; false with a message in `error` when one remains.
bool EraseStore(const std::filesystem::path& file, std::string& error);

} // namespace varlenc
