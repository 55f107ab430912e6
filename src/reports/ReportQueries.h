// The data and reports window's reads and deletes of the game database, and its reads of the
// statistics database. Every outside value (a typed search text, a selected team or matchup, a
// GameID) is bound, never pasted into the SQL; each delete command runs in one transaction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/db/GameDatabase.h"

namespace reports {

// A new connection to the program folder's game database: a reader's, which cannot write, or one
// for the deletes. Each command opens its own and lets it go when it ends.
db::Database OpenGameDatabase(const platform::ProgramFolder& folder, bool forWriting = false);

// The first of the tables the window reads, or of the columns its statements name, that the game
// database lacks; std::nullopt when it has them all.
std::optional<db::MissingColumn> MissingWindowColumn(db::Database& database);

// A result laid out as a bound grid shows it: row 0 the field names, then one row per record in
// the order the database returns them; every row starts with the grid's empty fixed column 0.
using GridRows = std::vector<std::vector<std::string>>;

// One of the window's statements with its bound values.
struct Query {
    std::string sql;
    std::vector<db::Param> params;
};

// Runs one statement and lays its result out for a grid. NULL shows as ""; a value SQLite holds as
// a floating point number shows as the game writes numbers (9 rather than 9.0, 0.33).
GridRows Fetch(db::Database& database, const Query& query);
// The first column of every row of a statement without parameters; NULL reads "".
std::vector<std::string> FirstColumn(db::Database& database, const char* sql);

// Search patterns of LIKE, built from the text as typed (neither trimmed nor escaped, so a typed
// "%" or "_" is a wildcard too): names that begin with the text, values that hold it anywhere.
std::string StartsWith(const std::string& text);
std::string Contains(const std::string& text);

// --- The reads, each a statement for Fetch: stored rows per game, for the lists and the report ----
enum class Search { ByPlayer, ByTeam, ByGame };
// Batting rows (Batter, k, BB, 1B, 2B, 3B, HR, SB, RBI, AB, Team, GameID): by player newest game
// first, by team oldest game first, by game as stored.
Query GameBattingQuery(Search search, const std::string& text);
// Pitching rows (Pitcher, k, BB, Hits, HR, Runs, IP, Team, GameID), in the same orders.
Query GamePitchingQuery(Search search, const std::string& text);
// One team's rows of one game, as they were stored.
Query BoxBattingQuery(const std::string& gameId, const std::string& team);
Query BoxPitchingQuery(const std::string& gameId, const std::string& team);

// --- Aggregates ----------------------------------------------------------------------------------
// Per team and batter: TAB, SI, DB, TR, HRun, BBs, SO, SBs, RBIs. Every batter, or those of the
// teams whose name begins with `text`.
Query BattingTotalsQuery();
Query BattingTotalsByTeamQuery(const std::string& text);
// The batters whose name begins with `text`, with BAvg and SLG computed by the statement.
Query BattingTotalsByPlayerQuery(const std::string& text);
// Per team and pitcher: Ks, BBs, H, HRs, R, TIP, with TIP as the outs pitched (each stored innings
// figure taken as its thirds). Every pitcher, or those of the matching teams.
Query PitchingTotalsQuery();
Query PitchingTotalsByTeamQuery(const std::string& text);
// The pitchers whose name begins with `text`, with Ks/9, BBs/9, H/9, HRs/9, K/BB, ERA and WHIP
// worked out from the outs.
Query PitchingTotalsByPlayerQuery(const std::string& text);

// --- Line scores, standings, matchups -------------------------------------------------------------
// Every game's two rows, newest game first, the visitor's row above the home team's.
Query LineScoresQuery();
// One game's rows, the visitor's first.
Query GameLineScoreQuery(const std::string& gameId);
// Team, W, L, WinPCT: most wins first.
Query StandingsQuery();
// Matchup, Games.
Query MatchupsQuery();

// --- Deletes: each all or nothing --------------------------------------------------------------
void DeleteLineScores(db::Database& database);
// Every per-game row, line score, standing and matchup.
void DeleteAllStatistics(db::Database& database);
// The batting, pitching and line score rows of one game; its standing and matchup stay.
void DeleteGameStatistics(db::Database& database, const std::string& gameId);
void DeleteStandingsAndMatchups(db::Database& database);
// The standings rows of the team of that name and the matchup rows of that text; the name of a
// team never matches a matchup and the other way round.
void DeleteSelection(db::Database& database, const std::string& selection);

// --- The statistics database ------------------------------------------------------------------
// Its seasons, newest first, and its team ids in ascending order.
std::vector<std::string> QueryYears(db::Database& statistics);
std::vector<std::string> QueryTeamIds(db::Database& statistics);

}  // namespace reports
