// The saved games' reads of the game database: one team's batting and pitching rows, by the name
// the rows carry, bound as a parameter so that any name reads as it stands.
#pragma once

#include <string>

#include "platform/db/Database.h"

namespace savegame {

// Every column of the team's rows, in the table's order and the order the rows were saved in.
db::Result QueryTeamBatting(db::Database& database, const std::string& team);
db::Result QueryTeamPitching(db::Database& database, const std::string& team);
// Whether the game database holds batting and pitching rows of the team.
bool TeamIsStored(db::Database& database, const std::string& team);

}  // namespace savegame
