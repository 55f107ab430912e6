#include "teams/TeamStoreQueries.h"

#include <array>
#include <string_view>

#include "platform/basic/Error.h"
#include "teams/Tables.h"

namespace teams {

namespace {

// A row is read by naming its twenty columns, in the order of the team grids and of a saved game's
// data cards, so each value lands in its place whatever order the table keeps them in.
constexpr std::array<std::string_view, 6> kLooksNames = {"TeamName",   "LogoFile",   "HBackColor",
                                                         "HFontColor", "VBackColor", "VFontColor"};
constexpr std::array<std::string_view, 1> kListNames = {"Team"};
constexpr db::TableColumns kListTable = {"AllTeamsBatting", kListNames};

constexpr std::array<db::TableColumns, 3> kStoreTables = {{
    {"AllTeamsBatting", kBattingStoredNames},
    {"AllTeamsPitching", kPitchingStoredNames},
    {"TeamsColorsLogos", kLooksNames},
}};

// Team names compare without regard to case, as the saved-team tables always did. The sorts are
// numeric whatever a cell holds: a count or rate stored as text (or an empty cell) must not jump
// ahead of the numbers, and an empty one goes last. Equal values keep the order the rows were
// saved in, so a repeated player keeps his first row.
constexpr const char* kTeamList =
    "SELECT DISTINCT Team FROM AllTeamsBatting ORDER BY Team COLLATE NOCASE DESC";

const std::string& BattingRowsSql() {
    static const std::string sql = "SELECT " + db::ColumnList(kBattingStoredNames) +
                                   " FROM AllTeamsBatting WHERE Team = ? COLLATE NOCASE "
                                   "ORDER BY (AB IS NULL OR trim(AB) = ''), CAST(AB AS REAL) DESC, rowid";
    return sql;
}

const std::string& PitchingRowsSql() {
    static const std::string sql = "SELECT " + db::ColumnList(kPitchingStoredNames) +
                                   " FROM AllTeamsPitching WHERE Team = ? COLLATE NOCASE "
                                   "ORDER BY (IP IS NULL OR trim(IP) = ''), CAST(IP AS REAL) DESC, rowid";
    return sql;
}

const std::string& TeamLooksSql() {
    static const std::string sql = "SELECT " + db::ColumnList(kLooksNames) +
                                   " FROM TeamsColorsLogos WHERE TeamName = ? COLLATE NOCASE ORDER BY rowid";
    return sql;
}

void RaiseIfMissing(db::Database& database, const db::TableColumns& table) {
    if (const auto missing = db::FirstMissingColumn(database, {&table, 1}))
        basic::Raise(db::kErrDatabase, db::MissingColumnText(*missing));
}

}  // namespace

std::vector<std::string> QueryTeamList(db::Database& database) {
    RaiseIfMissing(database, kListTable);
    const db::Result result = database.Query(kTeamList);
    std::vector<std::string> names;
    names.reserve(result.rows.size());
    for (std::size_t r = 0; r < result.rows.size(); ++r) names.push_back(result.Text(r, 0));
    return names;
}

db::Result QueryBattingRows(db::Database& database, const std::string& team) {
    RaiseIfMissing(database, kStoreTables[0]);
    return database.Query(BattingRowsSql(), {team});
}

db::Result QueryPitchingRows(db::Database& database, const std::string& team) {
    RaiseIfMissing(database, kStoreTables[1]);
    return database.Query(PitchingRowsSql(), {team});
}

db::Result QueryTeamLooks(db::Database& database, const std::string& team) {
    return database.Query(TeamLooksSql(), {team});
}

std::optional<db::MissingColumn> MissingListColumn(db::Database& database) {
    return db::FirstMissingColumn(database, {&kListTable, 1});
}

std::optional<db::MissingColumn> MissingStoreColumn(db::Database& database) {
    return db::FirstMissingColumn(database, kStoreTables);
}

}  // namespace teams
