/*
 * Paints a cell only from the model's roles: background, bold, alignment and grid line colour.
 * Text too wide for its cell shrinks through FittedFont and is then clipped.
 */
#include "desktop/FlexGridDelegate.h"

#include <QPainter>

#include "desktop/FlexGridTableModel.h"
#include "desktop/Fonts.h"

namespace desktop {

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QColor>());
    QFont font = option.font;
    font.setBold(index.data(FlexGridTableModel::kBoldRole).toBool());
    // The right edge moves in by kCellTextMargin minus the inset, so a 50-pixel cell gets a
    // 45-pixel text area; the bottom pixel is left for the grid line.
    const QRect area = cell.adjusted(kCellTextInset, 0, kCellTextInset - kCellTextMargin, -1);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->setFont(FittedFont(font, text, area.width(), font.pointSizeF() * kSmallestCellShare));
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // Clipping to the cell keeps text that is still too wide after shrinking out of its
    // neighbours.
    painter->setClipRect(cell);
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    painter->drawText(area, int(alignment) | Qt::TextSingleLine, text);
    const QVariant lines = index.data(FlexGridTableModel::kGridColorRole);
    // An invalid value means grid lines are off. Only the right and bottom edges are drawn, so a
    // cell's left and top edges come from its neighbours.
    if (lines.isValid()) {
        painter->setPen(lines.value<QColor>());
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        // Drawn inset so the dotted frame stays clear of the cell's own right and bottom grid
        // lines.
        painter->drawRect(cell.adjusted(0, 0, -2, -2));
    }
    painter->restore();
}

}  // namespace desktop
