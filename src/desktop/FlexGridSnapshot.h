// A copy of what a flex grid shows, taken when its notices say it changed, so that painting never
// reads the model: texts and resolved cell looks, sizes, the current cell and the selection.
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

struct GridSnapshot {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<GridCell> cells;  // row by row
    std::vector<int> rowHeights;  // twips, 0 hidden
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

    const GridCell& At(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
    bool IsFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }
    // Drawn in the selection colours.
    bool IsHighlighted(int r, int c) const;
};

// Everything the grid shows.
GridSnapshot TakeSnapshot(const forms::FlexGrid& grid);
// Only the current cell, selection and scrolling, into an existing copy.
void TakeSelection(const forms::FlexGrid& grid, GridSnapshot& snapshot);
// Only the texts and looks of the cells from (top, left) to (bottom, right), into an existing copy of
// the grid's shape; clipped to it.
void TakeCells(const forms::FlexGrid& grid, GridSnapshot& snapshot, int top, int left, int bottom, int right);

}  // namespace desktop
