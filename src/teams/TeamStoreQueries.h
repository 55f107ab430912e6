// The team store's reads of the game database: the list of saved teams and one team's batting,
// pitching and looks rows. Team names are always bound, never pasted into the SQL.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace teams {

// The saved teams, by name descending: the distinct teams that have batting rows.
std::vector<std::string> QueryTeamList(db::Database& database);

// One team's batting rows, every column of the table in its order, most at-bats first.
db::Result QueryBattingRows(db::Database& database, const std::string& team);

// One team's pitching rows, every column of the table in its order, most innings first.
db::Result QueryPitchingRows(db::Database& database, const std::string& team);

// One team's looks: TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor.
db::Result QueryTeamLooks(db::Database& database, const std::string& team);

}  // namespace teams
