// The window's work on its grids, as its procedures repeat it: column widths from a layout,
// number formats over a column with the drawing suspended, cell colours by the current cell.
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

// Cell looks through the current cell, as the window sets them.
void SetCellForeColor(forms::FlexGrid& grid, int row, int col, forms::Color color);
// Rows top..bottom, columns left..right take the back colour (through a repeat fill of the
// selection); the current cell stays where the selection began.
void FillBackColor(forms::FlexGrid& grid, int top, int left, int bottom, int right, forms::Color color);
// Row `row` of every column in black bold.
void BlackBoldRow(forms::FlexGrid& grid, int row);

// A character typed into a cell (a Latin-1 code), appended to the text; Backspace (8) takes the last
// character away.
std::string TypedInto(const std::string& text, int ascii);

}  // namespace reports
