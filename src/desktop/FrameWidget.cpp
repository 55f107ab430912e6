/*
 * Draws a frame as its back colour, an etched rectangle and a caption set into the top edge; the
 * setters repaint only when a value really changes.
 */
#include "desktop/FrameWidget.h"

#include <qdrawutil.h>

#include <QPainter>

namespace desktop {

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {}

void FrameWidget::SetCaption(const QString& caption) {
    if (m_caption == caption) return;
    m_caption = caption;
    update();
}

void FrameWidget::SetBorder(bool border) {
    if (m_border == border) return;
    m_border = border;
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    if (!m_border) return;
    const QFontMetrics metrics(font());
    // The border starts half a text line down, so the caption's middle sits on the top edge.
    const int textTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, textTop, width(), height() - textTop), pal, true, 1);
    if (m_caption.isEmpty()) return;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QRect textRect =
        metrics.boundingRect(QRect(8, 0, width() - 16, metrics.height()), flags, m_caption);
    // Clearing two extra pixels on each side of the text breaks the etched line around the
    // caption.
    painter.fillRect(textRect.adjusted(-2, 0, 2, 0), pal.color(QPalette::Window));
    painter.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, m_caption);
}

}  // namespace desktop
