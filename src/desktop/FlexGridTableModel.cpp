/*
 * Serves a GridSnapshot to Qt views and reports each update as narrowly as it can. A changed row
 * or column count resets the model. A new copy of the same shape changes every cell. Selection and
 * cell refreshes change only the cells they can affect. Grid coordinates pass through
 * GridCellsChanged, which maps them to shown rows with ShownRowsOf. CellsChanged then clips them
 * to the copy. data works out selection colours, alignment and grid line colour from the snapshot
 * at each read.
 */
#include "desktop/FlexGridTableModel.h"

#include <QFont>
#include <algorithm>

#include "platform/forms/Types.h"

namespace desktop {

namespace {

Qt::Alignment CellAlignment(int alignment, const QString& text) {
    switch (alignment) {
        case forms::flexAlignLeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case forms::flexAlignLeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case forms::flexAlignLeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case forms::flexAlignCenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case forms::flexAlignCenterCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case forms::flexAlignCenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case forms::flexAlignRightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case forms::flexAlignRightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case forms::flexAlignRightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
        // Reached by every alignment value outside the nine named ones. " 12.5 " trims to a number
        // and aligns right; "12a" aligns left.
        default: {
            // General: numbers to the right, words to the left.
            bool number = false;
            text.trimmed().toDouble(&number);
            return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        }
    }
}

}  // namespace

void FlexGridTableModel::SetSnapshot(GridSnapshot snapshot) {
    // Compares shown rows, not grid rows, so scrolling that keeps the same number of rows on
    // screen is a plain change rather than a reset.
    const bool reshaped = snapshot.rows != m_snapshot.rows || snapshot.cols != m_snapshot.cols;
    // The reset must begin while the old counts still hold, before the snapshot is replaced.
    if (reshaped) beginResetModel();
    m_snapshot = std::move(snapshot);
    if (reshaped) {
        endResetModel();
    } else {
        AllChanged();
    }
}

void FlexGridTableModel::SetSelection(const GridSnapshot& selection) {
    const GridSnapshot& s = m_snapshot;
    // topRow and leftCol are left out: scrolling alone updates them without a signal.
    const bool marksChanged = selection.row != s.row || selection.col != s.col ||
                              selection.rowSel != s.rowSel || selection.colSel != s.colSel ||
                              selection.highlight != s.highlight || selection.wholeLines != s.wholeLines;
    // Only cells inside the old or the new selection can change colour; scrolling changes none.
    const int top = std::min({s.row, s.rowSel, selection.row, selection.rowSel});
    const int bottom = std::max({s.row, s.rowSel, selection.row, selection.rowSel});
    const int left = std::min({s.col, s.colSel, selection.col, selection.colSel});
    const int right = std::max({s.col, s.colSel, selection.col, selection.colSel});
    m_snapshot.row = selection.row;
    m_snapshot.col = selection.col;
    m_snapshot.rowSel = selection.rowSel;
    m_snapshot.colSel = selection.colSel;
    m_snapshot.topRow = selection.topRow;
    m_snapshot.leftCol = selection.leftCol;
    m_snapshot.highlight = selection.highlight;
    m_snapshot.wholeLines = selection.wholeLines;
    // The bounds are grid rows; GridCellsChanged maps them to shown rows.
    if (marksChanged) GridCellsChanged(top, left, bottom, right);
}

void FlexGridTableModel::RefreshCells(const forms::FlexGrid& grid, int top, int left, int bottom, int right) {
    // The same rectangle is read into the copy and then signalled.
    TakeCells(grid, m_snapshot, top, left, bottom, right);
    GridCellsChanged(top, left, bottom, right);
}

void FlexGridTableModel::GridCellsChanged(int top, int left, int bottom, int right) {
    // This can emit twice: once for the fixed rows and once for the scrolling window.
    for (const ShownRows& range : ShownRowsOf(m_snapshot, top, bottom))
        CellsChanged(range.first, left, range.last, right);
}

void FlexGridTableModel::CellsChanged(int top, int left, int bottom, int right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, m_snapshot.rows - 1);
    right = std::min(right, m_snapshot.cols - 1);
    // Nothing is emitted for an empty rectangle, e.g. an empty copy where bottom clips to -1.
    if (top <= bottom && left <= right) emit dataChanged(index(top, left), index(bottom, right));
}

void FlexGridTableModel::AllChanged() { CellsChanged(0, 0, m_snapshot.rows - 1, m_snapshot.cols - 1); }

int FlexGridTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : m_snapshot.rows;
}

int FlexGridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_snapshot.cols;
}

QVariant FlexGridTableModel::data(const QModelIndex& index, int role) const {
    // Out-of-range indexes get an invalid value instead of reading past the cells.
    if (!index.isValid() || index.row() >= m_snapshot.rows || index.column() >= m_snapshot.cols) return {};
    const int r = index.row();
    const int c = index.column();
    const GridCell& cell = m_snapshot.At(r, c);
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::BackgroundRole:
            // Highlighted cells take the selection colours in place of their own.
            return m_snapshot.IsHighlighted(r, c) ? m_snapshot.backSel : cell.back;
        case Qt::ForegroundRole:
            return m_snapshot.IsHighlighted(r, c) ? m_snapshot.foreSel : cell.fore;
        case Qt::TextAlignmentRole:
            // Worked out at each read, since general alignment depends on the cell's text.
            return QVariant::fromValue(CellAlignment(cell.alignment, cell.text));
        case kBoldRole:
            return cell.bold;
        case kGridColorRole:
            // With grid lines off, the invalid value tells the delegate to draw none.
            if (!m_snapshot.gridLines) return {};
            return m_snapshot.IsFixed(r, c) ? m_snapshot.gridColorFixed : m_snapshot.gridColor;
        default:
            return {};
    }
}

}  // namespace desktop
