/*
 * Fits a label's widget around its caption, starting from the design geometry. ApplyGeometry lets
 * ControlView place the widget, widens it for a word too long to wrap, then has GrowForLines
 * lengthen it downward for wrapped lines. The growth stops at a control below or at the
 * container's bottom. How far the widget moved is passed to Input() as an origin shift. Apply
 * reruns this for caption, font, alignment and border changes, since each of these alters the
 * text's size.
 */
#include "desktop/LabelView.h"

#include <QApplication>
#include <algorithm>

#include "desktop/Alignment.h"
#include "desktop/FormView.h"
#include "desktop/LabelWidget.h"
#include "desktop/SurfaceWidget.h"
#include "desktop/ViewContext.h"
#include "desktop/ViewText.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace desktop {

LabelView::LabelView(forms::Label& label, FormView& owner, QWidget* parent)
    : ControlView(label, owner), m_label(label), m_labelWidget(new LabelWidget(parent)) {
    SetWidget(m_labelWidget);
}

void LabelView::ApplyColors() {
    const QPalette& system = QApplication::palette();
    // Both colours are resolved against the application's current palette, so a Windows
    // system-colour code follows the platform's colours.
    m_labelWidget->SetColors(ColorFromWindows(m_label.BackColor, system),
                             ColorFromWindows(m_label.ForeColor, system));
}

void LabelView::ApplyGeometry() {
    ControlView::ApplyGeometry();
    LabelWidget& label = *m_labelWidget;
    const QPoint place = label.pos();
    QWidget* container = label.parentWidget();
    QRect design = label.geometry();
    // Nothing is grown without a container, for an empty design rectangle, or for a blank caption.
    if (container && !design.isEmpty() && !label.Text().trimmed().isEmpty()) {
        // A word wider than the label (a long player name) would be cut on both sides, since
        // wrapping cannot break it: the label grows to hold it, in the label's own font, about
        // the point its alignment keeps (its centre for a centred caption).
        const int extra = label.WidestWord() - label.TextArea().width();
        // Example: a widest word of 120 in a text area 100 wide gives extra 20. A centred label
        // then shifts its left edge 10 left and its right edge 10 right. A right-justified label
        // moves its left edge 20 left, and a left-aligned one moves only its right edge.
        if (extra > 0) {
            const int shift = m_label.Alignment == forms::vbCenter         ? extra / 2
                              : m_label.Alignment == forms::vbRightJustify ? extra
                                                                           : 0;
            design.adjust(-shift, 0, extra - shift, 0);
            label.setGeometry(design);
        }
        // Gets the widened rectangle, so the extra lines are measured at the new width.
        GrowForLines(design);
    }
    // After a centred widening by 20 the widget sits 10 pixels left of its place, so the shift is
    // (-10, 0); without growth the shift is zero.
    Input().SetOriginShift(label.pos() - place);
}

void LabelView::GrowForLines(const QRect& design) {
    LabelWidget& label = *m_labelWidget;
    QWidget* container = label.parentWidget();
    // The rows the border takes: 2 with a border (one above, one below the text area), otherwise
    // 0.
    const int border = design.height() - label.TextArea().height();
    const int needed = label.TextHeight(label.TextArea().width()) + border;
    if (needed <= design.height()) return;
    // A form's client area is laid out once its controls are built: its height is the form's.
    const bool onForm = container == Owner().Surface()->Inner();
    const int limit =
        onForm ? Context().Metrics().ToPixels(m_label.Parent().Height.Twips()) : container->height();
    int bottom = std::min(design.top() + needed, limit);
    for (QObject* child : container->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling || sibling == &label || sibling->isWindow()) continue;
        const QRect other = sibling->geometry();
        // A sibling counts only if it starts at or below the label's bottom and overlaps it
        // across. One starting at x 60 beside a label spanning 10 to 59 does not overlap.
        const bool below = other.top() >= design.bottom() + 1;
        const bool across = other.left() < design.right() + 1 && other.right() + 1 > design.left();
        if (below && across) bottom = std::min(bottom, other.top());
    }
    // The label only ever grows: a limit or sibling at or above its current bottom leaves it as
    // designed.
    if (bottom > design.bottom() + 1)
        label.setGeometry(design.left(), design.top(), design.width(), bottom - design.top());
}

void LabelView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            m_labelWidget->SetText(DisplayText(m_label.Caption));
            ApplyGeometry();
            break;
        case PropId::FontName:
        case PropId::FontSize:
        case PropId::FontBold:
        case PropId::FontItalic:
            ApplyGeometry();
            break;
        case PropId::Alignment:
            m_labelWidget->SetAlignment(HorizontalAlignment(m_label.Alignment));
            ApplyGeometry();
            break;
        case PropId::BackStyle:
            m_labelWidget->SetOpaque(m_label.BackStyle != forms::vbTransparent);
            break;
        case PropId::BorderStyle:
            m_labelWidget->SetBorder(m_label.BorderStyle == forms::vbFixedSingle);
            // A box one line high keeps its caption to itself (LabelWidget::KeepsToOneLine).
            ApplyGeometry();
            break;
        default:
            break;
    }
}

}  // namespace desktop
