/*
 * Fills GridSnapshot copies from a FlexGrid and maps the copy's shown rows to and from grid rows.
 * TakeSnapshot builds a whole copy. TakeSelection refreshes only the current cell, selection and
 * scroll fields. TakeCells reads a rectangle of cells again into a copy that already has the
 * grid's shape. ShownRowsOf turns a range of grid rows into ranges of shown rows, so only rows
 * actually in the copy are read or signalled. Colours are resolved against the application palette
 * when copied.
 */
#include "desktop/FlexGridSnapshot.h"

#include <QApplication>
#include <algorithm>

#include "desktop/QtStrings.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/FlexGrid.h"

namespace desktop {

bool GridSnapshot::IsHighlighted(int shownRow, int c) const {
    if (!highlight || IsFixed(shownRow, c)) return false;
    const int r = GridRow(shownRow);
    // The corners may come in either order: row 5 with rowSel 2 covers rows 2 to 5.
    const bool inside = r >= std::min(row, rowSel) && r <= std::max(row, rowSel) &&
                        c >= std::min(col, colSel) && c <= std::max(col, colSel);
    if (!inside) return false;
    // In a free selection the current cell keeps its own colours, marked only by the focus.
    return wholeLines || r != row || c != col;
}

int GridSnapshot::ShownRow(int gridRow) const {
    if (gridRow < 0) return -1;
    if (gridRow < fixedRows) return gridRow < rows ? gridRow : -1;
    const int shown = fixedRows + gridRow - firstRow;
    // With fixedRows 1, firstRow 40 and rows 31, grid row 40 is shown row 1, while grid rows 20
    // and 70 are not shown (-1).
    return gridRow >= firstRow && shown < rows ? shown : -1;
}

std::vector<ShownRows> ShownRowsOf(const GridSnapshot& s, int top, int bottom) {
    std::vector<ShownRows> ranges;
    // The fixed part copies grid rows 0.. one for one.
    const int fixedLast = std::min({bottom, s.fixedRows - 1, s.rows - 1});
    if (std::max(top, 0) <= fixedLast) ranges.push_back({std::max(top, 0), fixedLast});
    const int windowRows = s.rows - s.fixedRows;
    const int first = std::max(top, s.firstRow);
    // With fixedRows 1, firstRow 40 and rows 31, top 35 and bottom 50 give no fixed range (35 > 0)
    // and window rows 40 to 50, which are shown rows 1 to 11.
    const int last = std::min(bottom, s.firstRow + windowRows - 1);
    if (windowRows > 0 && first <= last)
        ranges.push_back({s.fixedRows + first - s.firstRow, s.fixedRows + last - s.firstRow});
    return ranges;
}

namespace {

void ReadCell(const forms::FlexGrid& grid, GridSnapshot& s, int shownRow, int c, const QPalette& palette) {
    const int r = s.GridRow(shownRow);
    const forms::FlexGrid::CellStyle style = grid.StyleAt(r, c);
    // Same layout as At: shownRow * cols + c. The grid is read at the row this shown row copies.
    GridCell& cell = s.cells[static_cast<std::size_t>(shownRow * s.cols + c)];
    cell.text = ToQString(grid.TextMatrix(r, c));
    cell.back = ColorFromWindows(style.back, palette);
    cell.fore = ColorFromWindows(style.fore, palette);
    cell.bold = style.bold;
    cell.alignment = style.alignment;
}

}  // namespace

// firstRow 0 is raised to fixedRows, and a count of gridRows covers every scrolling row.
GridSnapshot TakeSnapshot(const forms::FlexGrid& grid) { return TakeSnapshot(grid, 0, grid.GetRows()); }

GridSnapshot TakeSnapshot(const forms::FlexGrid& grid, int firstRow, int count) {
    const QPalette& palette = QApplication::palette();
    const auto color = [&palette](forms::Color c) { return ColorFromWindows(c, palette); };
    GridSnapshot s;
    s.gridRows = grid.GetRows();
    s.cols = grid.GetCols();
    // Kept within the grid's rows, so rows can never count more fixed rows than the grid has.
    s.fixedRows = std::min(grid.GetFixedRows(), s.gridRows);
    s.fixedCols = grid.GetFixedCols();
    s.firstRow = std::clamp(firstRow, s.fixedRows, s.gridRows);
    // With gridRows 100, fixedRows 1, firstRow 95 and count 30, five scrolling rows fit, so rows
    // is 6.
    const int shownScrolling = std::clamp(count, 0, s.gridRows - s.firstRow);
    s.rows = s.fixedRows + shownScrolling;
    // Sized before ReadCell, which writes into cells by index rather than appending.
    s.cells.resize(static_cast<std::size_t>(s.rows) * static_cast<std::size_t>(s.cols));
    s.rowHeights.reserve(static_cast<std::size_t>(s.rows));
    for (int r = 0; r < s.rows; ++r) {
        s.rowHeights.push_back(grid.RowHeight(s.GridRow(r)));
        for (int c = 0; c < s.cols; ++c) ReadCell(grid, s, r, c, palette);
    }
    // Widths are kept for every column, but heights only for the shown rows.
    for (int c = 0; c < s.cols; ++c) s.colWidths.push_back(grid.ColWidth(c));
    s.gridColor = color(grid.GridColor);
    s.gridColorFixed = color(grid.GridColorFixed);
    s.backSel = color(grid.BackColorSel);
    s.foreSel = color(grid.ForeColorSel);
    s.background = color(grid.BackColorBkg);
    s.gridLines = grid.GridLines != 0;
    // The selection fields are filled last, from the same grid.
    TakeSelection(grid, s);
    return s;
}

void TakeSelection(const forms::FlexGrid& grid, GridSnapshot& s) {
    s.row = grid.GetRow();
    s.col = grid.GetCol();
    s.rowSel = grid.GetRowSel();
    s.colSel = grid.GetColSel();
    s.topRow = grid.GetTopRow();
    s.leftCol = grid.GetLeftCol();
    const int mode = grid.HighLight;
    // Any highlight mode other than these two leaves the selection unmarked.
    s.highlight =
        mode == forms::flexHighlightAlways || (mode == forms::flexHighlightWithFocus && grid.HasFocus());
    s.wholeLines = grid.SelectionMode != forms::flexSelectionFree;
}

void TakeCells(const forms::FlexGrid& grid, GridSnapshot& s, int top, int left, int bottom, int right) {
    const QPalette& palette = QApplication::palette();
    // Columns are clipped to both the copy and the grid, so a grid that has lost columns since the
    // copy is not read past its end.
    left = std::max(left, 0);
    right = std::min({right, s.cols - 1, grid.GetCols() - 1});
    bottom = std::min(bottom, grid.GetRows() - 1);
    // Only grid rows the copy holds are read, so off-screen rows cost nothing.
    for (const ShownRows& range : ShownRowsOf(s, top, bottom)) {
        for (int r = range.first; r <= range.last; ++r) {
            for (int c = left; c <= right; ++c) ReadCell(grid, s, r, c, palette);
        }
    }
}

}  // namespace desktop
