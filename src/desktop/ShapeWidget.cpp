/*
 * Paints a shape from its Look. The drawing box is the widget's rectangle, squared for squares and
 * circles, then inset by half the pen width so the stroke stays inside; the path is filled with
 * the back colour, then the patterned fill, then stroked.
 */
#include "desktop/ShapeWidget.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/forms/Types.h"

namespace desktop {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the container underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Parts of the widget outside the shape show what lies below.
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShapeWidget::SetLook(const Look& look) {
    m_look = look;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int kind = m_look.kind;
    // Squares and circles take the shorter side, centred.
    QRectF box = rect();
    if (kind == forms::vbShapeSquare || kind == forms::vbShapeCircle || kind == forms::vbShapeRoundedSquare) {
        // A 100 x 40 widget drawing a circle gets a 40 x 40 box at x 30.
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // A stroke is centred on the path, so a 4 px pen needs 2 px inset on each side; with no pen
    // there is none.
    const double inset = m_look.border.style() == Qt::NoPen ? 0 : m_look.border.widthF() / 2;
    box.adjust(inset, inset, -inset, -inset);
    QPainterPath path;
    switch (kind) {
        case forms::vbShapeOval:
        case forms::vbShapeCircle:
            path.addEllipse(box);
            break;
        case forms::vbShapeRoundedRectangle:
        case forms::vbShapeRoundedSquare: {
            // An 80 x 40 box gets corners of radius 5.
            const double radius = std::min(box.width(), box.height()) / 8;
            path.addRoundedRect(box, radius, radius);
            break;
        }
        default:
            path.addRect(box);
            break;
    }
    if (m_look.back.isValid()) painter.fillPath(path, m_look.back);
    // Drawn over the back colour, so a hatch's gaps show the back colour.
    if (m_look.fill.isValid()) painter.fillPath(path, QBrush(m_look.fill, m_look.fillPattern));
    painter.strokePath(path, m_look.border);
}

}  // namespace desktop
