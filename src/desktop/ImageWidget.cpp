/*
 * Draws a picture supplied from outside, either at its own size from the top left or scaled to
 * fill, inside a one-pixel border when it has one. SetPicture always repaints; the other setters
 * repaint only on a change.
 */
#include "desktop/ImageWidget.h"

#include <qdrawutil.h>

#include <QPainter>

namespace desktop {

// The parent shows through wherever no picture is drawn, including when the picture is null.
ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void ImageWidget::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void ImageWidget::SetStretch(bool stretch) {
    if (m_stretch == stretch) return;
    m_stretch = stretch;
    update();
}

void ImageWidget::SetBorder(bool border) {
    if (m_border == border) return;
    m_border = border;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The border takes one pixel on each side, so the picture starts inside it.
    const QRect area = m_border ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!m_picture.isNull()) {
        if (m_stretch) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(area, m_picture);
        } else {
            // A picture larger than the area is cut at the widget's edges. The border, drawn after
            // it, stays on top.
            painter.drawPixmap(area.topLeft(), m_picture);
        }
    }
    if (m_border) qDrawPlainRect(&painter, rect(), palette().color(QPalette::WindowText));
}

}  // namespace desktop
