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
// error passes on with the database's description).
void StoreGameRecord(db::Database& database, const GameRecord& record);

// Replaces `file` with `lines`, each ended by CR LF, written to a temporary file beside it that
// then takes its name, so the file is either the old one or the whole new one. The lines are
// UTF-8; on disk each character is one Windows-1252 byte. A missing folder or a failed write
// raises basic::Error (76 or 75) naming the file.
void WriteFileAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);
// The same for bytes written as they are.
void WriteBytesAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace stats
