#include "stats/StatsStore.h"

#include <fstream>
#include <system_error>

#include "platform/TextFile.h"
#include "platform/basic/Error.h"

namespace stats {

namespace {

constexpr int kErrPathFileAccess = 75;  // "Path/File access error"

// Every column is named, in table order, so a reader that binds rows by position finds each value
// where it always was; the values are always bound. Columns whose names begin with a digit are
// quoted.
constexpr const char* kInsertBatting =
    "INSERT INTO Batting (Batter, k, BB, \"1B\", \"2B\", \"3B\", HR, SB, RBI, AB, Team, GameID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr const char* kInsertPitching =
    "INSERT INTO Pitching (Pitcher, k, BB, Hits, HR, Runs, IP, Team, GameID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr const char* kInsertBoxScore =
    "INSERT INTO BoxScores (Team, I1, I2, I3, I4, I5, I6, I7, I8, I9, I10, I11, I12, I13, I14, I15, "
    "I16, I17, I18, I19, I20, Runs, Hits, Errors, Host, GameID) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr const char* kInsertWinLoss = "INSERT INTO WinLoss (Team, Win, Loss, WinPCT) VALUES (?, ?, ?, ?)";

constexpr const char* kInsertMatchup = "INSERT INTO Matchups (Matchup, Tally) VALUES (?, ?)";

void InsertAll(db::Database& database, const char* sql, const std::vector<GameRecord::Row>& rows) {
    if (rows.empty()) return;
    db::Statement statement = database.Prepare(sql);
    for (const GameRecord::Row& row : rows) {
        statement.BindAll(row);
        statement.Step();
        statement.Reset();
    }
}

}  // namespace

void StoreGameRecord(db::Database& database, const GameRecord& record) {
    // The order the rows always had: batting, pitching (home rows before visitor rows in each),
    // then the line scores, the standings and the pairing.
    db::Transaction transaction(database);
    InsertAll(database, kInsertBatting, record.batting);
    InsertAll(database, kInsertPitching, record.pitching);
    InsertAll(database, kInsertBoxScore, record.boxScores);
    InsertAll(database, kInsertWinLoss, record.winLoss);
    InsertAll(database, kInsertMatchup, record.matchups);
    transaction.Commit();
}

void WriteFileAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += platform::TextFile::ToWindows1252(line) + "\r\n";
    WriteBytesAtomically(file, bytes);
}

void WriteBytesAtomically(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, ec)) {
        basic::Raise(basic::kErrPathNotFound, "Path not found: " + folder.string());
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            basic::Raise(kErrPathFileAccess, "Path/File access error: " + file.string());
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        basic::Raise(kErrPathFileAccess, "Path/File access error: " + file.string());
    }
}

}  // namespace stats
