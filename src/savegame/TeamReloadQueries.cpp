#include "savegame/TeamReloadQueries.h"

namespace savegame {

namespace {

// Team names compare without regard to letter case, as the saved-team tables always did. The
// rows come as they were saved: the reload sorts nothing.
constexpr const char* kBatting = "SELECT * FROM AllTeamsBatting WHERE Team = ? COLLATE NOCASE ORDER BY rowid";
constexpr const char* kPitching =
    "SELECT * FROM AllTeamsPitching WHERE Team = ? COLLATE NOCASE ORDER BY rowid";
// A team the game can be played with has batters and pitchers.
constexpr const char* kStored =
    "SELECT EXISTS (SELECT 1 FROM AllTeamsBatting WHERE Team = ? COLLATE NOCASE) "
    "AND EXISTS (SELECT 1 FROM AllTeamsPitching WHERE Team = ? COLLATE NOCASE)";

}  // namespace

db::Result QueryTeamBatting(db::Database& database, const std::string& team) {
    return database.Query(kBatting, {team});
}

db::Result QueryTeamPitching(db::Database& database, const std::string& team) {
    return database.Query(kPitching, {team});
}

bool TeamIsStored(db::Database& database, const std::string& team) {
    const db::Result result = database.Query(kStored, {team, team});
    return !result.rows.empty() && result.Text(0, 0) == "1";
}

}  // namespace savegame
