// The adapter of a flex grid: a table over a copy of the grid, refreshed once per turn of the
// event loop after the grid's notices; cell presses, selection drags, scrolling and focus go back
// to the grid.
#pragma once

#include "desktop/ControlView.h"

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

  protected:
    void Apply(forms::PropId id) override;
    void ApplyColors() override;
    void ApplyFont() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum Dirty { kSelection = 1, kContents = 2, kLayout = 4 };
    void MarkDirty(int what);
    void ApplySizes();
    void ApplyScrolling();
    void ApplyCurrent();
    void OnCurrentChanged(int row, int col);
    void OnUserScroll();

    forms::FlexGrid& m_grid;
    FlexGridWidget* m_cells;
    FlexGridTableModel* m_model;
    int m_dirty = 0;
    bool m_applying = false;
    int m_extendRow = -1;
    int m_extendCol = -1;
};

}  // namespace desktop
