// The window's work on its grids, as its procedures repeat it: column widths from a layout,
// number formats over a column with the drawing suspended, cell colours by the current cell, and
// the player's typing and clicks, which reach data cells only.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/forms/Types.h"
#include "reports/Tables.h"

namespace forms {
class FlexGrid;
}

namespace reports {

// Sets the widths of a layout in its order; a column the grid does not have is left out, as the
// lists set a column "only where the result has one".
void SetWidths(forms::FlexGrid& grid, std::span<const ColumnWidth> widths);

// The number of a cell as the window reads one: its leading numeric part, 0 for an empty or
// non-numeric text.
double CellNumber(const forms::FlexGrid& grid, int row, int col);
// A computed value written into a cell as the full-precision number's text.
std::string NumberText(double value);

// Rewrites every data cell of the column with its number in `pattern` (".000", ".00"); an empty
// cell stays empty. Then aligns the column. The grid draws nothing meanwhile.
void FormatColumn(forms::FlexGrid& grid, int col, const std::string& pattern, int alignment);

// Cell looks, set through the current cell as the window sets them. The current cell and the
// selection are put back afterwards: a pass that colours a heading or the fixed column leaves the
// player's current cell where he left it, never on the cell it coloured.
void SetCellForeColor(forms::FlexGrid& grid, int row, int col, forms::Color color);
// Rows top..bottom, columns left..right take the back colour (through a repeat fill of the
// selection).
void FillBackColor(forms::FlexGrid& grid, int top, int left, int bottom, int right, forms::Color color);
// Row `row` of every column in black bold.
void BlackBoldRow(forms::FlexGrid& grid, int row);

// --- The player's keys and clicks. A grid's heading rows and fixed columns are the window's own:
// no key or click of the player writes them, picks their text or acts on them.

// The click just delivered landed on a data cell (below the heading rows and right of the fixed
// columns), which the press made the current cell; false for a click on a heading or on the fixed
// column (the press moved nothing), so always in a grid with no data row.
bool ClickedDataCell(const forms::FlexGrid& grid);
// The column under the pointer at the click just delivered, a heading's or the fixed column's
// too; the current column when the pointer was past the last column.
int ClickedColumn(const forms::FlexGrid& grid);
// A character typed into the current cell (its Windows-1252 code), appended to its text; Backspace (8)
// takes the last character away. Nothing when the current cell is a heading, a fixed cell or a
// hidden one, as in a grid with no data row: none is a cell the player picked.
void TypeIntoCurrentCell(forms::FlexGrid& grid, int ascii);

}  // namespace reports
