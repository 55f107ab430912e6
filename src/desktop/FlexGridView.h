// The adapter of a flex grid: a table over a copy of the rows on screen, refreshed once per turn of
// the event loop after the grid's notices; cell presses, selection drags, scrolling and focus go
// back to the grid. A write to some cells reads and repaints those cells only, a scroll reads the
// rows it brings, and a new grid only the rows that fit: their cost follows the screen, not the
// grid, so a grid bound to 100,000 rows shows as fast as one of 30.
#pragma once

#include <vector>

#include "desktop/ControlView.h"
#include "platform/forms/Form.h"

class QKeyEvent;

namespace forms {
class FlexGrid;
}

namespace desktop {

class FlexGridTableModel;
class FlexGridWidget;

class FlexGridView : public ControlView {
  public:
    FlexGridView(forms::FlexGrid& grid, FormView& owner, QWidget* parent);

    // Brings the table up to date now rather than on the next turn of the event loop.
    void Flush();
    void OnNotice(const forms::Notice& notice) override;

  protected:
    void Apply(forms::PropId id) override;
    void ApplyColors() override;
    void ApplyFont() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // kContents reads every cell, kCells the ones noted; kGeometry is a new size of the table.
    enum Dirty { kSelection = 1, kContents = 2, kLayout = 4, kCells = 8, kGeometry = 16 };
    // The scrolling rows on screen: from the grid's first one shown, as many as fill the cells'
    // area (the last one perhaps in part).
    struct RowWindow {
        int first;
        int count;
    };
    RowWindow WantedWindow() const;
    void MarkDirty(int what);
    void ApplySizes();
    // The columns' widths as drawn: the grid's, a column too narrow for its texts widened where
    // the grid has room (ColumnFit.h).
    void ApplyWidths();
    // Notes how wide the texts of each column of the copy are drawn.
    void MeasureTexts();
    void ApplyScrolling();
    // Hides and shows the columns a scroll from `left` moved past.
    void ApplyScrollMove(int left);
    void ApplyCurrent();
    // A cell of the copy became the table's current one (a click, a key).
    void OnCurrentChanged(int shownRow, int col);
    void OnUserScroll();
    // A key the grid's events let through: the grid moves its current cell by the keys that move
    // one, here as on every grid, and the cell it reaches is scrolled into sight. False for other
    // keys, which the table sees.
    bool OnKey(const QKeyEvent& event);
    // The scrolling rows the cells' area shows whole from the first one shown: a page.
    int PageRows() const;
    // Scrolls the least that shows the data cell (row, col) whole, where the grid has room for it.
    void ScrollToCell(int row, int col);

    forms::FlexGrid& m_grid;
    FlexGridWidget* m_cells;
    FlexGridTableModel* m_model;
    int m_dirty = 0;
    std::vector<forms::CellRange> m_changedCells;
    bool m_applying = false;
    // The left button went down on a cell and is held: a drag, which the grid follows alone.
    bool m_leftHeld = false;
    int m_extendRow = -1;
    int m_extendCol = -1;
    // The pixels each column's widest text needs, of every row shown since the grid's last new
    // layout: a column scrolled back to shorter names keeps its room, so it does not jump.
    std::vector<int> m_needs;
    std::vector<int> m_widths;  // as drawn, pixels
};

}  // namespace desktop
