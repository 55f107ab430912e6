/*
 * Turns the statistics window's grids into the rows of one save. BuildGameRecord reads the two
 * team stats grids, home first, then the line score, visitors first, and takes the standings from
 * the scoreboard's runs. Every counting cell goes through Number, which checks it with CellRefusal
 * and raises the refusal instead of returning a value. ApplyZeroInningsRule and
 * MissingInningsPitched work on the same grids but are called on their own.
 */
#include "stats/GameRecords.h"

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "stats/EditedCells.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"

namespace stats {

namespace {

// Matched as exact text, so "0.0" or " 0" is left alone; ".33" is one out, a third of an inning.
constexpr std::string_view kZeroInnings = "0";
constexpr std::string_view kOneOut = ".33";

// Holds references, so a Side must not outlive the form and grid it was built from.
struct Side {
    const StatsForm& form;
    const forms::FlexGrid& grid;
};

// A number column: empty for a blank cell, else the cell's number, a whole-number column's rounded
// as the database always rounded it. A cell the edit box would refuse stops the save, naming the
// cell, before anything is stored.
db::Param Number(const StatsForm& form, const forms::FlexGrid& grid, int row, int col, bool whole = true) {
    const std::string& text = grid.TextMatrix(row, col);
    const std::string refusal = CellRefusal(form, grid, row, col, text);
    if (!refusal.empty()) basic::Raise(basic::kErrTypeMismatch, refusal + ".");
    if (text.empty()) return nullptr;
    // Innings pitched keep their thirds, so 5.33 is stored as 5.33 rather than rounded to 5.
    if (!whole) return basic::CDbl(text);
    // The text is read as a double first so that an edited fraction is rounded by CLng rather than
    // refused; for example, "2.6" is stored as 3.
    return static_cast<std::int64_t>(basic::CLng(basic::CDbl(text)));
}

void AddBatting(GameRecord& record, const Side& side, const std::string& team, const std::string& gameId) {
    // Rows 1 to Rows - 2 skip the heading row and the TOTALS row; with 12 rows, rows 1 to 10 are
    // stored.
    for (int r = 1; r <= side.grid.Rows - 2; ++r) {
        GameRecord::Row row;
        // The name is stored as text, even when it is blank.
        row.emplace_back(side.grid.TextMatrix(r, kBatterNameCol));
        for (int c = kBatterFirstCountCol; c <= kBatterLastCountCol; ++c) {
            row.push_back(Number(side.form, side.grid, r, c));
        }
        row.emplace_back(team);
        row.emplace_back(gameId);
        record.batting.push_back(std::move(row));
    }
}

void AddPitching(GameRecord& record, const Side& side, const std::string& team, const std::string& gameId) {
    for (int r = 1; r <= side.grid.Rows - 2; ++r) {
        const std::string& pitcher = side.grid.TextMatrix(r, kPitcherNameCol);
        // A row that only a batter fills gives no Pitching row.
        if (pitcher.empty()) continue;
        GameRecord::Row row;
        row.emplace_back(pitcher);
        // Every column before innings pitched is a whole count; the innings column is read next
        // with whole set to false.
        for (int c = kPitcherFirstCountCol; c < kInningsPitchedCol; ++c) {
            row.push_back(Number(side.form, side.grid, r, c));
        }
        row.push_back(Number(side.form, side.grid, r, kInningsPitchedCol, false));
        row.emplace_back(team);
        row.emplace_back(gameId);
        record.pitching.push_back(std::move(row));
    }
}

void AddLineScore(GameRecord& record, const StatsForm& form, int r, std::string_view host,
                  const std::string& gameId) {
    const forms::FlexGrid& line = form.grd_BoxScore;
    GameRecord::Row row;
    row.emplace_back(line.TextMatrix(r, 0));
    // Column 0 holds the team name, so the counts run from column 1 through the errors column.
    for (int c = 1; c <= kErrorsCol; ++c) {
        row.push_back(Number(form, line, r, c));
    }
    row.emplace_back(std::string(host));
    row.emplace_back(gameId);
    record.boxScores.push_back(std::move(row));
}

}  // namespace

void ApplyZeroInningsRule(StatsForm& form) {
    for (forms::FlexGrid* grid : {&form.grd_HomeStats, &form.grd_VisStats}) {
        // Row 0 is the heading; the last row is checked like any other.
        for (int r = 1; r < grid->Rows; ++r) {
            if (grid->TextMatrix(r, kPitcherNameCol).empty()) continue;
            if (grid->TextMatrix(r, kInningsPitchedCol) == kZeroInnings) {
                grid->SetTextMatrix(r, kInningsPitchedCol, std::string(kOneOut));
            }
        }
    }
}

bool MissingInningsPitched(const forms::FlexGrid& grid) {
    for (int r = 0; r < grid.Rows; ++r) {
        if (!grid.TextMatrix(r, kPitcherNameCol).empty() && grid.TextMatrix(r, kInningsPitchedCol).empty()) {
            return true;
        }
    }
    return false;
}

GameRecord BuildGameRecord(const StatsForm& form, const std::string& gameId, const FinalScore& score) {
    const forms::FlexGrid& line = form.grd_BoxScore;
    // Both team names come from column 0 of the line score, and every row of that side carries
    // them.
    const std::string visitor = line.TextMatrix(kVisitorRow, 0);
    const std::string home = line.TextMatrix(kHomeRow, 0);
    const Side homeSide{form, form.grd_HomeStats};
    const Side visitorSide{form, form.grd_VisStats};

    GameRecord record;
    AddBatting(record, homeSide, home, gameId);
    AddBatting(record, visitorSide, visitor, gameId);
    AddPitching(record, homeSide, home, gameId);
    AddPitching(record, visitorSide, visitor, gameId);
    AddLineScore(record, form, kVisitorRow, kVisitorHost, gameId);
    AddLineScore(record, form, kHomeRow, kHomeHost, gameId);

    // The winner comes from the scoreboard; equal scores make neither side win or lose.
    const double visitorRuns = basic::Val(score.visitorRuns);
    const double homeRuns = basic::Val(score.homeRuns);
    // A flag becomes 1 when set and an empty column otherwise.
    const auto one = [](bool set) -> db::Param {
        if (set) return std::int64_t{1};
        return nullptr;
    };
    // If the visitors win 5 to 3, their row gets a win of 1 and an empty loss, and the home row
    // gets the opposite; the fourth column is always empty.
    record.winLoss.push_back({visitor, one(homeRuns < visitorRuns), one(visitorRuns < homeRuns), nullptr});
    record.winLoss.push_back({home, one(visitorRuns < homeRuns), one(homeRuns < visitorRuns), nullptr});
    // The pairing joins visitor then home, so the same two teams give a different key when they
    // switch sides.
    record.matchups.push_back({visitor + std::string(kMatchupJoin) + home, std::int64_t{1}});
    return record;
}

}  // namespace stats
