#include "platform/db/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/basic/Error.h"

namespace db {

namespace {

// How many virtual machine steps SQLite runs between two looks at the clock.
constexpr int kProgressSteps = 10000;

using Clock = std::chrono::steady_clock;

std::atomic<std::int64_t> g_defaultLimitMs{kDefaultQueryTimeLimitMs};

std::function<void(Database&)>& OpenObserver() {
    static std::function<void(Database&)> observer;
    return observer;
}

std::string SecondsText(std::chrono::milliseconds limit) {
    const std::int64_t ms = limit.count();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text + (ms == 1000 ? " second" : " seconds");
}

}  // namespace

// The running statement's deadline, shared by the connection and its statements (it stays put
// when a Database is moved). A recursive view or a runaway join is stopped at the deadline rather
// than hanging the game.
struct Watch {
    std::chrono::milliseconds limit{kDefaultQueryTimeLimitMs};
    Clock::time_point deadline = Clock::time_point::max();
    bool expired = false;
    // The wait for another program's lock, long enough to ride out a short write lock on the
    // same file; the notice hears when one starts and ends.
    BusyNotice busy;
    Clock::time_point waitingSince{};
    bool waiting = false;

    void Arm(Clock::time_point started) {
        deadline = started + limit;
        expired = false;
    }
    // After every call into SQLite that may have waited.
    void WaitOver() {
        if (!waiting) return;
        waiting = false;
        if (busy) busy(false);
    }
};

namespace {

// SQLite's own steps between two tries: short at first, so a lock held for a moment costs a moment.
constexpr std::array<int, 12> kBusyDelaysMs = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

int OnBusy(void* watch, int tries) {
    Watch& w = *static_cast<Watch*>(watch);
    const Clock::time_point now = Clock::now();
    if (tries == 0 || !w.waiting) {
        w.waitingSince = now;
        if (!w.waiting) {
            w.waiting = true;
            if (w.busy) w.busy(true);
        }
    }
    const auto waited = now - w.waitingSince;
    if (waited >= std::chrono::milliseconds(kBusyTimeoutMs)) return 0;
    const int delay =
        kBusyDelaysMs[std::min<std::size_t>(static_cast<std::size_t>(tries), kBusyDelaysMs.size() - 1)];
    std::this_thread::sleep_for(std::min<Clock::duration>(
        std::chrono::milliseconds(delay), std::chrono::milliseconds(kBusyTimeoutMs) - waited));
    return 1;
}

int OnProgress(void* watch) {
    Watch& w = *static_cast<Watch*>(watch);
    if (Clock::now() < w.deadline) return 0;
    w.expired = true;
    return 1;
}

[[noreturn]] void RaiseFrom(sqlite3* handle, const Watch* watch = nullptr) {
    if (watch != nullptr && watch->expired && handle != nullptr &&
        sqlite3_errcode(handle) == SQLITE_INTERRUPT) {
        basic::Raise(kErrDatabase, "the query was stopped after running for more than " +
                                       SecondsText(watch->limit) +
                                       " (the database may hold a view that never ends)");
    }
    basic::Raise(kErrDatabase, handle != nullptr ? sqlite3_errmsg(handle) : "out of memory");
}

void Check(sqlite3* handle, int rc) {
    if (rc != SQLITE_OK) RaiseFrom(handle);
}

// SQLite opens whatever the path names: a named pipe would block the game for good, and an
// empty file would pass as an empty database. Only a regular file with content is a database.
void CheckIsDatabaseFile(const std::string& path, bool mayBeNew) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return;  // a missing file gets SQLite's own message
    if (!S_ISREG(info.st_mode)) basic::Raise(kErrDatabase, "not a regular file: " + path);
    if (info.st_size == 0 && !mayBeNew) basic::Raise(kErrDatabase, "file is not a database: " + path);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (sqlite3_strnicmp(&a[i], &b[i], 1) != 0) return false;
    }
    return true;
}

}  // namespace

// --- Result -------------------------------------------------------------------------------------

int Result::ColumnIndex(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (EqualNoCase(columns[i], name)) return static_cast<int>(i);
    }
    return -1;
}

const std::string& Result::Text(std::size_t row, std::size_t column) const {
    static const std::string kEmpty;
    if (row >= rows.size() || column >= rows[row].size()) basic::Raise(basic::kErrSubscript);
    const Cell& cell = rows[row][column];
    return cell ? *cell : kEmpty;
}

bool Result::IsNull(std::size_t row, std::size_t column) const {
    if (row >= rows.size() || column >= rows[row].size()) basic::Raise(basic::kErrSubscript);
    return !rows[row][column].has_value();
}

// --- Statement ----------------------------------------------------------------------------------

