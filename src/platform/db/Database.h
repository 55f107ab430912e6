// Thin access to SQLite databases: prepared statements with bound parameters only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// The error number database failures are raised with (the provider's generic failure); the
// description carries SQLite's own message.
inline constexpr int kErrDatabase = -2147467259;

// How long one statement may run before it is stopped with an error: far beyond any query of the
// game, short enough that a view that never ends (a recursive one, say) cannot hang it.
inline constexpr int kDefaultQueryTimeLimitMs = 10000;

struct Watch;

// How long a statement waits for another program's lock on the database before it fails with
// "database is locked".
inline constexpr int kBusyTimeoutMs = 5000;

// Told true when a statement starts to wait for another program's lock, false when the wait is
// over, however it ends: the game shows the hourglass meanwhile. It must not throw.
using BusyNotice = std::function<void(bool waiting)>;

// A value bound to a "?" placeholder. Text is UTF-8.
using Param = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// One cell of a result: std::nullopt is SQL NULL, anything else its text as SQLite renders it.
using Cell = std::optional<std::string>;

// A whole query result, columns in the order the statement gives them (a "SELECT *" keeps the
// table's column order).
struct Result {
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;

    // Column index by name, ignoring case; -1 when absent.
    int ColumnIndex(const std::string& name) const;
    // The cell's text, "" for NULL.
    const std::string& Text(std::size_t row, std::size_t column) const;
    bool IsNull(std::size_t row, std::size_t column) const;
};

// A prepared statement for row-by-row reading or repeated execution.
class Statement {
  public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    void Bind(int index, const Param& value);  // 1-based, as SQLite counts
    void BindAll(const std::vector<Param>& values);
    bool Step();   // true while a row is there
    void Reset();  // ready to run again; bindings stay
    int ColumnCount() const;
    std::string ColumnName(int column) const;
    Cell Column(int column) const;
    // The column's value in the current row by what SQLite holds it as, for readers that show a
    // number their own way (9.0 as 9) or read many rows: no text is made of a number, and a
    // text's view lasts until the next Step.
    enum class Type { Null, Integer, Real, Text, Blob };
    Type ColumnType(int column) const;
    std::int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    std::string_view ColumnText(int column) const;

  private:
    friend class Database;
    Statement(sqlite3* owner, sqlite3_stmt* statement, std::shared_ptr<Watch> watch);
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::shared_ptr<Watch> m_watch;
    std::chrono::steady_clock::time_point m_started{};
    bool m_running = false;
};

class Database {
  public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Opens an existing database file; the game never creates its databases, so a missing file is
    // an error (error kErrDatabase, "unable to open database file: <path>"), as is a file that is
    // not a database (an empty file included) and anything but a regular file. A journal left by a
    // crash is rolled back here, in every mode. Every connection commits durably: a rollback
    // journal with synchronous EXTRA. Mode::Create is for the generators in tools/ and for tests
    // only.
    static Database Open(const std::string& path, Mode mode = Mode::ReadWrite, BusyNotice busy = {});

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Exactly one statement: a second one after it raises rather than being silently dropped.
    Statement Prepare(const std::string& sql);
    Result Query(const std::string& sql, const std::vector<Param>& params = {});
    // Runs one statement; returns the number of rows changed.
    int Execute(const std::string& sql, const std::vector<Param>& params = {});
    // Runs several statements with no parameters (schema scripts).
    void ExecuteScript(const std::string& sql);

    void Begin();
    void Commit();
    void Rollback();

    // Writes a compacted copy of the whole database to `path`, which must not exist yet or be an
    // empty file; a reader's connection can make one too.
    void VacuumInto(const std::string& path);

    // A statement that runs longer than this is stopped and raises kErrDatabase
    // (kDefaultQueryTimeLimitMs unless set).
    void SetQueryTimeLimit(std::chrono::milliseconds limit);
    // The limit connections opened from now on start with (tests shorten it).
    static void SetDefaultQueryTimeLimit(std::chrono::milliseconds limit);
    // Every connection opened from now on is handed to `observer` once it is set up, for a test to
    // see how the game opens its databases; an empty one stops it.
    static void SetOpenObserver(std::function<void(Database&)> observer);

    const std::string& Path() const { return m_path; }
    sqlite3* Handle() const { return m_db; }

  private:
    Database(sqlite3* handle, std::string path);
    sqlite3* m_db = nullptr;
    std::string m_path;
    std::shared_ptr<Watch> m_watch;
    bool m_queryOnly = false;  // a reader's connection (Mode::ReadOnly)
};

// A transaction that rolls back unless committed.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

  private:
    Database& m_db;
    bool m_done = false;
};

}  // namespace db
