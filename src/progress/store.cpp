/*
 * Keeps the learner's replies and the memory state of each noun in an SQLite file. Opening checks
 * that the file can be written and is a store of the right version, or creates it. Record then
 * adds a reply and reschedules its noun in one transaction, while the const methods read lists and
 * totals back. Every statement goes through TStatement or Execute, which turn an SQLite error into
 * an EProgressError with a French message naming the file. The state of a noun lives in its row
 * and is not recomputed from the replies.
 */
#include "progress/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace varlenc {

namespace {

// The schema of version 1; docs/progress-store.md says what each column holds.
constexpr const char* Schema = R"sql(
CREATE TABLE noun (
    id         INTEGER PRIMARY KEY,
    masculine  TEXT NOT NULL,
    code       TEXT NOT NULL,
    rule_group TEXT NOT NULL,
    stability  REAL,
    difficulty REAL,
    last_day   INTEGER,
    due_day    INTEGER,
    UNIQUE (masculine, code)
);
CREATE TABLE reply (
    id            INTEGER PRIMARY KEY,
    noun_id       INTEGER NOT NULL REFERENCES noun (id),
    answered_at   TEXT NOT NULL,
    day           INTEGER NOT NULL,
    correct       INTEGER NOT NULL CHECK (correct IN (0, 1)),
    accepted      TEXT NOT NULL,
    slip          TEXT,
    rule_expected TEXT NOT NULL,
    rule_applied  TEXT
);
CREATE INDEX reply_day ON reply (day);
CREATE INDEX reply_noun ON reply (noun_id);
PRAGMA user_version = 1;
)sql";

// How long a drill waits for another that is writing the same store.
constexpr int BusyTimeoutMs = 5000;

std::string Quoted(const std::filesystem::path& file) {
    return "«\u00A0" + file.string() + "\u00A0»";
}

std::string Message(const std::filesystem::path& file, int code) {
    const std::string name = Quoted(file);
    // Extended result codes keep the primary code in their low byte, so the mask brings every
    // variant to one case: SQLITE_READONLY_DBMOVED is 1032, and 1032 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return "Le fichier de progression " + name + " n'est pas une base SQLite.";
    case SQLITE_CORRUPT:
        return "Le fichier de progression " + name + " est endommagé.";
    case SQLITE_FULL:
        return "Le disque est plein\u00A0: la dernière réponse n'a pas pu être gardée dans " +
               name + ".";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "Le fichier de progression " + name +
               " ne peut pas être écrit\u00A0: son dossier ou le fichier est en lecture seule.";
    // Reached once the busy timeout has run out, not at the first collision.
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "Le fichier de progression " + name +
               " est resté occupé par un autre exercice ouvert.";
    default:
        // The full code is used here, as SQLite may have a more precise text for it.
        return "Le fichier de progression " + name + " ne peut pas être utilisé (" +
               sqlite3_errstr(code) + ").";
    }
}

// A NULL column becomes an empty text, the reverse of BindOrNull. The text is fetched before its
// length because fetching may convert the value and change its size. It is copied because SQLite's
// pointer does not outlive the next step.
std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(text),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::int32_t Int(sqlite3_stmt* statement, int column) {
    return static_cast<std::int32_t>(sqlite3_column_int(statement, column));
}

} // namespace

// A prepared statement that fails with the store's message, and is finalised with its scope.
class TProgressStore::TStatement {
public:
    TStatement(const TProgressStore& store, const char* sql) : Store_(store) {
        // When preparing fails, SQLite leaves the pointer null. Fail then throws out of the
        // constructor, so the destructor does not run, and there is nothing to finalise.
        const int rc = sqlite3_prepare_v2(store.Db_, sql, -1, &Statement_, nullptr);
        if (rc != SQLITE_OK) {
            store.Fail(rc);
        }
    }
    ~TStatement() { sqlite3_finalize(Statement_); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller
    // may pass a temporary.
    TStatement& Bind(int index, std::string_view text) {
        Check(sqlite3_bind_text(Statement_, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT));
        return *this;
    }
    // An empty text is stored as NULL, for the columns that only some replies have.
    TStatement& BindOrNull(int index, std::string_view text) {
        if (text.empty()) {
            Check(sqlite3_bind_null(Statement_, index));
            return *this;
        }
        return Bind(index, text);
    }
    // With overloads for 64-bit integers and doubles, a plain int would be ambiguous, which is why
    // callers write std::int64_t{...}.
    TStatement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(Statement_, index, value));
        return *this;
    }
    TStatement& Bind(int index, double value) {
        Check(sqlite3_bind_double(Statement_, index, value));
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // Also runs statements that return no row: an INSERT or UPDATE takes effect here and gives
        // false.
        const int rc = sqlite3_step(Statement_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            Store_.Fail(rc);
        }
        return false;
    }
    sqlite3_stmt* operator*() const { return Statement_; }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) {
            Store_.Fail(rc);
        }
    }

    // The statement must not outlive its store, whose connection and message it uses.
    const TProgressStore& Store_;
    sqlite3_stmt* Statement_ = nullptr;
};

