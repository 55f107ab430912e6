#include "desktop/LabelWidget.h"

#include <qdrawutil.h>

#include <QPainter>

namespace desktop {

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {}

void LabelWidget::SetText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    update();
}

void LabelWidget::SetAlignment(Qt::Alignment alignment) {
    if (m_alignment == alignment) return;
    m_alignment = alignment;
    update();
}

void LabelWidget::SetOpaque(bool opaque) {
    if (m_opaque == opaque) return;
    m_opaque = opaque;
    setAttribute(Qt::WA_TranslucentBackground, !opaque);
    update();
}

void LabelWidget::SetBorder(bool border) {
    if (m_border == border) return;
    m_border = border;
    update();
}

void LabelWidget::SetColors(const QColor& back, const QColor& fore) {
    if (m_back == back && m_fore == fore) return;
    m_back = back;
    m_fore = fore;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    if (m_opaque) painter.fillRect(rect(), m_back);
    QRect area = rect();
    if (m_border) {
        qDrawShadePanel(&painter, rect(), pal, true, 1);
        area.adjust(2, 1, -2, -1);
    }
    painter.setPen(isEnabled() ? m_fore : pal.color(QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    // A label wraps its caption at its width and shows "&x" as an underlined access key.
    painter.drawText(area, int(m_alignment | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextShowMnemonic, m_text);
}

}  // namespace desktop
