/*
 * Records a control's drawing as a list of DrawOp entries instead of painting at once. Each public
 * call builds one op in the owner's scale units, and Add converts its coordinates to twips, stamps
 * the current DrawWidth, appends it and notifies the owner's parent with PropId::Drawing. CurrentX
 * and CurrentY follow the pen, Print draws at them, and Cls empties the list and homes the pen.
 */
#include "platform/forms/Canvas.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace forms {

Color Canvas::Resolve(Color color) const { return color == -1 ? m_owner->ForeColor.get() : color; }

void Canvas::Add(DrawOp op) {
    // Example: with a unit of 15 twips, x 10 becomes 150. DrawWidth is read at this point, so a
    // later change leaves earlier ops as they were.
    const double unit = m_owner->ScaleUnitTwips();
    op.x1 = static_cast<float>(op.x1 * unit);
    op.y1 = static_cast<float>(op.y1 * unit);
    op.x2 = static_cast<float>(op.x2 * unit);
    op.y2 = static_cast<float>(op.y2 * unit);
    op.width = DrawWidth;
    m_ops.push_back(std::move(op));
    m_owner->Parent().Notify(m_owner, PropId::Drawing);
}

void Canvas::PSet(double x, double y, Color color) {
    // A dot is stored as a segment that starts and ends at the same point.
    Add({DrawOp::Shape::Dot, float(x), float(y), float(x), float(y), Resolve(color), 1, {}});
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
    Add({DrawOp::Shape::Line, float(x1), float(y1), float(x2), float(y2), Resolve(color), 1, {}});
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    Add({filled ? DrawOp::Shape::FilledBox : DrawOp::Shape::Box,
         float(x1),
         float(y1),
         float(x2),
         float(y2),
         Resolve(color),
         1,
         {}});
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Circle(double x, double y, double radius, Color color) {
    // The radius goes into both x2 and y2 so that Add's scaling turns it into twips as well.
    Add({DrawOp::Shape::Circle, float(x), float(y), float(radius), float(radius), Resolve(color), 1, {}});
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Print(const std::string& text) {
    // Text is placed at the pen and does not move it afterwards.
    Add({DrawOp::Shape::Text, float(CurrentX), float(CurrentY), float(CurrentX), float(CurrentY), Resolve(-1),
         1, text});
}

void Canvas::Cls() {
    CurrentX = 0;
    CurrentY = 0;
    // Clearing an empty list sends no notice, but the pen still returns to 0, 0.
    if (m_ops.empty()) return;
    m_ops.clear();
    m_owner->Parent().Notify(m_owner, PropId::Drawing);
}

}  // namespace forms
