// Paints a flex grid's cell as the grid does: its colours, its text clipped to the cell, and the
// grid lines on its right and bottom edges (fixed cells in their own line colour).
#pragma once

#include <QStyledItemDelegate>

namespace desktop {

class FlexGridDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace desktop