// Opens the store or throws, so that an object that exists has a usable connection. A missing file
// is an error unless `create` is set. The steps run from checks that touch nothing to those that
// may write.
TProgressStore::TProgressStore(std::filesystem::path file, bool create) : File_(std::move(file)) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(File_, ec);
    if (!exists && !create) {
        throw EProgressError(Message(File_, SQLITE_CANTOPEN));
    }
    const std::filesystem::path folder = File_.parent_path();
    if (!exists && !folder.empty()) {
        // The result is not looked at: if the folder could not be made, the access check below
        // fails and reports it.
        std::filesystem::create_directories(folder, ec);
    }
    // The rollback journal is made beside the store at every write: a folder that cannot be
    // written would fail every reply, so it fails now, before anything is written.
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) {
        throw EProgressError(Message(File_, SQLITE_READONLY));
    }
    // The create flag is left out for a file that was found, so if it vanishes in between, opening
    // fails instead of making an empty store.
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    const int rc = sqlite3_open_v2(File_.c_str(), &Db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must be closed.
        // The destructor does not run for a constructor that throws.
        sqlite3_close(Db_);
        Db_ = nullptr;
        throw EProgressError(Message(File_, rc));
    }
    try {
        // SQLite may open a write-protected file read-only although read-write was asked for, and
        // still report success. Without this test the first reply would be the one to fail.
        if (sqlite3_db_readonly(Db_, "main") == 1) {
            Fail(SQLITE_READONLY);
        }
        sqlite3_busy_timeout(Db_, BusyTimeoutMs);
        sqlite3_extended_result_codes(Db_, 1);
        CheckOrCreate();
    } catch (...) {
        // The statements of CheckOrCreate are finalised by now, which sqlite3_close needs in order
        // to succeed.
        sqlite3_close(Db_);
        Db_ = nullptr;
        // Only a file that was absent at the start is removed, so a refused file of the user's
        // stays.
        if (!exists) {
            std::filesystem::remove(File_, ec);
        }
        throw;
    }
}

TProgressStore::~TProgressStore() {
    sqlite3_close(Db_);
}

void TProgressStore::Fail(int code) const {
    throw EProgressError(Message(File_, code));
}

void TProgressStore::Execute(const char* sql) {
    const int rc = sqlite3_exec(Db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail(rc);
    }
}

