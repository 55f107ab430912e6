// Paints a flex grid's cell as the grid does: its colours, its text clipped to the cell, and the
// grid lines on its right and bottom edges (fixed cells in their own line colour).
#pragma once

#include <QStyledItemDelegate>

namespace desktop {

// The pixels a cell's text keeps from the cell's left and right edges.
constexpr int kCellTextInset = 2;
// The pixels a cell is wider than the text it shows whole.
constexpr int kCellTextMargin = 2 * kCellTextInset + 1;
// A text wider than its cell is drawn smaller, down to this share of its size, so that a long name
// shows whole in a column laid out for shorter ones; below it the text is cut at the cell's edge.
constexpr double kSmallestCellShare = 0.6;

class FlexGridDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace desktop
