#include "desktop/FlexGridDelegate.h"

#include <QPainter>

#include "desktop/FlexGridTableModel.h"

namespace desktop {

namespace {
constexpr int kTextInset = 2;
}  // namespace

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QColor>());
    QFont font = option.font;
    font.setBold(index.data(FlexGridTableModel::kBoldRole).toBool());
    painter->setFont(font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    painter->setClipRect(cell);
    const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    painter->drawText(cell.adjusted(kTextInset, 0, -kTextInset - 1, -1), int(alignment) | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    const QVariant lines = index.data(FlexGridTableModel::kGridColorRole);
    if (lines.isValid()) {
        painter->setPen(lines.value<QColor>());
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
        painter->drawRect(cell.adjusted(0, 0, -2, -2));
    }
    painter->restore();
}

}  // namespace desktop
