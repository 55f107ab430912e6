/*
 * Tests the SQLite wrapper on real files in a temporary folder that each test gets from the
 * fixture. Database opens a file in a mode and runs statements with bound values through Execute,
 * Query and ExecuteScript. Query returns a Result of column names and rows read as text, while a
 * Statement gives prepared, reusable, typed access. Every failure is raised as a basic::Error
 * numbered db::kErrDatabase whose description carries SQLite's message and, when opening fails,
 * the path. The tests also cover transactions, copies made with VacuumInto, a journal left by a
 * crash, refused file kinds, a per-statement time limit, and waits on another connection's lock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/basic/Error.h"
#include "platform/db/Database.h"
#include "support/DamagedFiles.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class DatabaseTest : public ::testing::Test {
  protected:
    // Joins a name onto the fixture's temporary folder, so each test's files stay inside it.
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // Name is declared COLLATE NOCASE, so comparisons on Name ignore ASCII case.
    db::Database CreatePeople() {
        db::Database database = db::Database::Open(PathOf("people.db"), db::Database::Mode::Create);
        database.ExecuteScript(
            "CREATE TABLE People (Name TEXT COLLATE NOCASE, Nick TEXT, Age INTEGER, Avg REAL);");
        return database;
    }

    testing_support::TempFolder m_folder;
};

// Runs `action` and returns the database error it raises.
basic::Error CatchError(const std::function<void()>& action) {
    try {
        action();
    } catch (const basic::Error& e) {
        return e;
    }
    // Reaching this line means the action raised nothing. The failure is recorded, and a blank
    // error is returned so the caller's own checks still run and fail.
    ADD_FAILURE() << "no error raised";
    return basic::Error(0, "");
}

// Empty text and NULL stay distinct: IsNull tells them apart, although Text gives "" for both. The
// lookup binds "o'brien" and still finds O'Brien through the NOCASE collation, and the quote needs
// no escaping because it is a bound value. Text renders values as SQLite does, so 41 becomes "41"
// and the REAL 1.0 keeps its ".0".
TEST_F(DatabaseTest, BoundValuesRoundTripAsTextWithNullKeptApart) {
    db::Database database = CreatePeople();
    database.Execute("INSERT INTO People VALUES (?, ?, ?, ?)",
                     {std::string("O'Brien"), std::string(""), std::int64_t{41}, 0.3});
    database.Execute("INSERT INTO People VALUES (?, ?, ?, ?)",
                     {std::string("Zoë Núñez"), nullptr, std::int64_t{-7}, 1.0});

    const db::Result r = database.Query("SELECT * FROM People WHERE Name = ?", {std::string("o'brien")});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.Text(0, 0), "O'Brien");
    EXPECT_FALSE(r.IsNull(0, 1));
    EXPECT_EQ(r.Text(0, 1), "");
    EXPECT_EQ(r.Text(0, 2), "41");
    EXPECT_EQ(r.Text(0, 3), "0.3");

    const db::Result z =
        database.Query("SELECT Name, Nick, Age, Avg FROM People WHERE Age < ?", {std::int64_t{0}});
    ASSERT_EQ(z.rows.size(), 1u);
    EXPECT_EQ(z.Text(0, 0), "Zoë Núñez");
    EXPECT_TRUE(z.IsNull(0, 1));
    EXPECT_EQ(z.Text(0, 1), "");
    EXPECT_EQ(z.Text(0, 3), "1.0");  // a REAL keeps SQLite's own rendering
    // A row index past the end raises an error instead of reading out of range.
    EXPECT_THROW(z.Text(1, 0), basic::Error);
}

// Columns come back in table order under their declared names, with the brackets removed.
// ColumnIndex matches a name ignoring case and gives -1 when no column matches.
TEST_F(DatabaseTest, SelectStarKeepsTableColumnOrder) {
    db::Database database = db::Database::Open(PathOf("order.db"), db::Database::Mode::Create);
    database.ExecuteScript("CREATE TABLE T (Zulu TEXT, Alpha INTEGER, [VS-L] REAL, Mike TEXT);");
    const db::Result r = database.Query("SELECT * FROM T");
    EXPECT_EQ(r.columns, (std::vector<std::string>{"Zulu", "Alpha", "VS-L", "Mike"}));
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.ColumnIndex("vs-l"), 2);
    EXPECT_EQ(r.ColumnIndex("Nope"), -1);
}

// Step returns false when an INSERT completes, since an INSERT yields no row. Reset is called
// before each new binding so the same statement can run again.
TEST_F(DatabaseTest, PreparedStatementIsReusedWithNewBindings) {
    db::Database database = CreatePeople();
    db::Statement insert = database.Prepare("INSERT INTO People (Name, Age) VALUES (?, ?)");
    for (int i = 0; i < 3; ++i) {
        insert.Bind(1, "P" + std::to_string(i));
        insert.Bind(2, std::int64_t{i});
        EXPECT_FALSE(insert.Step());
        insert.Reset();
    }
    db::Statement read = database.Prepare("SELECT Name, Age FROM People ORDER BY Age DESC");
    std::vector<std::string> names;
    while (read.Step()) names.push_back(*read.Column(0));
    EXPECT_EQ(names, (std::vector<std::string>{"P2", "P1", "P0"}));
    EXPECT_EQ(read.ColumnName(1), "Age");
}

// ColumnType reports the type of the value in the current row, so a reader can choose
// ColumnInteger, ColumnReal or ColumnText. Avg / 2 on a REAL gives 4.5, a NULL reads as empty
// text, and an index past the last column raises an error.
TEST_F(DatabaseTest, AReaderCanTellANumberFromItsText) {
    db::Database database = CreatePeople();
    database.Execute("INSERT INTO People VALUES ('Zoë', NULL, 9, 9.0)");
    db::Statement read = database.Prepare("SELECT Age, Avg, Avg / 2, Name, Nick FROM People");
    ASSERT_TRUE(read.Step());
    using Type = db::Statement::Type;
    EXPECT_EQ(read.ColumnType(0), Type::Integer);
    EXPECT_EQ(read.ColumnInteger(0), 9);
    EXPECT_EQ(read.ColumnType(1), Type::Real);
    EXPECT_EQ(read.ColumnReal(1), 9.0);
    EXPECT_EQ(read.ColumnReal(2), 4.5);
    EXPECT_EQ(read.ColumnType(3), Type::Text);
    EXPECT_EQ(read.ColumnText(3), "Zoë");
    EXPECT_EQ(read.ColumnType(4), Type::Null);
    EXPECT_EQ(read.ColumnText(4), "");
    EXPECT_THROW(read.ColumnType(5), basic::Error);
}

// Read-only and read-write modes must not create a missing file. The error carries SQLite's open
// failure message and the path, and afterwards the file still does not exist.
TEST_F(DatabaseTest, OpeningAMissingFileFailsWithThePathAndCreatesNothing) {
    const std::string path = PathOf("missing.db");
    for (const auto mode : {db::Database::Mode::ReadOnly, db::Database::Mode::ReadWrite}) {
        const basic::Error e = CatchError([&] { db::Database::Open(path, mode); });
        EXPECT_EQ(e.Number(), db::kErrDatabase);
        EXPECT_NE(e.Description().find("unable to open database file"), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find(path), std::string::npos) << e.Description();
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST_F(DatabaseTest, FailuresCarrySQLitesMessage) {
    const std::string junk = PathOf("junk.db");
    std::ofstream(junk) << "this is no database, just some text long enough to be read as a header......"
                           "...........................................";
    db::Database database = CreatePeople();

    struct Case {
        const char* what;
        std::function<void()> action;
        const char* message;
    };
    // Each action fails at a different point: opening, preparing, binding or running. Query
    // without a value for its ? reports a wrong number of parameters, Execute refuses text that
    // holds two statements, and VacuumInto refuses to overwrite an existing file.
    const std::vector<Case> cases = {
        {"not a database", [&] { db::Database::Open(junk); }, "file is not a database"},
        {"syntax", [&] { database.Query("SELEC * FROM People"); }, "syntax error"},
        {"unknown table", [&] { database.Query("SELECT * FROM Nowhere"); }, "no such table: Nowhere"},
        {"unknown column", [&] { database.Query("SELECT Height FROM People"); }, "no such column: Height"},
        {"parameter count", [&] { database.Query("SELECT * FROM People WHERE Name = ?"); },
         "wrong number of parameters"},
        {"two statements", [&] { database.Execute("DELETE FROM People; DROP TABLE People"); },
         "more than one statement"},
        {"vacuum target exists", [&] { database.VacuumInto(PathOf("people.db")); },
         "output file already exists"},
    };
    for (const Case& c : cases) {
        const basic::Error e = CatchError(c.action);
        EXPECT_EQ(e.Number(), db::kErrDatabase) << c.what;
        EXPECT_NE(e.Description().find(c.message), std::string::npos) << c.what << ": " << e.Description();
    }
    // A failed open also names the file it could not open.
    EXPECT_NE(CatchError([&] { db::Database::Open(junk); }).Description().find(junk), std::string::npos);
    // The refused second statement did not run either.
    EXPECT_EQ(database.Query("SELECT count(*) FROM People").Text(0, 0), "0");
}

// A Transaction that goes out of scope without Commit rolls back everything done inside it, so
// "dropped" is gone and "kept" survives its deletion. Execute returns the number of rows changed,
// which is 0 for CREATE, and Rollback after Begin also undoes a table's creation.
TEST_F(DatabaseTest, UncommittedTransactionRollsBack) {
    db::Database database = CreatePeople();
    database.Execute("INSERT INTO People (Name) VALUES (?)", {std::string("kept")});
    {
        db::Transaction transaction(database);
        database.Execute("INSERT INTO People (Name) VALUES (?)", {std::string("dropped")});
        database.Execute("DELETE FROM People WHERE Name = ?", {std::string("kept")});
    }
    {
        db::Transaction transaction(database);
        database.Execute("INSERT INTO People (Name) VALUES (?)", {std::string("committed")});
        transaction.Commit();
    }
    database.Begin();
    EXPECT_EQ(database.Execute("DELETE FROM People"), 2);  // the rows changed
    EXPECT_EQ(database.Execute("CREATE TABLE Extra (Id INTEGER)"), 0);
    database.Rollback();
    EXPECT_THROW(database.Query("SELECT * FROM Extra"), basic::Error);

    const db::Result r = database.Query("SELECT Name FROM People ORDER BY rowid");
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.Text(0, 0), "kept");
    EXPECT_EQ(r.Text(1, 0), "committed");
}

// The copy's path holds apostrophes, which VacuumInto must accept. The copy is opened read-only,
// keeps the row with its NULL and its REAL, reports the path it was opened with, and refuses
// writes.
TEST_F(DatabaseTest, VacuumIntoWritesAReadableCopyUnderAPathWithAQuote) {
    db::Database database = CreatePeople();
    database.Execute("INSERT INTO People VALUES (?, ?, ?, ?)",
                     {std::string("O'Brien"), nullptr, std::int64_t{30}, 0.25});
    const std::string copyPath = PathOf("backup of O'Brien's.db");
    database.VacuumInto(copyPath);

    db::Database copy = db::Database::Open(copyPath, db::Database::Mode::ReadOnly);
    const db::Result r = copy.Query("SELECT * FROM People");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.Text(0, 0), "O'Brien");
    EXPECT_TRUE(r.IsNull(0, 1));
    EXPECT_EQ(r.Text(0, 3), "0.25");
    EXPECT_EQ(copy.Path(), copyPath);
    EXPECT_THROW(copy.Execute("DELETE FROM People"), basic::Error);  // read only
}

// After CrashInTransaction, a plain read-only connection fails to read the file. Database opened
// read-only still reads the row from before the crash, sees no CrashFiller table, and leaves no
// journal file behind.
TEST_F(DatabaseTest, AJournalLeftByACrashIsRolledBackByAReader) {
    {
        db::Database database = CreatePeople();
        database.Execute("INSERT INTO People (Name, Age) VALUES (?, ?)",
                         {std::string("Ada"), std::int64_t{36}});
    }
    testing_support::CrashInTransaction(PathOf("people.db"), "DELETE FROM People");
    // The state a reader finds: a plain read-only connection can only refuse it.
    sqlite3* raw = nullptr;
    sqlite3_open_v2(PathOf("people.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    EXPECT_NE(sqlite3_exec(raw, "SELECT count(*) FROM People", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    db::Database reader = db::Database::Open(PathOf("people.db"), db::Database::Mode::ReadOnly);
    EXPECT_EQ(reader.Query("SELECT Name FROM People").Text(0, 0), "Ada");
    EXPECT_THROW(reader.Query("SELECT * FROM CrashFiller"), basic::Error);
    EXPECT_FALSE(fs::exists(PathOf("people.db-journal")));
    // The reader still cannot write.
    EXPECT_THROW(reader.Execute("DELETE FROM People"), basic::Error);
}

// An empty file, a named pipe and a folder are each refused in both modes with a message and the
// path. The empty file is left at zero bytes and becomes a database only when opened in Create
// mode.
TEST_F(DatabaseTest, OnlyARegularFileWithContentOpensAsADatabase) {
    std::ofstream(PathOf("empty.db")).close();
    ASSERT_EQ(mkfifo(PathOf("pipe.db").c_str(), 0600), 0);
    fs::create_directory(PathOf("folder.db"));
    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {Case{"empty.db", "file is not a database"}, Case{"pipe.db", "not a regular file"},
                          Case{"folder.db", "not a regular file"}}) {
        for (const auto mode : {db::Database::Mode::ReadOnly, db::Database::Mode::ReadWrite}) {
            const basic::Error e = CatchError([&] { db::Database::Open(PathOf(c.file), mode); });
            EXPECT_EQ(e.Number(), db::kErrDatabase) << c.file;
            EXPECT_NE(e.Description().find(c.message), std::string::npos) << e.Description();
            EXPECT_NE(e.Description().find(PathOf(c.file)), std::string::npos) << e.Description();
        }
    }
    // Nothing was written into the empty file; a generator may still make a database of it.
    EXPECT_EQ(fs::file_size(PathOf("empty.db")), 0u);
    db::Database::Open(PathOf("empty.db"), db::Database::Mode::Create).ExecuteScript("CREATE TABLE T (x)");
    EXPECT_GT(fs::file_size(PathOf("empty.db")), 0u);
}

// The view's recursive query has no end, so with a 100 ms limit each way of running it must be
// stopped: Query, ExecuteScript and stepping a Statement. The message gives the limit in seconds.
TEST_F(DatabaseTest, AQueryThatNeverEndsIsStoppedAtTheTimeLimit) {
    db::Database database = CreatePeople();
    database.ExecuteScript(
        "CREATE VIEW Forever AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i "
        "FROM n;");
    database.SetQueryTimeLimit(std::chrono::milliseconds(100));
    const std::vector<std::function<void()>> endless = {
        [&] { database.Query("SELECT DISTINCT i FROM Forever ORDER BY i DESC"); },
        [&] { database.ExecuteScript("SELECT count(*) FROM Forever;"); },
        [&] {
            db::Statement rows = database.Prepare("SELECT i FROM Forever");
            while (rows.Step()) {
            }
        },
    };
    for (const auto& query : endless) {
        const basic::Error e = CatchError(query);
        EXPECT_EQ(e.Number(), db::kErrDatabase);
        EXPECT_NE(e.Description().find("stopped after running for more than 0.1 seconds"), std::string::npos)
            << e.Description();
    }
    // The connection is usable afterwards, and the limit is per statement, not per connection.
    EXPECT_EQ(database.Query("SELECT count(*) FROM People").Text(0, 0), "0");
    // With LIMIT, the recursive view finishes quickly, so it completes under the same time limit.
    EXPECT_EQ(database.Query("SELECT i FROM Forever LIMIT 3").rows.size(), 3u);
}

// Another program's lock on the file: the statement waits for it, and whoever waits is told when
// the wait starts and when it is over, however it ends.
TEST_F(DatabaseTest, AWaitForAnotherProgramsLockIsToldFromItsStartToItsEnd) {
    // The database CreatePeople returns is discarded here; only the file and its table are needed.
    CreatePeople();
    // other is the second connection, whose exclusive lock the main connection has to wait for.
    db::Database other = db::Database::Open(PathOf("people.db"));
    std::vector<bool> told;
    bool releaseWhenWaiting = true;
    // The callback is told true when a statement starts waiting on a lock and false when the wait
    // ends. Committing other from inside the callback releases the lock, so the wait ends in
    // success.
    db::Database database =
        db::Database::Open(PathOf("people.db"), db::Database::Mode::ReadWrite, [&](bool waiting) {
            told.push_back(waiting);
            if (waiting && releaseWhenWaiting) other.Commit();
        });
    const struct {
        const char* what;
        std::function<void()> statement;
    } statements[] = {
        {"a prepared insert",
         [&] { database.Execute("INSERT INTO People (Name) VALUES (?)", {std::string("Al")}); }},
        {"a script", [&] { database.ExecuteScript("INSERT INTO People (Name) VALUES ('Bo');"); }},
        {"a read", [&] { database.Query("SELECT count(*) FROM People"); }},
    };
    for (const auto& s : statements) {
        SCOPED_TRACE(s.what);
        told.clear();
        // BEGIN EXCLUSIVE makes other hold its lock until Commit is called, so the statement that
        // follows must wait.
        other.ExecuteScript("BEGIN EXCLUSIVE;");
        s.statement();
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
        told.clear();
        s.statement();  // no lock: nothing to tell
        EXPECT_TRUE(told.empty());
    }

    // A lock that outlasts the wait fails the statement with SQLite's message, and the wait is over.
    releaseWhenWaiting = false;
    told.clear();
    other.ExecuteScript("BEGIN EXCLUSIVE;");
    // The failure may come only after at least kBusyTimeoutMs of waiting, and the callback must
    // still be told that the wait is over.
    const auto started = std::chrono::steady_clock::now();
    const basic::Error e = CatchError([&] { database.Execute("INSERT INTO People (Name) VALUES ('Cy')"); });
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(db::kBusyTimeoutMs));
    EXPECT_NE(e.Description().find("database is locked"), std::string::npos) << e.Description();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // Rollback ends other's exclusive transaction, which releases the lock before the test ends.
    other.Rollback();
}

}  // namespace
