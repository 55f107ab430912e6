// Scoreboard and inning writes a test makes to set a game up, which no play made: the scoreboard's
// change handlers count them as they count any change, and what they wrote into the line score and
// the half-inning counts is put back as it was before the writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Program.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"

namespace stats_test {

inline void WriteUncounted(Program& program, const std::function<void()>& writes) {
    forms::FlexGrid& line = program.forms.Get<stats::StatsForm>().grd_BoxScore;
    std::vector<std::string> cells;
    std::vector<int> widths;
    for (int c = 0; c < line.Cols; ++c) {
        widths.push_back(line.ColWidth(c));
        for (int r = 0; r < line.Rows; ++r) cells.push_back(line.TextMatrix(r, c));
    }
    Vars& v = program.vars;
    const basic::Integer runs = v.HalfInningRuns, hits = v.HalfInningHits, errors = v.HalfInningErrors;
    writes();
    std::size_t i = 0;
    for (int c = 0; c < line.Cols; ++c) {
        line.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
        for (int r = 0; r < line.Rows; ++r) line.SetTextMatrix(r, c, cells[i++]);
    }
    v.HalfInningRuns = runs;
    v.HalfInningHits = hits;
    v.HalfInningErrors = errors;
}

}  // namespace stats_test
