/*
 * Turns a shape model's properties into a ShapeWidget Look. Each of the seven properties Apply
 * reacts to rebuilds the whole Look in ApplyColors: back colour only when opaque, fill colour and
 * hatch pattern only when the fill is not transparent, and the border pen from OutlinePen with the
 * view's metrics.
 */
#include "desktop/ShapeView.h"

#include <QApplication>

#include "desktop/FormView.h"
#include "desktop/LinePens.h"
#include "desktop/ShapeWidget.h"
#include "desktop/ViewContext.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/Shape.h"

namespace desktop {

namespace {

// FillStyle 0 solid, 1 transparent, then the hatch patterns.
Qt::BrushStyle FillPattern(int fillStyle) {
    // Values outside 2 to 7, 0 among them, give a solid brush; 4, for instance, gives
    // back-diagonal hatching.
    switch (fillStyle) {
        case 2:
            return Qt::HorPattern;
        case 3:
            return Qt::VerPattern;
        case 4:
            return Qt::BDiagPattern;
        case 5:
            return Qt::FDiagPattern;
        case 6:
            return Qt::CrossPattern;
        case 7:
            return Qt::DiagCrossPattern;
        default:
            return Qt::SolidPattern;
    }
}

}  // namespace

ShapeView::ShapeView(forms::Shape& shape, FormView& owner, QWidget* parent)
    : ControlView(shape, owner), m_shape(shape), m_drawing(new ShapeWidget(parent)) {
    SetWidget(m_drawing);
}

void ShapeView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        // SetLook replaces the whole Look, so each of these rebuilds all of it rather than one
        // part.
        case PropId::Shape:
        case PropId::FillColor:
        case PropId::FillStyle:
        case PropId::BorderColor:
        case PropId::BorderWidth:
        case PropId::BorderStyle:
        case PropId::BackStyle:
            ApplyColors();
            break;
        default:
            break;
    }
}

void ShapeView::ApplyColors() {
    const QPalette& palette = QApplication::palette();
    ShapeWidget::Look look;
    look.kind = m_shape.ShapeKind;
    // Left invalid when not opaque, which ShapeWidget paints as transparent.
    if (m_shape.BackStyle == forms::vbOpaque) look.back = ColorFromWindows(m_shape.BackColor, palette);
    if (m_shape.FillStyle != forms::vbFSTransparent) {
        look.fill = ColorFromWindows(m_shape.FillColor, palette);
        look.fillPattern = FillPattern(m_shape.FillStyle);
    }
    // The metrics turn the model's border width into pixels for the pen.
    look.border =
        OutlinePen(m_shape.BorderColor, m_shape.BorderWidth, m_shape.BorderStyle, Context().Metrics());
    m_drawing->SetLook(look);
}

}  // namespace desktop
