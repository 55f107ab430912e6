#include "stats/StatsStore.h"

#include <chrono>
#include <cstdio>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/DurableFile.h"
#include "platform/TextFile.h"
#include "platform/basic/Error.h"
#include "platform/db/GameDatabase.h"

namespace stats {

namespace {

// One line score per side of a game. A database that already holds a key twice (saved before the
// index existed) cannot take the index; its saves go on, kept apart by FreeGameID.
constexpr const char* kGameKeyIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS BoxScores_GameID_Host ON BoxScores (GameID, Host)";

constexpr const char* kGameIdTaken =
    "SELECT 1 FROM BoxScores WHERE GameID = ?1 UNION ALL SELECT 1 FROM Batting WHERE GameID = ?1 "
    "UNION ALL SELECT 1 FROM Pitching WHERE GameID = ?1 LIMIT 1";

// A day of seconds: far more games than anyone saves at once.
constexpr int kMostGameIdSteps = 24 * 60 * 60;

// Every column is named, in table order, so a reader that binds rows by position finds each value
// where it always was; the values are always bound.
void InsertAll(db::Database& database, std::string_view table, std::span<const std::string_view> columns,
               const std::vector<GameRecord::Row>& rows) {
    if (rows.empty()) return;
    db::Statement statement = database.Prepare(db::InsertRowSql(table, columns));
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
    try {
        database.Execute(kGameKeyIndex);
    } catch (const basic::Error&) {
        // Keys stored twice before the index existed, or a database that cannot be written, which
        // the inserts below report.
    }
    db::Transaction transaction(database);
    InsertAll(database, db::kBattingTable, db::kBattingTableColumns, record.batting);
    InsertAll(database, db::kPitchingTable, db::kPitchingTableColumns, record.pitching);
    InsertAll(database, db::kBoxScoresTable, db::kBoxScoresTableColumns, record.boxScores);
    InsertAll(database, db::kWinLossTable, db::kWinLossTableColumns, record.winLoss);
    InsertAll(database, db::kMatchupsTable, db::kMatchupsTableColumns, record.matchups);
    transaction.Commit();
}

std::string NextGameID(const std::string& id) {
    using namespace std::chrono;
    const bool digits = id.size() == 12 && id.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) basic::Raise(basic::kErrTypeMismatch, "not a GameID: " + id);
    const auto part = [&](std::size_t at) { return std::stoi(id.substr(at, 2)); };
    const year_month_day date{year{2000 + part(0)}, month{static_cast<unsigned>(part(2))},
                              day{static_cast<unsigned>(part(4))}};
    if (!date.ok() || part(6) > 23 || part(8) > 59 || part(10) > 59)
        basic::Raise(basic::kErrTypeMismatch, "not a GameID: " + id);
    const sys_seconds next =
        sys_days{date} + hours{part(6)} + minutes{part(8)} + seconds{part(10)} + seconds{1};
    const sys_days nextDay = floor<days>(next);
    const year_month_day nextDate{nextDay};
    const hh_mm_ss<seconds> time{next - nextDay};
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02u%02u%02d%02d%02d", static_cast<int>(nextDate.year()) % 100,
                  static_cast<unsigned>(nextDate.month()), static_cast<unsigned>(nextDate.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string FreeGameID(db::Database& database, const std::string& wanted,
                       const std::filesystem::path& gamedata) {
    db::Statement taken = database.Prepare(kGameIdTaken);
    std::string id = wanted;
    for (int step = 0; step < kMostGameIdSteps; ++step) {
        taken.Reset();
        taken.Bind(1, id);
        std::error_code ignored;
        if (!taken.Step() && !std::filesystem::exists(gamedata / (id + ".html"), ignored)) return id;
        id = NextGameID(id);
    }
    basic::Raise(db::kErrDatabase, "no free GameID within a day of " + wanted);
}

void WriteFileAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    WriteBytesAtomically(file, platform::TextFile::LineBytes(lines));
}

void WriteBytesAtomically(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, ec)) {
        basic::Raise(basic::kErrPathNotFound, "Path not found: " + folder.string());
    }
    platform::DurableFile::Replace(file, bytes);
}

}  // namespace stats
