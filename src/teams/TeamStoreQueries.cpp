#include "teams/TeamStoreQueries.h"

namespace teams {

namespace {

// Team names compare without regard to case, as the saved-team tables always did. The sorts are
// numeric whatever a cell holds: a count or rate stored as text (or an empty cell) must not jump
// ahead of the numbers, and an empty one goes last. Equal values keep the order the rows were
// saved in, so a repeated player keeps his first row.
constexpr const char* kTeamList =
    "SELECT DISTINCT Team FROM AllTeamsBatting ORDER BY Team COLLATE NOCASE DESC";

constexpr const char* kBattingRows =
    "SELECT * FROM AllTeamsBatting WHERE Team = ? COLLATE NOCASE "
    "ORDER BY (AB IS NULL OR trim(AB) = ''), CAST(AB AS REAL) DESC, rowid";

constexpr const char* kPitchingRows =
    "SELECT * FROM AllTeamsPitching WHERE Team = ? COLLATE NOCASE "
    "ORDER BY (IP IS NULL OR trim(IP) = ''), CAST(IP AS REAL) DESC, rowid";

constexpr const char* kTeamLooks =
    "SELECT TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor "
    "FROM TeamsColorsLogos WHERE TeamName = ? COLLATE NOCASE ORDER BY rowid";

}  // namespace

std::vector<std::string> QueryTeamList(db::Database& database) {
    const db::Result result = database.Query(kTeamList);
    std::vector<std::string> names;
    names.reserve(result.rows.size());
    for (std::size_t r = 0; r < result.rows.size(); ++r) names.push_back(result.Text(r, 0));
    return names;
}

db::Result QueryBattingRows(db::Database& database, const std::string& team) {
    return database.Query(kBattingRows, {team});
}

db::Result QueryPitchingRows(db::Database& database, const std::string& team) {
    return database.Query(kPitchingRows, {team});
}

db::Result QueryTeamLooks(db::Database& database, const std::string& team) {
    return database.Query(kTeamLooks, {team});
}

}  // namespace teams
