/*
 * Keeps an image in step with a list of drawing operations that grows between calls. Sync paints
 * only the operations after the count already painted, and starts over when the list shrank or the
 * size or font changed. Draw lays the image over the widget once something is on it. Paint maps
 * twip coordinates to view pixels through the view's scale and draws one shape with a plain,
 * non-antialiased pen.
 */
#include "desktop/CanvasLayer.h"

#include <QApplication>
#include <QPainter>

#include "desktop/QtStrings.h"
#include "desktop/ViewMetrics.h"
#include "desktop/services/WindowsColor.h"

namespace desktop {

namespace {
// Twips become view pixels by the scale over the twips in a pixel: at scale 2, a point
// kTwipsPerPixel twips in lands 2 pixels in.
QPointF At(const ViewMetrics& metrics, float xTwips, float yTwips) {
    const double perTwip = metrics.Scale() / forms::kTwipsPerPixel;
    return {xTwips * perTwip, yTwips * perTwip};
}
}  // namespace

void CanvasLayer::Sync(const std::vector<forms::DrawOp>& ops, const QSize& size, const ViewMetrics& metrics,
                       const QFont& font) {
    // The image is never asked for at zero width or height.
    const QSize wanted = size.expandedTo(QSize(1, 1));
    // A shorter list means the model cleared its drawing, and the painted pixels depend on the
    // size and font too, so any of these repaints from the first operation.
    const bool restart = ops.size() < m_drawn || m_size != wanted || font != m_font;
    if (restart) {
        m_drawn = 0;
        m_font = font;
        m_size = wanted;
        // Most surfaces are never drawn on, and a cleared one may stay so: the image is made by
        // the first drawing.
        if (m_image.size() != wanted || ops.empty()) {
            m_image = QImage();
        } else if (!m_image.isNull()) {
            m_image.fill(Qt::transparent);
        }
    }
    // With nothing new, no image is allocated and no painter opened.
    if (ops.size() == m_drawn) return;
    if (m_image.isNull()) {
        m_image = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Only the tail is painted: with 3 painted and 5 in the list, operations 3 and 4 are.
    for (std::size_t i = m_drawn; i < ops.size(); ++i) Paint(ops[i], painter, metrics);
    m_drawn = ops.size();
}

void CanvasLayer::Draw(QPainter& painter) const {
    // A count of 0 after Sync means the list was empty and the image is null.
    if (m_drawn > 0) painter.drawImage(QPoint(0, 0), m_image);
}

void CanvasLayer::Paint(const forms::DrawOp& op, QPainter& painter, const ViewMetrics& metrics) const {
    using Shape = forms::DrawOp::Shape;
    const QColor color = ColorFromWindows(op.color, QApplication::palette());
    // A zero or sub-pixel width still draws one pixel wide.
    const double width = std::max(1.0, op.width * metrics.Scale());
    const QPointF p1 = At(metrics, op.x1, op.y1);
    const QPointF p2 = At(metrics, op.x2, op.y2);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    switch (op.shape) {
        case Shape::Line:
            if (p1 != p2) {
                painter.drawLine(p1, p2);
                break;
            }
            // A line from a point to itself is a dot of the line's width, as the ball's trail
            // draws it; the painter draws nothing for it.
            [[fallthrough]];
        case Shape::Dot:
            // Up to one pixel a dot is a single point; wider, it is a filled disc as wide as the
            // pen, with no outline.
            if (width <= 1) {
                painter.drawPoint(p1);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(color);
                painter.drawEllipse(p1, width / 2, width / 2);
            }
            break;
        case Shape::Box:
            // Normalising lets a box run from either corner to the other.
            painter.drawRect(QRectF(p1, p2).normalized());
            break;
        case Shape::FilledBox:
            painter.fillRect(QRectF(p1, p2).normalized(), color);
            break;
        case Shape::Circle: {
            // The radius travels in x2, in twips, scaled like the points.
            const double radius = op.x2 * metrics.Scale() / forms::kTwipsPerPixel;
            painter.drawEllipse(p1, radius, radius);
            break;
        }
        case Shape::Text:
            painter.setFont(m_font);
            // The text starts at p1 and may run as far as the image's size, left and top aligned.
            painter.drawText(QRectF(p1, QSizeF(m_image.width(), m_image.height())),
                             Qt::AlignLeft | Qt::AlignTop, ToQString(op.text));
            break;
    }
}

}  // namespace desktop
