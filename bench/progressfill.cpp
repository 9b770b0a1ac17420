/*
 * Fills a progress store with made-up practice by writing rows straight through SQLite.
 * TProgressStore first creates the file and its tables, then a second connection inserts the nouns
 * and after them the replies that refer to them. One generator with a fixed seed feeds both loops,
 * so the order of its draws decides the rows.
 */
#include "progressfill.h"

#include "progress/store.h"

#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <string>

namespace varlenc::bench {

namespace {

void Run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

} // namespace

// The store object lives in a block of its own, so it is destroyed before the file is opened again
// here. With replies asked for, nouns must not be empty, since the reply loop takes a remainder by
// its size.
void WriteProgressStore(const std::filesystem::path& file, const TNouns& nouns, std::size_t replies,
                        std::int32_t today) {
    std::filesystem::remove(file);
    std::filesystem::remove(JournalOf(file));
    { const TProgressStore created(file, true); }
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        throw std::runtime_error("cannot open " + file.string());
    }
    // One transaction around all the inserts avoids a commit, with its disk syncs, for each row.
    Run(db, "BEGIN");
    sqlite3_stmt* noun = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO noun (id, masculine, code, rule_group, stability, difficulty, "
                       "last_day, due_day) VALUES (?1, ?2, ?3, '+e', ?4, 5.0, ?5, ?6)",
                       -1, &noun, nullptr);
    std::mt19937 random(25);
    for (std::size_t i = 0; i < nouns.size(); ++i) {
        const double stability = 1 + static_cast<double>(random() % 60);
        // The last day lies 0 to 39 days back and the due day is 1 to 60 days after it, so some
        // nouns are overdue: with today 20823, last day 20784 and stability 5, the noun was due on
        // 20789.
        const std::int32_t last = today - static_cast<std::int32_t>(random() % 40);
        sqlite3_bind_int64(noun, 1, static_cast<sqlite3_int64>(i) + 1);
        sqlite3_bind_text(noun, 2, nouns[i].Masculine.c_str(), -1, SQLITE_TRANSIENT);
        // The string is a temporary that dies with this statement, so SQLite must take its own
        // copy.
        sqlite3_bind_text(noun, 3, std::string(1, nouns[i].Code).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(noun, 4, stability);
        sqlite3_bind_int(noun, 5, last);
        sqlite3_bind_int(noun, 6, last + static_cast<std::int32_t>(stability));
        sqlite3_step(noun);
        sqlite3_reset(noun);
    }
    sqlite3_finalize(noun);
    sqlite3_stmt* reply = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO reply (noun_id, answered_at, day, correct, accepted, slip, "
                       "rule_expected, rule_applied) VALUES (?1, '2027-01-04T18:00:00+01:00', ?2, "
                       "?3, 'une amie', ?4, '+e', ?5)",
                       -1, &reply, nullptr);
    for (std::size_t i = 0; i < replies; ++i) {
        const bool correct = random() % 4 != 0;
        // Noun ids run from 1 to nouns.size(), as inserted above, so the remainder plus 1 always
        // names an existing row.
        sqlite3_bind_int64(reply, 1, static_cast<sqlite3_int64>(random() % nouns.size()) + 1);
        sqlite3_bind_int(reply, 2, today - static_cast<std::int32_t>(random() % 200));
        sqlite3_bind_int(reply, 3, correct ? 1 : 0);
        if (correct) {
            // sqlite3_reset keeps the bindings, so without these nulls a correct reply would carry
            // the slip and rule of an earlier wrong one.
            sqlite3_bind_null(reply, 4);
            sqlite3_bind_null(reply, 5);
        } else {
            sqlite3_bind_text(reply, 4, "règle", -1, SQLITE_STATIC);
            sqlite3_bind_text(reply, 5, "-e → -esse", -1, SQLITE_STATIC);
        }
        sqlite3_step(reply);
        sqlite3_reset(reply);
    }
    sqlite3_finalize(reply);
    Run(db, "COMMIT");
    // Both statements are finalized by now; sqlite3_close refuses a connection that still has open
    // ones.
    sqlite3_close(db);
}

} // namespace varlenc::bench