Statement::Statement(sqlite3* owner, sqlite3_stmt* statement, std::shared_ptr<Watch> watch)
    : m_db(owner), m_statement(statement), m_watch(std::move(watch)) {}

Statement::Statement(Statement&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_statement(std::exchange(other.m_statement, nullptr)),
      m_watch(std::move(other.m_watch)),
      m_started(std::exchange(other.m_started, {})),
      m_running(std::exchange(other.m_running, false)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_statement);
        m_db = std::exchange(other.m_db, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_watch = std::move(other.m_watch);
        m_started = std::exchange(other.m_started, {});
        m_running = std::exchange(other.m_running, false);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(m_statement); }

void Statement::Bind(int index, const Param& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        rc = sqlite3_bind_null(m_statement, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(m_statement, index, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(m_statement, index, *d);
    } else {
        const std::string& text = std::get<std::string>(value);
        rc = sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    Check(m_db, rc);
}

void Statement::BindAll(const std::vector<Param>& values) {
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(m_statement)) {
        basic::Raise(kErrDatabase, "wrong number of parameters: the statement takes " +
                                       std::to_string(sqlite3_bind_parameter_count(m_statement)) + ", " +
                                       std::to_string(values.size()) + " given");
    }
    for (std::size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

bool Statement::Step() {
    // The time limit counts from the first row asked for to the last, however the caller paces
    // its reading.
    if (!m_running) {
        m_started = Clock::now();
        m_running = true;
    }
    if (m_watch != nullptr) m_watch->Arm(m_started);
    const int rc = sqlite3_step(m_statement);
    if (m_watch != nullptr) m_watch->WaitOver();
    if (rc == SQLITE_ROW) return true;
    m_running = false;
    if (rc == SQLITE_DONE) return false;
    RaiseFrom(m_db, m_watch.get());
}

void Statement::Reset() {
    // The error of a failed step is reported by Step itself; reset only rearms the statement.
    sqlite3_reset(m_statement);
    m_running = false;
}

int Statement::ColumnCount() const { return sqlite3_column_count(m_statement); }

std::string Statement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(m_statement, column);
    if (name == nullptr) basic::Raise(kErrDatabase, "column index out of range");
    return name;
}

Cell Statement::Column(int column) const {
    if (column < 0 || column >= ColumnCount()) basic::Raise(kErrDatabase, "column index out of range");
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL) return std::nullopt;
    // Text first, then its length: the conversion to text may change what the length reports.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    if (text == nullptr) return std::string();
    return std::string(text, static_cast<std::size_t>(size));
}

Statement::Type Statement::ColumnType(int column) const {
    if (column < 0 || column >= ColumnCount()) basic::Raise(kErrDatabase, "column index out of range");
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_NULL:
            return Type::Null;
        case SQLITE_INTEGER:
            return Type::Integer;
        case SQLITE_FLOAT:
            return Type::Real;
        case SQLITE_BLOB:
            return Type::Blob;
        default:
            return Type::Text;
    }
}

std::int64_t Statement::ColumnInteger(int column) const { return sqlite3_column_int64(m_statement, column); }

double Statement::ColumnReal(int column) const { return sqlite3_column_double(m_statement, column); }

std::string_view Statement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(size));
}

// --- Database -----------------------------------------------------------------------------------

Database Database::Open(const std::string& path, Mode mode, BusyNotice busy) {
    // A reader opens read-write too, so that SQLite can roll back the journal a crashed writer
    // left behind (a read-only connection can only report it); its statements cannot write.
    // A write-protected file still opens, read-only.
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create) flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A connection belongs to the one thread that opened it, so it needs no lock of its own around
    // every call: reading a large list makes millions of them.
    flags |= SQLITE_OPEN_NOMUTEX;

    CheckIsDatabaseFile(path, mode == Mode::Create);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = handle != nullptr ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        basic::Raise(kErrDatabase, message + ": " + path);
    }
    Database database(handle, path);
    database.m_watch->busy = std::move(busy);
    sqlite3_busy_handler(handle, OnBusy, database.m_watch.get());
    sqlite3_progress_handler(handle, kProgressSteps, OnProgress, database.m_watch.get());
    try {
        // A commit lasts once it returns, power cut or not. With a rollback journal the commit is
        // the journal's deletion, which FULL leaves in the file system's cache for a while (a cut
        // then brings the journal back, and with it the game's rows are rolled out); EXTRA flushes
        // the folder after it. Not WAL, though it would flush as well: the stored games would live
        // in a second file beside the database until a checkpoint, so a copy of the game database
        // alone could lack them, and a WAL database needs a shared-memory file beside it, so one
        // that is write-protected, on a medium or in a folder the player cannot write, may not open
        // at all where this one opens read-only. Every store is one transaction either way.
        //
        // Reading the schema here makes a file that is not a database fail at open, as the game
        // expects of an unopenable database, rather than at its first query. It also rolls back
        // a journal left by a crash.
        database.ExecuteScript(
            "PRAGMA foreign_keys = OFF; PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA; "
            "SELECT count(*) FROM sqlite_schema;");
        if (mode == Mode::ReadOnly) {
            database.ExecuteScript("PRAGMA query_only = ON;");
            database.m_queryOnly = true;
        }
    } catch (const basic::Error& e) {
        basic::Raise(kErrDatabase, e.Description() + ": " + path);
    }
    if (OpenObserver()) OpenObserver()(database);
    return database;
}

