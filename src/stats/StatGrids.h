// Finding and counting in the team stats grids: a player's row is the first whose name column
// holds his name exactly, and counts are numbers kept as text. The current cell of every grid of
// the statistics window stays below the heading row and right of column 0, where the player's keys
// and edit box may write.
#pragma once

#include <algorithm>
#include <string>

#include "platform/basic/Conversions.h"
#include "platform/forms/FlexGrid.h"

namespace stats {

// The first row, heading row included, whose column `col` equals `name`; -1 when there is none.
inline int FindRow(const forms::FlexGrid& grid, int col, const std::string& name) {
    const int rows = grid.Rows;
    for (int r = 0; r < rows; ++r) {
        if (grid.TextMatrix(r, col) == name) return r;
    }
    return -1;
}

// Moves the current cell off the heading row and column 0 once the grid has a row below its
// headings. A team grid is laid out with its heading row alone, so its current cell is there until
// a row is added, and adding rows leaves it where it was.
inline void KeepDataCellCurrent(forms::FlexGrid& grid) {
    if (grid.Rows <= grid.FixedRows || grid.CurrentIsDataCell()) return;
    grid.Row = std::max(grid.Row.get(), grid.FixedRows.get());
    grid.Col = std::max(grid.Col.get(), grid.FixedCols.get());
}

// A new empty row at the bottom of the grid.
inline int AppendRow(forms::FlexGrid& grid) {
    grid.Rows = grid.Rows + 1;
    KeepDataCellCurrent(grid);
    return grid.Rows - 1;
}

// One more in a count cell; whatever does not start with a number counts as none.
inline void AddOne(forms::FlexGrid& grid, int row, int col) {
    grid.SetTextMatrix(row, col, basic::CStr(basic::Val(grid.TextMatrix(row, col)) + 1));
}

// The player's row, made when he has none: in the first row whose name column is still empty
// (one that holds only the other kind of player), else in a new row at the bottom.
inline int PlayerRow(forms::FlexGrid& grid, int nameCol, const std::string& name) {
    int row = FindRow(grid, nameCol, name);
    if (row >= 0) return row;
    row = FindRow(grid, nameCol, "");
    if (row < 0) row = AppendRow(grid);
    grid.SetTextMatrix(row, nameCol, name);
    return row;
}

}  // namespace stats
