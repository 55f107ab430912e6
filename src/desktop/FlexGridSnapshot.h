// A copy of what a flex grid shows, taken when its notices say it changed, so that painting never
// reads the model: texts and resolved cell looks, sizes, the current cell and the selection. The
// view copies only the rows on screen (the fixed rows and a window of scrolling rows from the first
// one shown), so that its cost follows the screen and not the grid: a grid bound to 100,000 rows
// costs what one of 30 rows costs.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace desktop {

struct GridCell {
    QString text;
    QColor back;
    QColor fore;
    bool bold = false;
    int alignment = 0;
};

// Rows of the copy ("shown rows") are the grid's fixed rows, then `rows - fixedRows` scrolling rows
// from the grid's row `firstRow` on. Every other index (current cell, selection, scrolling) is the
// grid's own.
struct GridSnapshot {
    int rows = 0;  // shown rows
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    int gridRows = 0;             // the grid's whole row count
    int firstRow = 0;             // the grid row of shown row `fixedRows`
    std::vector<GridCell> cells;  // shown row by shown row
    std::vector<int> rowHeights;  // twips per shown row, 0 hidden
    std::vector<int> colWidths;
    QColor gridColor;
    QColor gridColorFixed;
    QColor backSel;
    QColor foreSel;
    QColor background;  // the area beyond the last cell
    bool gridLines = true;

    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;
    int topRow = 0;
    int leftCol = 0;
    bool highlight = true;
    bool wholeLines = false;  // the selection is by row or by column: the current cell is marked too

    const GridCell& At(int shownRow, int c) const {
        return cells[static_cast<std::size_t>(shownRow * cols + c)];
    }
    bool IsFixed(int shownRow, int c) const { return shownRow < fixedRows || c < fixedCols; }
    // Drawn in the selection colours.
    bool IsHighlighted(int shownRow, int c) const;
    // The grid row a shown row copies, and the shown row of a grid row (-1 when it is not shown).
    int GridRow(int shownRow) const {
        return shownRow < fixedRows ? shownRow : firstRow + shownRow - fixedRows;
    }
    int ShownRow(int gridRow) const;
};

// Everything the grid holds, every row (for printing).
GridSnapshot TakeSnapshot(const forms::FlexGrid& grid);
// The fixed rows and at most `count` scrolling rows from grid row `firstRow` on (kept within the
// scrolling rows).
GridSnapshot TakeSnapshot(const forms::FlexGrid& grid, int firstRow, int count);
// Only the current cell, selection and scrolling, into an existing copy.
void TakeSelection(const forms::FlexGrid& grid, GridSnapshot& snapshot);
// Only the texts and looks of the grid's cells from (top, left) to (bottom, right) that the copy
// shows, into an existing copy of the grid's shape.
void TakeCells(const forms::FlexGrid& grid, GridSnapshot& snapshot, int top, int left, int bottom, int right);

// A range of shown rows, first to last; empty when last < first.
struct ShownRows {
    int first;
    int last;
};
// The shown rows that copy grid rows top to bottom: at most two ranges, the fixed part and the
// window, each clipped; the ones left empty have last < first.
std::vector<ShownRows> ShownRowsOf(const GridSnapshot& snapshot, int top, int bottom);

}  // namespace desktop
