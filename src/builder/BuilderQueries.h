// The team builder's I/O: its reads of the statistics database (a season's team, the random draws),
// the saved-team tables it writes (a new team, a team's looks) and reads for "Team Options". Every
// outside value is bound, never pasted into the SQL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace platform {
class Random;
}

namespace builder {

// --- The statistics database, opened read only ------------------------------------------------

// One season's batters of a team: Player, Team, POS, G, AB, R, H, 2B, 3B, HR, RBI, BAT, BB, SO, SB,
// CS, OBP, vs_L, vs_R, FPCT, once per fielding row with assists for that team, most games first.
db::Result QuerySeasonBatters(db::Database& statistics, std::int64_t year, const std::string& teamId);

// One season's pitchers of a team: Player, Team, POS, vs_R, ERA, G, GS, CG, Throws, SV, BFP, IP, H,
// R, ER, HR, vs_L, BB, SO, FPCT, once per fielding row with put-outs for that team.
db::Result QuerySeasonPitchers(db::Database& statistics, std::int64_t year, const std::string& teamId);

// The random batters: for each draw of the random team's table (two catchers drawn one at a time,
// then two for each other position), rows taken uniformly from the seasons after 1929 with more
// than 5 hits, each joined with its split row and with any fielding row of the player at that
// position with put-outs. Columns ndx, Expr1 (the draw), Player, Team, POS, G, AB, R, H, 2B, 3B, HR,
// RBI, BAT, BB, SO, SB, CS, OBP and FPCT (both empty), vs_L, vs_R, PO, A, E, HBP, SF.
db::Result DrawRandomBatters(db::Database& statistics, platform::Random& random);

// Twelve random pitching seasons after 1929 with more than 9 hits allowed, each joined with its
// split row and any fielding row of the pitcher with put-outs. Columns ndx, Expr1, then those of
// QuerySeasonPitchers.
db::Result DrawRandomPitchers(db::Database& statistics, platform::Random& random);

// Adds the tables that let the random draws find a row without sorting the whole pool (for the
// statistics database's generator, inside its transaction; the draws work without them, only
// slower).
void AddDrawTables(db::Database& statistics);

// --- The saved-team tables of the game database -----------------------------------------------

// A team as "SAVE TEAM" stores it: each roster row is its twenty column texts in table order (an
// empty text is stored as an empty column).
struct NewTeam {
    using Row = std::vector<std::string>;
    std::string name;
    std::vector<Row> batting;
    std::vector<Row> pitching;
    std::string logoFile;
    std::int32_t backColor = 0;
    std::int32_t fontColor = 0;
};

enum class StoreOutcome { Stored, NameTaken };

// Adds the team's batting and pitching rows and its looks row in one transaction: all of them or,
// when any fails, none (the error passes on). A name that any of the three tables already holds,
// compared without regard to case, stores nothing.
StoreOutcome StoreNewTeam(db::Database& game, const NewTeam& team);

// The names of the teams with looks, in ascending order.
std::vector<std::string> QueryLooksNames(db::Database& game);
// A team's looks rows (TeamName, LogoFile, HBackColor, HFontColor, VBackColor, VFontColor), the row
// the team loader reads first.
db::Result QueryTeamLooks(db::Database& game, const std::string& team);
// A team's saved rows, their twenty columns in the team grids' order, in the order they were saved.
// A table without one of those columns fails the query: teams::MissingStoreColumn names it first.
db::Result QueryTeamBatting(db::Database& game, const std::string& team);
db::Result QueryTeamPitching(db::Database& game, const std::string& team);

// Rewrites the font colour, back colour and logo of the team's first looks row (the one the team
// loader reads), a colour given as std::nullopt left as stored; the number of rows changed, 0 when
// the team has none.
int UpdateTeamLooks(db::Database& game, const std::string& team, std::optional<std::int32_t> backColor,
                    std::optional<std::int32_t> fontColor, const std::string& logoFile);

}  // namespace builder
