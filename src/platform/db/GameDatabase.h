// The game database of the program folder, opened as every part of the game opens it, and the
// check of the tables a reader takes by their columns.
#pragma once

#include <array>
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
// An INSERT of one row into `table` under `columns`, every value bound.
std::string InsertRowSql(std::string_view table, std::span<const std::string_view> columns);

// The stored games' tables and their columns in table order: "SAVE to DB" writes a finished game's
// rows under these names, and the data and reports window reads them by them.
inline constexpr std::string_view kBattingTable = "Batting";
inline constexpr std::array<std::string_view, 12> kBattingTableColumns = {
    "Batter", "k", "BB", "1B", "2B", "3B", "HR", "SB", "RBI", "AB", "Team", "GameID"};
inline constexpr std::string_view kPitchingTable = "Pitching";
inline constexpr std::array<std::string_view, 9> kPitchingTableColumns = {
    "Pitcher", "k", "BB", "Hits", "HR", "Runs", "IP", "Team", "GameID"};
inline constexpr std::string_view kBoxScoresTable = "BoxScores";
inline constexpr std::array<std::string_view, 26> kBoxScoresTableColumns = {
    "Team", "I1",  "I2",  "I3",  "I4",  "I5",  "I6",  "I7",  "I8",   "I9",   "I10",    "I11",  "I12",
    "I13",  "I14", "I15", "I16", "I17", "I18", "I19", "I20", "Runs", "Hits", "Errors", "Host", "GameID"};
inline constexpr std::string_view kWinLossTable = "WinLoss";
inline constexpr std::array<std::string_view, 4> kWinLossTableColumns = {"Team", "Win", "Loss", "WinPCT"};
inline constexpr std::string_view kMatchupsTable = "Matchups";
inline constexpr std::array<std::string_view, 2> kMatchupsTableColumns = {"Matchup", "Tally"};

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
