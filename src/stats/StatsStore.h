// The statistics window's I/O: the finished game's rows stored in the game database, and the
// HTML box score file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace stats {

// One finished game's rows, every value as it goes into its column (a std::nullptr_t for an empty
// column), each row with every column of its table in the table's order.
struct GameRecord {
    using Row = std::vector<db::Param>;
    std::vector<Row> batting;    // Batter, k, BB, 1B, 2B, 3B, HR, SB, RBI, AB, Team, GameID
    std::vector<Row> pitching;   // Pitcher, k, BB, Hits, HR, Runs, IP, Team, GameID
    std::vector<Row> boxScores;  // Team, I1..I20, Runs, Hits, Errors, Host, GameID
    std::vector<Row> winLoss;    // Team, Win, Loss, WinPCT
    std::vector<Row> matchups;   // Matchup, Tally
};

// Stores every row of the game in one transaction: all of them or, when any fails, none (the
// error passes on with the database's description). The line scores' unique index on GameID and
// Host is created first when the database lacks it, so a game's key can never hold a second pair
// of line scores.
void StoreGameRecord(db::Database& database, const GameRecord& record);

// The GameID a save stores under: `wanted` (the clock at the save, yymmddhhmmss), or the first
// second after it that no stored game uses in Batting, Pitching or BoxScores and no box score file
// in `gamedata` is named by. Two games saved within one second (a clock set back, the autumn change
// of time, fast headless games) so never share one. Raises basic::Error when a whole day from
// `wanted` on is taken.
std::string FreeGameID(db::Database& database, const std::string& wanted,
                       const std::filesystem::path& gamedata);
// The GameID of the second after `id` on the calendar, years 2000 to 2099 ("991231235959" is followed
// by "000101000000"); raises basic::Error for a text that is no GameID.
std::string NextGameID(const std::string& id);

// Replaces `file` with `lines`, each ended by CR LF, through platform::DurableFile::Replace, so the
// file is either the old one or the whole new one, on the disk. The lines are UTF-8; on disk each
// character is one Windows-1252 byte. A missing folder raises basic::Error 76 naming the folder, a
// failed write 75 naming the file.
void WriteFileAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);
// The same for bytes written as they are.
void WriteBytesAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace stats
