// The rows a finished game gives the game database, read from the statistics window's grids.
#pragma once

#include <string>

#include "stats/StatsStore.h"

namespace forms {
class FlexGrid;
}

namespace stats {

class StatsForm;

// The scoreboard's runs, which decide the winner (not the line score's "R" column).
struct FinalScore {
    std::string visitorRuns;
    std::string homeRuns;
};

// Every row of one save, all carrying `gameId`: a Batting row for each team stats grid row between
// the heading and the "TOTALS" row, a Pitching row for each of those with a pitcher's name (home
// rows first in both), two line score rows, two standings rows and the pairing. A blank counting
// cell stays an empty column; a filled one must be what the edit box takes (`CellRefusal`), else
// error 13 names the cell, so no value is ever dropped or stored as something else.
GameRecord BuildGameRecord(const StatsForm& form, const std::string& gameId, const FinalScore& score);

// The zero-innings rule: a pitcher whose innings cell reads exactly "0" is credited with one out.
void ApplyZeroInningsRule(StatsForm& form);

// True when the grid has a row with a pitcher's name and no innings pitched (heading and totals
// rows included: their innings cells are never blank).
bool MissingInningsPitched(const forms::FlexGrid& grid);

}  // namespace stats