// Only reads until the file is known to be a store of this version: a file refused is left as it
// was.
void TProgressStore::CheckOrCreate() {
    // SQLite gives 0 for a database that never set its version, an empty file included. The count
    // of schema entries below then tells an empty database from one that belongs to something
    // else.
    TStatement version(*this, "PRAGMA user_version");
    version.Step();
    const std::int32_t found = Int(*version, 0);
    TStatement tables(*this, "SELECT count(*) FROM sqlite_schema");
    tables.Step();
    const std::int32_t tableCount = Int(*tables, 0);
    if (found > StoreVersion) {
        throw EProgressError("Le fichier de progression " + Quoted(File_) +
                             " vient d'une version plus récente du programme.");
    }
    if (found == 0 && tableCount == 0) {
        // An empty file, the store just created or one emptied by hand, takes the schema.
        Execute("PRAGMA journal_mode = DELETE");
        // The tables and the version number are committed together. If the program stops midway,
        // the file still has version 0 and no tables, and the next opening creates the schema.
        Execute("BEGIN IMMEDIATE");
        try {
            Execute(Schema);
            Execute("COMMIT");
        } catch (...) {
            // Called directly because Execute would throw if the rollback failed, and that error
            // would replace the first one.
            sqlite3_exec(Db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return;
    }
    // Reached by a version 0 with tables in it, or any other number below StoreVersion.
    if (found != StoreVersion) {
        throw EProgressError("Le fichier " + Quoted(File_) +
                             " n'est pas un fichier de progression de ce programme.");
    }
    // Gives a single row, "ok" or the first problem found. It is run last, since it reads through
    // the whole database.
    TStatement check(*this, "PRAGMA quick_check(1)");
    if (check.Step() && Text(*check, 0) != "ok") {
        Fail(SQLITE_CORRUPT);
    }
}

// Adds one reply and moves its noun to the next due day, both or neither. For a noun never met, a
// right reply on day 20822 gives a stability of 2.3065 and an interval of 3 days, so it is due on
// day 20825; a wrong one is due on day 20823.
void TProgressStore::Record(const TVerdict& verdict, const TMoment& when) {
    // Takes the write lock before the noun is read. Another drill on the same store can then not
    // change the state between the reading and the update, and waiting for it happens here.
    Execute("BEGIN IMMEDIATE");
    try {
        const std::string code(1, verdict.Noun.Code);
        TStatement find(*this, "SELECT id, stability, difficulty, last_day FROM noun "
                               "WHERE masculine = ?1 AND code = ?2");
        find.Bind(1, verdict.Noun.Masculine).Bind(2, code);
        std::int64_t id = 0;
        std::optional<TMemory> before;
        // Stays 0 for a noun without a state. The elapsed days are then meaningless, but Review
        // does not use them when `before` is empty.
        std::int32_t lastDay = 0;
        if (find.Step()) {
            id = sqlite3_column_int64(*find, 0);
            // A NULL stability marks a noun that has a row but no review yet, which counts as new.
            if (sqlite3_column_type(*find, 1) != SQLITE_NULL) {
                before = TMemory{sqlite3_column_double(*find, 1), sqlite3_column_double(*find, 2)};
                lastDay = Int(*find, 3);
            }
        } else {
            // The state columns stay NULL only until the update below, in the same transaction.
            TStatement insert(*this, "INSERT INTO noun (masculine, code, rule_group) "
                                     "VALUES (?1, ?2, ?3)");
            insert.Bind(1, verdict.Noun.Masculine).Bind(2, code).Bind(3, verdict.Group).Step();
            // Must be read before the reply is inserted, as that insertion changes the last row
            // id.
            id = sqlite3_last_insert_rowid(Db_);
        }
        const TReviewed reviewed =
            Review(before, when.Day - lastDay, verdict.Correct ? TGrade::Good : TGrade::Again);
        // The group is written again at each reply, so the row follows the rule last given for the
        // noun.
        TStatement update(*this, "UPDATE noun SET rule_group = ?1, stability = ?2, "
                                 "difficulty = ?3, last_day = ?4, due_day = ?5 WHERE id = ?6");
        update.Bind(1, verdict.Group)
            .Bind(2, reviewed.Memory.Stability)
            .Bind(3, reviewed.Memory.Difficulty)
            .Bind(4, std::int64_t{when.Day})
            .Bind(5, std::int64_t{when.Day} + reviewed.IntervalDays)
            .Bind(6, id)
            .Step();
        TStatement reply(*this, "INSERT INTO reply (noun_id, answered_at, day, correct, accepted, "
                                "slip, rule_expected, rule_applied) "
                                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        reply.Bind(1, id)
            .Bind(2, when.Iso)
            .Bind(3, std::int64_t{when.Day})
            .Bind(4, std::int64_t{verdict.Correct ? 1 : 0})
            .Bind(5, verdict.Accepted)
            .BindOrNull(6, verdict.Slip)
            .Bind(7, verdict.RuleExpected)
            .BindOrNull(8, verdict.RuleApplied)
            .Step();
        Execute("COMMIT");
    } catch (...) {
        // A failed COMMIT may have rolled back already; the transaction is over either way.
        if (sqlite3_get_autocommit(Db_) == 0) {
            sqlite3_exec(Db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

// Nouns without a state are left out, so the scheduler's numbers in the result are real ones. The
// order is not fixed; DrawRanks looks records up by key.
std::vector<TNounRecord> TProgressStore::Nouns() const {
    TStatement select(*this, "SELECT masculine, code, stability, difficulty, last_day, due_day "
                             "FROM noun WHERE stability IS NOT NULL");
    std::vector<TNounRecord> nouns;
    while (select.Step()) {
        const std::string code = Text(*select, 1);
        nouns.push_back({{Text(*select, 0), code.empty() ? '\0' : code[0]},
                         {sqlite3_column_double(*select, 2), sqlite3_column_double(*select, 3)},
                         Int(*select, 4),
                         Int(*select, 5)});
    }
    return nouns;
}

// Ordered by row id, which is the order the replies were recorded in, even if the clock was set
// back between them.
std::vector<TReplyRecord> TProgressStore::Replies() const {
    TStatement select(*this, "SELECT r.answered_at, n.masculine, r.accepted, r.correct, r.slip, "
                             "r.rule_expected, r.rule_applied FROM reply r "
                             "JOIN noun n ON n.id = r.noun_id ORDER BY r.id");
    std::vector<TReplyRecord> replies;
    while (select.Step()) {
        replies.push_back({Text(*select, 0), Text(*select, 1), Text(*select, 2),
                           Int(*select, 3) != 0, Text(*select, 4), Text(*select, 5),
                           Text(*select, 6)});
    }
    return replies;
}

std::int64_t TProgressStore::ReplyCount() const {
    TStatement count(*this, "SELECT count(*) FROM reply");
    count.Step();
    return sqlite3_column_int64(*count, 0);
}

std::vector<TGroupProgress> TProgressStore::Groups(std::int32_t today) const {
    // The comparisons give 0 or 1, so their sums count nouns. Replies are first totalled per noun,
    // so the join gives one row for each: joined directly, a noun with five replies would count
    // five times. The left join keeps nouns without a recent reply, and coalesce makes their
    // missing totals 0.
    TStatement select(*this, R"sql(
        SELECT n.rule_group, count(*), sum(n.stability >= ?1), sum(n.due_day <= ?2),
               coalesce(sum(r.replies), 0), coalesce(sum(r.correct), 0)
        FROM noun n
        LEFT JOIN (SELECT noun_id, count(*) AS replies, sum(correct) AS correct FROM reply
                   WHERE day > ?2 - ?3 GROUP BY noun_id) r ON r.noun_id = n.id
        WHERE n.stability IS NOT NULL
        GROUP BY n.rule_group ORDER BY n.rule_group)sql");
    select.Bind(1, LearntStability).Bind(2, std::int64_t{today}).Bind(3, std::int64_t{RecentDays});
    std::vector<TGroupProgress> groups;
    while (select.Step()) {
        groups.push_back({Text(*select, 0), Int(*select, 1), Int(*select, 2), Int(*select, 3),
                          Int(*select, 4), Int(*select, 5)});
    }
    return groups;
}

// Counts each pair of applied and expected rule, the most frequent first, with ties in the order
// of the texts. Replies without an applied rule do not count; BindOrNull stored theirs as NULL.
std::vector<TConfusion> TProgressStore::Confusions() const {
    TStatement select(*this, "SELECT rule_applied, rule_expected, count(*) FROM reply "
                             "WHERE rule_applied IS NOT NULL GROUP BY 1, 2 "
                             "ORDER BY 3 DESC, 2, 1");
    std::vector<TConfusion> confusions;
    while (select.Step()) {
        confusions.push_back({Text(*select, 0), Text(*select, 1), Int(*select, 2)});
    }
    return confusions;
}

// Right and wrong replies per day, oldest first. The window holds RecentDays days including today:
// with 30 days and today 100, days 71 to 100. A day without replies has no entry, so a caller that
// needs every day must fill the gaps.
std::vector<TDayReplies> TProgressStore::RecentReplies(std::int32_t today) const {
    TStatement select(*this, "SELECT day, sum(correct), count(*) - sum(correct) FROM reply "
                             "WHERE day > ?1 - ?2 AND day <= ?1 GROUP BY day ORDER BY day");
    select.Bind(1, std::int64_t{today}).Bind(2, std::int64_t{RecentDays});
    std::vector<TDayReplies> days;
    while (select.Step()) {
        days.push_back({Int(*select, 0), Int(*select, 1), Int(*select, 2)});
    }
    return days;
}

// SQLite's own name for the rollback journal, the whole file name with the suffix added, extension
// included.
std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return std::filesystem::path(file.string() + "-journal");
}

bool EraseStore(const std::filesystem::path& file, std::string& error) {
    // The journal goes first: one left behind could be taken for that of a new store of the same
    // name. If it cannot be removed, the store is not touched.
    for (const std::filesystem::path& path : {JournalOf(file), file}) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        // A file that does not exist is no error for remove, so erasing an absent store succeeds.
        if (ec) {
            error = "Le fichier " + Quoted(path) + " ne peut pas être effacé.";
            return false;
        }
    }
    return true;
}

} // namespace varlenc
