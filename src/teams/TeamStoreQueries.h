// The team store's reads of the game database: the list of saved teams and one team's batting,
// pitching and looks rows. Team names are always bound, never pasted into the SQL.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/GameDatabase.h"

namespace teams {

// The saved teams, by name descending: the distinct teams that have batting rows. Raises
// db::kErrDatabase (db::MissingColumnText) without the table or the column it reads, which
// MissingListColumn names first.
std::vector<std::string> QueryTeamList(db::Database& database);
std::optional<db::MissingColumn> MissingListColumn(db::Database& database);

// One team's batting rows, the table's twenty columns in the team grids' order, most at-bats first.
db::Result QueryBattingRows(db::Database& database, const std::string& team);

// One team's pitching rows, the table's twenty columns in the team grids' order, most innings first.
db::Result QueryPitchingRows(db::Database& database, const std::string& team);

// One team's looks: TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor.
db::Result QueryTeamLooks(db::Database& database, const std::string& team);

// The first of the saved-team tables, or of the columns the reads above name, that the game
// database lacks: batting, pitching, then looks. The list and the rows queries raise
// db::kErrDatabase with it (db::MissingColumnText) rather than reading a table without it.
std::optional<db::MissingColumn> MissingStoreColumn(db::Database& database);

}  // namespace teams
