#include "desktop/FlexGridSnapshot.h"

#include <QApplication>
#include <algorithm>

#include "desktop/QtStrings.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/FlexGrid.h"

namespace desktop {

bool GridSnapshot::IsHighlighted(int r, int c) const {
    if (!highlight || IsFixed(r, c)) return false;
    const bool inside = r >= std::min(row, rowSel) && r <= std::max(row, rowSel) &&
                        c >= std::min(col, colSel) && c <= std::max(col, colSel);
    if (!inside) return false;
    // In a free selection the current cell keeps its own colours, marked only by the focus.
    return wholeLines || r != row || c != col;
}

namespace {

void ReadCell(const forms::FlexGrid& grid, GridSnapshot& s, int r, int c, const QPalette& palette) {
    const forms::FlexGrid::CellStyle style = grid.StyleAt(r, c);
    GridCell& cell = s.cells[static_cast<std::size_t>(r * s.cols + c)];
    cell.text = ToQString(grid.TextMatrix(r, c));
    cell.back = ColorFromWindows(style.back, palette);
    cell.fore = ColorFromWindows(style.fore, palette);
    cell.bold = style.bold;
    cell.alignment = style.alignment;
}

}  // namespace

GridSnapshot TakeSnapshot(const forms::FlexGrid& grid) {
    const QPalette& palette = QApplication::palette();
    const auto color = [&palette](forms::Color c) { return ColorFromWindows(c, palette); };
    GridSnapshot s;
    s.rows = grid.GetRows();
    s.cols = grid.GetCols();
    s.fixedRows = grid.GetFixedRows();
    s.fixedCols = grid.GetFixedCols();
    s.cells.resize(static_cast<std::size_t>(s.rows) * static_cast<std::size_t>(s.cols));
    for (int r = 0; r < s.rows; ++r) {
        s.rowHeights.push_back(grid.RowHeight(r));
        for (int c = 0; c < s.cols; ++c) ReadCell(grid, s, r, c, palette);
    }
    for (int c = 0; c < s.cols; ++c) s.colWidths.push_back(grid.ColWidth(c));
    s.gridColor = color(grid.GridColor);
    s.gridColorFixed = color(grid.GridColorFixed);
    s.backSel = color(grid.BackColorSel);
    s.foreSel = color(grid.ForeColorSel);
    s.background = color(grid.BackColorBkg);
    s.gridLines = grid.GridLines != 0;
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
    s.highlight =
        mode == forms::flexHighlightAlways || (mode == forms::flexHighlightWithFocus && grid.HasFocus());
    s.wholeLines = grid.SelectionMode != forms::flexSelectionFree;
}

void TakeCells(const forms::FlexGrid& grid, GridSnapshot& s, int top, int left, int bottom, int right) {
    const QPalette& palette = QApplication::palette();
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min({bottom, s.rows - 1, grid.GetRows() - 1});
    right = std::min({right, s.cols - 1, grid.GetCols() - 1});
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) ReadCell(grid, s, r, c, palette);
    }
}

}  // namespace desktop
