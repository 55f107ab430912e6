/*
 * Turns a line control's two end points and border properties into a LineWidget placed on the
 * form. The widget is sized to the segment's bounding box plus room for the pen, and the segment
 * is handed over relative to that box.
 */
#include "desktop/LineView.h"

#include <cmath>

#include "desktop/FormView.h"
#include "desktop/LinePens.h"
#include "desktop/LineWidget.h"
#include "desktop/ViewContext.h"
#include "platform/forms/Line.h"

namespace desktop {

LineView::LineView(forms::Line& line, FormView& owner, QWidget* parent)
    : ControlView(line, owner), m_line(line), m_drawing(new LineWidget(parent)) {
    SetWidget(m_drawing);
}

void LineView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        // A change of pen moves the widget too, because the margin around the segment depends on
        // the pen's width.
        case PropId::LineEnds:
        case PropId::BorderColor:
        case PropId::BorderWidth:
        case PropId::BorderStyle:
            ApplyGeometry();
            break;
        default:
            break;
    }
}

void LineView::ApplyGeometry() {
    const ViewMetrics& metrics = Context().Metrics();
    const QPen pen = OutlinePen(m_line.BorderColor, m_line.BorderWidth, m_line.BorderStyle, metrics);
    const double perTwip = metrics.Scale() / forms::kTwipsPerPixel;
    const QPointF a(m_line.X1.Twips() * perTwip, m_line.Y1.Twips() * perTwip);
    const QPointF b(m_line.X2.Twips() * perTwip, m_line.Y2.Twips() * perTwip);
    // The widget covers both ends with room for the pen on every side.
    const int margin = static_cast<int>(std::ceil(pen.widthF() / 2)) + 1;
    // For a pen 3 pixels wide the margin is ceil(1.5)+1 = 3 on each side; normalized keeps the box
    // valid when the second end lies left of or above the first.
    const QRect bounds = QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    Widget()->setGeometry(bounds);
    // Subtracting the box's corner puts both ends into the widget's own coordinates.
    m_drawing->SetLine(QLineF(a - bounds.topLeft(), b - bounds.topLeft()), pen);
}

}  // namespace desktop
