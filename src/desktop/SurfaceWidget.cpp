#include "desktop/SurfaceWidget.h"

#include <qdrawutil.h>

#include <QPainter>

namespace desktop {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent), m_inner(new QWidget(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The surface paints for its inner area; the inner widget only holds the children.
    m_inner->setAttribute(Qt::WA_NoSystemBackground);
}

void SurfaceWidget::SetBackColor(const QColor& color) {
    if (m_back == color) return;
    m_back = color;
    update();
}

void SurfaceWidget::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void SurfaceWidget::SetBorder(int pixels) {
    if (m_border == pixels) return;
    m_border = pixels;
    m_inner->setGeometry(rect().adjusted(m_border, m_border, -m_border, -m_border));
    update();
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    m_inner->setGeometry(rect().adjusted(m_border, m_border, -m_border, -m_border));
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    if (m_border > 0) {
        qDrawShadePanel(&painter, rect(), palette(), true, m_border);
    }
    painter.translate(m_border, m_border);
    painter.setClipRect(QRect(QPoint(0, 0), m_inner->size()));
    if (!m_picture.isNull()) painter.drawPixmap(0, 0, m_picture);
    m_canvas.Draw(painter);
}

}  // namespace desktop
