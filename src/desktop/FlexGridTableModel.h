// A flex grid's copy as a Qt table model: texts, colours, bold and alignment per cell, fixed cells
// styled as the grid styles them, the selection in its colours. Its rows are the copy's shown rows
// (the fixed rows, then the window of scrolling rows on screen), not the grid's.
#pragma once

#include <QAbstractTableModel>

#include "desktop/FlexGridSnapshot.h"

namespace desktop {

class FlexGridTableModel : public QAbstractTableModel {
  public:
    // Roles beyond Qt's for the delegate.
    static constexpr int kBoldRole = Qt::UserRole + 1;
    static constexpr int kGridColorRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    const GridSnapshot& Snapshot() const { return m_snapshot; }
    // A new copy of everything: a reset when the shape changed, otherwise a change of every cell.
    void SetSnapshot(GridSnapshot snapshot);
    // A new selection only: a change of the cells whose colours it can change.
    void SetSelection(const GridSnapshot& selection);
    // Some cells (grid rows and columns) read again from the grid: a change of those shown only.
    void RefreshCells(const forms::FlexGrid& grid, int top, int left, int bottom, int right);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    void AllChanged();
    // Shown rows, clipped to the copy; nothing when empty.
    void CellsChanged(int top, int left, int bottom, int right);
    // Grid rows: the ones shown.
    void GridCellsChanged(int top, int left, int bottom, int right);

    GridSnapshot m_snapshot;
};

}  // namespace desktop
