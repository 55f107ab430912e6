#include "reports/ReportQueries.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/basic/Conversions.h"

namespace reports {

namespace {

// Names compare without regard to case wherever the window compares or groups them, as the game's
// tables always did; SQLite's LIKE folds the case of ASCII letters only, so "É" typed finds "É"
// but not "é". The columns are named rather than "*": the grids and the report address them by
// position, in the order the statistics window stores them. Every column a statement of the window
// names is in one of these lists, which the window's opening checks the game database against.
constexpr std::array<db::TableColumns, 5> kWindowTables = {{
    {db::kBattingTable, db::kBattingTableColumns},
    {db::kPitchingTable, db::kPitchingTableColumns},
    {db::kBoxScoresTable, db::kBoxScoresTableColumns},
    {db::kWinLossTable, db::kWinLossTableColumns},
    {db::kMatchupsTable, db::kMatchupsTableColumns},
}};

const std::string& BattingColumns() {
    static const std::string list = db::ColumnList(db::kBattingTableColumns);
    return list;
}
const std::string& PitchingColumns() {
    static const std::string list = db::ColumnList(db::kPitchingTableColumns);
    return list;
}
const std::string& LineColumns() {
    static const std::string list = db::ColumnList(db::kBoxScoresTableColumns);
    return list;
}

// By player the newest game comes first, by team the oldest; GameID orders games by the time they
// were saved.
std::string GameRows(const char* table, const std::string& columns, const char* nameColumn, Search search) {
    const std::string select = "SELECT " + columns + " FROM " + table;
    switch (search) {
        case Search::ByPlayer:
            return select + " WHERE " + nameColumn + " LIKE ? ORDER BY GameID DESC";
        case Search::ByTeam:
            return select + " WHERE Team LIKE ? ORDER BY GameID";
        case Search::ByGame:
            break;
    }
    return select + " WHERE GameID LIKE ?";
}

std::string PatternOf(Search search, const std::string& text) {
    return search == Search::ByGame ? Contains(text) : StartsWith(text);
}

// The sums of the batting aggregate; the rates of the player list repeat them, as SQLite does not
// let a column of a select list use another's name.
constexpr const char* kBattingSums =
    "SELECT Batter, Team, SUM(AB) AS TAB, SUM(\"1B\") AS SI, SUM(\"2B\") AS DB, SUM(\"3B\") AS TR, "
    "SUM(HR) AS HRun, SUM(BB) AS BBs, SUM(k) AS SO, SUM(SB) AS SBs, SUM(RBI) AS RBIs";
constexpr const char* kBattingGroups = " GROUP BY Team COLLATE NOCASE, Batter COLLATE NOCASE";
// A rate of a group with no at-bats reads 0, as in the other lists; a group whose at-bats were all
// blank has no rate at all. "* 1.0": SQLite would divide whole numbers as whole numbers.
constexpr const char* kBattingRates =
    ", CASE WHEN SUM(AB) = 0 THEN 0 ELSE (IFNULL(SUM(\"1B\"), 0) + IFNULL(SUM(\"2B\"), 0) + "
    "IFNULL(SUM(\"3B\"), 0) + IFNULL(SUM(HR), 0)) * 1.0 / SUM(AB) END AS BAvg"
    ", CASE WHEN SUM(AB) = 0 THEN 0 ELSE (IFNULL(SUM(\"1B\"), 0) + 2 * IFNULL(SUM(\"2B\"), 0) + "
    "3 * IFNULL(SUM(\"3B\"), 0) + 4 * IFNULL(SUM(HR), 0)) * 1.0 / SUM(AB) END AS SLG";

// TIP comes as the outs pitched: every stored figure turned into its thirds (5.33 is 16, a stored
// .33 one out) before it is added, in the same pass as the other sums, so that three games of .33
// make one inning, not .99. The window writes the outs as innings; the rates divide by them.
constexpr const char* kPitchingSums =
    "SELECT Pitcher, Team, SUM(k) AS Ks, SUM(BB) AS BBs, SUM(Hits) AS H, SUM(HR) AS HRs, "
    "SUM(Runs) AS R, SUM(ROUND(IP * 3)) AS TIP";
constexpr const char* kPitchingGroups = " GROUP BY Team COLLATE NOCASE, Pitcher COLLATE NOCASE";
// The per-nine rates and K/BB are empty when a sum in them is, and read 0 when they would divide
// by nothing; ERA and WHIP count a blank as 0. Nine innings are 27 outs. SQLite works out the
// repeated sum of outs once per group.
constexpr const char* kPitchingRates =
    ", CASE WHEN SUM(ROUND(IP * 3)) = 0 AND SUM(k) IS NOT NULL THEN 0 "
    "ELSE SUM(k) * 27.0 / SUM(ROUND(IP * 3)) END AS \"Ks/9\""
    ", CASE WHEN SUM(ROUND(IP * 3)) = 0 AND SUM(BB) IS NOT NULL THEN 0 "
    "ELSE SUM(BB) * 27.0 / SUM(ROUND(IP * 3)) END AS \"BBs/9\""
    ", CASE WHEN SUM(ROUND(IP * 3)) = 0 AND SUM(Hits) IS NOT NULL THEN 0 "
    "ELSE SUM(Hits) * 27.0 / SUM(ROUND(IP * 3)) END AS \"H/9\""
    ", CASE WHEN SUM(ROUND(IP * 3)) = 0 AND SUM(HR) IS NOT NULL THEN 0 "
    "ELSE SUM(HR) * 27.0 / SUM(ROUND(IP * 3)) END AS \"HRs/9\""
    ", CASE WHEN SUM(BB) = 0 AND SUM(k) IS NOT NULL THEN 0 ELSE SUM(k) * 1.0 / SUM(BB) END AS \"K/BB\""
    ", CASE WHEN IFNULL(SUM(ROUND(IP * 3)), 0) = 0 THEN 0 "
    "ELSE IFNULL(SUM(Runs), 0) * 27.0 / SUM(ROUND(IP * 3)) END AS ERA"
    ", CASE WHEN IFNULL(SUM(ROUND(IP * 3)), 0) = 0 THEN 0 "
    "ELSE (IFNULL(SUM(BB), 0) + IFNULL(SUM(Hits), 0)) * 3.0 / SUM(ROUND(IP * 3)) END AS WHIP";

// Teams with the most wins first; a team without a win (an empty sum) last.
constexpr const char* kStandings =
    "SELECT DISTINCT Team, SUM(Win) AS W, SUM(Loss) AS L, SUM(WinPCT) AS WinPCT FROM WinLoss "
    "GROUP BY Team COLLATE NOCASE ORDER BY SUM(Win) DESC";
constexpr const char* kMatchups =
    "SELECT DISTINCT Matchup, SUM(Tally) AS Games FROM Matchups GROUP BY Matchup COLLATE NOCASE";

// Runs the statements in one transaction: all of them or, when one fails, none (the error passes on
// with the database's description).
void DeleteAll(db::Database& database,
               const std::vector<std::pair<const char*, std::vector<db::Param>>>& steps) {
    db::Transaction transaction(database);
    for (const auto& [sql, params] : steps) database.Execute(sql, params);
    transaction.Commit();
}

}  // namespace

std::vector<std::string> FirstColumn(db::Database& database, const char* sql) {
    db::Statement statement = database.Prepare(sql);
    std::vector<std::string> values;
    while (statement.Step()) values.push_back(statement.Column(0).value_or(""));
    return values;
}

std::optional<db::MissingColumn> MissingWindowColumn(db::Database& database) {
    return db::FirstMissingColumn(database, kWindowTables);
}

db::Database OpenGameDatabase(const platform::ProgramFolder& folder, bool forWriting) {
    return db::Database::Open(folder.Join(platform::kGameDatabase).string(),
                              forWriting ? db::Database::Mode::ReadWrite : db::Database::Mode::ReadOnly);
}

GridRows Fetch(db::Database& database, const Query& query) {
    db::Statement statement = database.Prepare(query.sql);
    statement.BindAll(query.params);
    const int fields = statement.ColumnCount();
    const std::size_t width = static_cast<std::size_t>(fields) + 1;
    GridRows rows(1, std::vector<std::string>(width));
    for (int f = 0; f < fields; ++f) rows[0][static_cast<std::size_t>(f) + 1] = statement.ColumnName(f);
    // A whole number is written here rather than by SQLite: the lists are mostly counts, and SQLite
    // would make a text of each for nothing.
    char digits[24];
    while (statement.Step()) {
        std::vector<std::string>& row = rows.emplace_back(width);
        for (int f = 0; f < fields; ++f) {
            std::string& cell = row[static_cast<std::size_t>(f) + 1];
            switch (statement.ColumnType(f)) {
                case db::Statement::Type::Null:
                    break;
                case db::Statement::Type::Integer: {
                    const auto end =
                        std::to_chars(digits, digits + sizeof digits, statement.ColumnInteger(f)).ptr;
                    cell.assign(digits, end);
                    break;
                }
                case db::Statement::Type::Real:
                    cell = basic::CStr(statement.ColumnReal(f));
                    break;
                default:
                    cell = statement.ColumnText(f);
                    break;
            }
        }
    }
    return rows;
}

std::string StartsWith(const std::string& text) { return text + "%"; }

std::string Contains(const std::string& text) { return "%" + text + "%"; }

Query GameBattingQuery(Search search, const std::string& text) {
    return {GameRows("Batting", BattingColumns(), "Batter", search), {PatternOf(search, text)}};
}

Query GamePitchingQuery(Search search, const std::string& text) {
    return {GameRows("Pitching", PitchingColumns(), "Pitcher", search), {PatternOf(search, text)}};
}

// Exact matches, not containment: "Sox" must not take in "Red Sox".
Query BoxBattingQuery(const std::string& gameId, const std::string& team) {
    return {"SELECT " + BattingColumns() +
                " FROM Batting WHERE GameID = ? AND Team = ? COLLATE NOCASE ORDER BY rowid",
            {gameId, team}};
}

Query BoxPitchingQuery(const std::string& gameId, const std::string& team) {
    return {"SELECT " + PitchingColumns() +
                " FROM Pitching WHERE GameID = ? AND Team = ? COLLATE NOCASE ORDER BY rowid",
            {gameId, team}};
}

Query BattingTotalsQuery() { return {std::string(kBattingSums) + " FROM Batting" + kBattingGroups, {}}; }

Query BattingTotalsByTeamQuery(const std::string& text) {
    return {std::string(kBattingSums) + " FROM Batting WHERE Team LIKE ?" + kBattingGroups,
            {StartsWith(text)}};
}

Query BattingTotalsByPlayerQuery(const std::string& text) {
    return {std::string(kBattingSums) + kBattingRates + " FROM Batting WHERE Batter LIKE ?" + kBattingGroups,
            {StartsWith(text)}};
}

Query PitchingTotalsQuery() { return {std::string(kPitchingSums) + " FROM Pitching" + kPitchingGroups, {}}; }

Query PitchingTotalsByTeamQuery(const std::string& text) {
    return {std::string(kPitchingSums) + " FROM Pitching WHERE Team LIKE ?" + kPitchingGroups,
            {StartsWith(text)}};
}

Query PitchingTotalsByPlayerQuery(const std::string& text) {
    return {
        std::string(kPitchingSums) + kPitchingRates + " FROM Pitching WHERE Pitcher LIKE ?" + kPitchingGroups,
        {StartsWith(text)}};
}

Query LineScoresQuery() {
    return {"SELECT " + LineColumns() + " FROM BoxScores ORDER BY GameID DESC, Host", {}};
}

Query GameLineScoreQuery(const std::string& gameId) {
    return {"SELECT " + LineColumns() + " FROM BoxScores WHERE GameID = ? ORDER BY Host", {gameId}};
}

Query StandingsQuery() { return {kStandings, {}}; }

Query MatchupsQuery() { return {kMatchups, {}}; }

void DeleteLineScores(db::Database& database) { DeleteAll(database, {{"DELETE FROM BoxScores", {}}}); }

void DeleteAllStatistics(db::Database& database) {
    DeleteAll(database, {{"DELETE FROM Batting", {}},
                         {"DELETE FROM Pitching", {}},
                         {"DELETE FROM BoxScores", {}},
                         {"DELETE FROM WinLoss", {}},
                         {"DELETE FROM Matchups", {}}});
}

void DeleteGameStatistics(db::Database& database, const std::string& gameId) {
    DeleteAll(database, {{"DELETE FROM Batting WHERE GameID = ?", {gameId}},
                         {"DELETE FROM Pitching WHERE GameID = ?", {gameId}},
                         {"DELETE FROM BoxScores WHERE GameID = ?", {gameId}}});
}

void DeleteStandingsAndMatchups(db::Database& database) {
    DeleteAll(database, {{"DELETE FROM WinLoss", {}}, {"DELETE FROM Matchups", {}}});
}

// "=" for the matchup too, not LIKE: a "%" or "_" in the selection must not take other matchups
// with it.
void DeleteSelection(db::Database& database, const std::string& selection) {
    DeleteAll(database, {{"DELETE FROM WinLoss WHERE Team = ? COLLATE NOCASE", {selection}},
                         {"DELETE FROM Matchups WHERE Matchup = ? COLLATE NOCASE", {selection}}});
}

std::vector<std::string> QueryYears(db::Database& statistics) {
    return FirstColumn(statistics, "SELECT DISTINCT yearID FROM Batting ORDER BY yearID DESC");
}

std::vector<std::string> QueryTeamIds(db::Database& statistics) {
    return FirstColumn(statistics, "SELECT DISTINCT teamID FROM Batting ORDER BY teamID");
}

}  // namespace reports