Database::Database(sqlite3* handle, std::string path)
    : m_db(handle), m_path(std::move(path)), m_watch(std::make_shared<Watch>()) {
    m_watch->limit = std::chrono::milliseconds(g_defaultLimitMs.load());
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)),
      m_path(std::move(other.m_path)),
      m_watch(std::move(other.m_watch)),
      m_queryOnly(other.m_queryOnly) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_watch = std::move(other.m_watch);
        m_queryOnly = other.m_queryOnly;
    }
    return *this;
}

void Database::SetQueryTimeLimit(std::chrono::milliseconds limit) { m_watch->limit = limit; }

void Database::SetDefaultQueryTimeLimit(std::chrono::milliseconds limit) { g_defaultLimitMs = limit.count(); }

void Database::SetOpenObserver(std::function<void(Database&)> observer) {
    OpenObserver() = std::move(observer);
}

// close_v2 lets statements that outlive their database finish the close when they are finalised.
Database::~Database() { sqlite3_close_v2(m_db); }

Statement Database::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    Check(m_db, sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()) + 1, &statement, &tail));
    if (statement == nullptr) basic::Raise(kErrDatabase, "empty statement");
    Statement result(m_db, statement, m_watch);
    // SQLite would silently ignore a second statement; only blanks and comments may follow.
    if (tail != nullptr && *tail != '\0') {
        sqlite3_stmt* rest = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, tail, -1, &rest, nullptr);
        sqlite3_finalize(rest);
        if (rc != SQLITE_OK || rest != nullptr) basic::Raise(kErrDatabase, "more than one statement given");
    }
    return result;
}

Result Database::Query(const std::string& sql, const std::vector<Param>& params) {
    Statement statement = Prepare(sql);
    statement.BindAll(params);
    Result result;
    const int count = statement.ColumnCount();
    result.columns.reserve(count);
    for (int c = 0; c < count; ++c) result.columns.push_back(statement.ColumnName(c));
    while (statement.Step()) {
        std::vector<Cell> row;
        row.reserve(count);
        for (int c = 0; c < count; ++c) row.push_back(statement.Column(c));
        result.rows.push_back(std::move(row));
    }
    return result;
}

int Database::Execute(const std::string& sql, const std::vector<Param>& params) {
    Statement statement = Prepare(sql);
    statement.BindAll(params);
    // sqlite3_changes would report an earlier statement's count after a CREATE or a PRAGMA.
    const sqlite3_int64 before = sqlite3_total_changes64(m_db);
    while (statement.Step()) {
    }
    return static_cast<int>(sqlite3_total_changes64(m_db) - before);
}

void Database::ExecuteScript(const std::string& sql) {
    char* message = nullptr;
    m_watch->Arm(Clock::now());
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message);
    m_watch->WaitOver();
    if (rc != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        if (m_watch->expired) RaiseFrom(m_db, m_watch.get());
        basic::Raise(kErrDatabase, text);
    }
}

void Database::Begin() { ExecuteScript("BEGIN"); }

void Database::Commit() { ExecuteScript("COMMIT"); }

void Database::Rollback() { ExecuteScript("ROLLBACK"); }

void Database::VacuumInto(const std::string& path) {
    // The copy is the only file written, but SQLite refuses the statement on a reader's
    // connection: the reader lets it through for this one statement.
    const bool reader = m_queryOnly;
    if (reader) ExecuteScript("PRAGMA query_only = OFF;");
    try {
        Execute("VACUUM INTO ?", {path});
    } catch (...) {
        if (reader) ExecuteScript("PRAGMA query_only = ON;");
        throw;
    }
    if (reader) ExecuteScript("PRAGMA query_only = ON;");
}

// --- Transaction --------------------------------------------------------------------------------

Transaction::Transaction(Database& db) : m_db(db) { m_db.Begin(); }

Transaction::~Transaction() {
    if (m_done) return;
    try {
        m_db.Rollback();
    } catch (const basic::Error&) {
        // A failed statement may already have ended the transaction; nothing is left to undo.
    }
}

void Transaction::Commit() {
    m_db.Commit();
    m_done = true;
}

}  // namespace db
