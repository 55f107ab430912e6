#include "platform/db/GameDatabase.h"

#include <algorithm>

namespace db {

namespace {

// SQLite folds the case of ASCII letters only in the names of tables and columns.
bool SameName(std::string_view a, std::string_view b) {
    // Only A to Z are folded: any other byte, including each byte of a UTF-8 letter, must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

Database OpenGameDatabase(const platform::ProgramFolder& folder, platform::Screen& screen,
                          Database::Mode mode, bool* waited) {
    // The callback keeps a reference to `screen`, so the screen must outlive the returned
    // connection and every statement prepared from it.
    return Database::Open(folder.Join(platform::kGameDatabase).string(), mode,
                          [&screen, waited](bool waiting) {
                              // `waited` is only ever set to true, never reset, so it stays true
                              // for the rest of the connection's life.
                              if (waiting && waited != nullptr) *waited = true;
                              screen.ShowHourglass(waiting);
                          });
}

std::string ColumnList(std::span<const std::string_view> columns) {
    std::string list;
    for (std::string_view column : columns) {
        if (!list.empty()) list += ", ";
        list += '"';
        // An embedded double quote is doubled: the name a"b becomes "a""b".
        for (const char c : column) list += c == '"' ? std::string("\"\"") : std::string(1, c);
        list += '"';
    }
    return list;
}

std::string InsertRowSql(std::string_view table, std::span<const std::string_view> columns) {
    std::string values;
    for (std::size_t c = 0; c < columns.size(); ++c) values += c == 0 ? "?" : ", ?";
    // Only the columns are quoted; the table name goes in as given. For example, Batting with
    // {"Batter", "k"} gives INSERT INTO Batting ("Batter", "k") VALUES (?, ?).
    return "INSERT INTO " + std::string(table) + " (" + ColumnList(columns) + ") VALUES (" + values + ")";
}

std::optional<MissingColumn> FirstMissingColumn(Database& database, std::span<const TableColumns> tables) {
    for (const TableColumns& wanted : tables) {
        // The table's name is bound: the pragma reads it as a value, never as SQL. A view answers
        // with its columns too, without being run.
        const Result present =
            database.Query("SELECT name FROM pragma_table_info(?)", {std::string(wanted.table)});
        // No rows at all means there is no such table or view; the empty column name marks that
        // case.
        if (present.rows.empty()) return MissingColumn{std::string(wanted.table), ""};
        for (std::string_view column : wanted.columns) {
            bool found = false;
            // The scan stops at the first match; a column is missing only when no row matches it.
            for (std::size_t r = 0; r < present.rows.size() && !found; ++r)
                found = SameName(present.Text(r, 0), column);
            if (!found) return MissingColumn{std::string(wanted.table), std::string(column)};
        }
    }
    return std::nullopt;
}

std::string MissingColumnText(const MissingColumn& missing) {
    const std::string damaged = "The game database is damaged: ";
    if (missing.column.empty()) return damaged + "there is no table " + missing.table + ".";
    return damaged + "the table " + missing.table + " has no column \"" + missing.column + "\".";
}

}  // namespace db
