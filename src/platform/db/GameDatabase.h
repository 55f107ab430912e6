// The game database of the program folder, opened as every part of the game opens it, and the
// check of the tables a reader takes by their columns.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"
#include "platform/Screen.h"
#include "platform/db/Database.h"

namespace db {

// Opens the program folder's game database. While another program holds it locked, a statement
// waits up to kBusyTimeoutMs with the hourglass shown over the game, which takes no input meanwhile;
// `waited`, when given, is set once a statement has begun such a wait (so a failure after it is the
// lock's).
Database OpenGameDatabase(const platform::ProgramFolder& folder, platform::Screen& screen,
                          Database::Mode mode = Database::Mode::ReadWrite, bool* waited = nullptr);

// A table a reader takes by its columns, and every column its statements name.
struct TableColumns {
    std::string_view table;
    std::span<const std::string_view> columns;
};

// The columns as a statement names them: each in double quotes, as a keyword ("DO") or a name such
// as "VS-L" must be, joined by ", ".
std::string ColumnList(std::span<const std::string_view> columns);

// The first table of a list, or the first column of one, that a database lacks. Without the
// check a reader meets only SQLite's "no such column: k", which names no table, or (reading by
// position) a row one column short.
struct MissingColumn {
    std::string table;
    std::string column;  // "" when the table itself is not there
};

// The first of `tables` (in its order, each column in its order) the database lacks, names compared
// without regard to case as SQLite compares them; std::nullopt when it has them all.
std::optional<MissingColumn> FirstMissingColumn(Database& database, std::span<const TableColumns> tables);

// How a message says it: `The game database is damaged: the table Batting has no column "k".`, or
// `... there is no table Batting.`
std::string MissingColumnText(const MissingColumn& missing);

}  // namespace db
