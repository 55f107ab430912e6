// The second half of the check of a saved game, once each field has passed on its own: every field
// held to what the game could have written there between two plays, against the other fields and
// against both teams as the reload will hold them, by the checks the table of holds names
// (kFieldHolds in savegame/Tables.h).
#pragma once

#include "platform/db/Database.h"
#include "teams/RosterCheck.h"

namespace savegame {

class SavedGameRecord;

// One team's rows as the reload binds them: sorted as the team load sorts them, and each name's
// line as the team store holds it once loaded.
struct TeamRows {
    db::Result batting;
    db::Result pitching;
    teams::TeamLines lines;
};

// Both teams of a saved game read from the game database (fields 1 and 2). Raises basic::Error 5
// naming the field of a team the database does not hold with batters and pitchers.
struct SavedTeams {
    TeamRows visitor;
    TeamRows home;
};
SavedTeams ReadSavedTeams(db::Database& database, const SavedGameRecord& record);

// Runs each check the table of holds names, in the order of the checks; raises basic::Error naming
// the first field that does not hold (380), in the game's words.
void CheckSavedGame(const SavedGameRecord& record, const SavedTeams& teams);

}  // namespace savegame
