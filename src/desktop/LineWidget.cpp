/*
 * Holds one segment and its pen and paints only that segment; the rest stays see-through, and
 * mouse input passes to what lies beneath.
 */
#include "desktop/LineWidget.h"

#include <QPainter>

namespace desktop {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void LineWidget::SetLine(const QLineF& line, const QPen& pen) {
    m_line = line;
    m_pen = pen;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.drawLine(m_line);
}

}  // namespace desktop
