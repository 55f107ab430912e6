/*
 * Implements the base adapter between one forms control and its Qt widget. A subclass constructor
 * builds the widget and calls SetWidget, which names it and attaches a ControlInput that measures
 * mouse positions from the chosen origin. Refresh then walks every property id once to bring the
 * widget in line with the model, and later Update or OnNotice reapplies a single changed property.
 * Each property passes first through ApplyCommon, which covers what all kinds share, then through
 * the subclass's Apply for its own.
 */
#include "desktop/ControlView.h"

#include <QApplication>
#include <QWidget>

#include "desktop/ControlInput.h"
#include "desktop/Cursors.h"
#include "desktop/DisabledText.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "desktop/services/WindowsColor.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace desktop {

namespace {
// Every property id once, for the first full application.
constexpr int kPropCount = static_cast<int>(forms::PropId::Other) + 1;
}  // namespace

ControlView::ControlView(forms::Control& control, FormView& owner) : m_control(control), m_owner(owner) {}

// m_input is owned here as a raw pointer and stays null if SetWidget was never called, in which
// case deleting it does nothing.
ControlView::~ControlView() {
    delete m_input;
    // Gone already when its container's widget was deleted first.
    delete m_widget.data();
}

ViewContext& ControlView::Context() const { return m_owner.Context(); }

bool ControlView::IsLive() const { return m_owner.IsLive(); }

// The widget's object name is the control's name, with the array index appended when Index is zero
// or more: a control "Text1" at index 2 becomes "Text1(2)", while one with index -1 keeps "Text1".
// Without an origin, mouse positions are measured from the widget itself.
void ControlView::SetWidget(QWidget* widget, QWidget* origin) {
    m_widget = widget;
    widget->setObjectName(ToQString(m_control.Index() < 0
                                        ? m_control.Name()
                                        : m_control.Name() + "(" + std::to_string(m_control.Index()) + ")"));
    m_input = new ControlInput(m_control, origin ? *origin : *widget, m_owner);
    m_input->Watch(widget);
}

// By default children sit directly in this widget and are all shown; containers such as tab pages
// override these.
QWidget* ControlView::ChildParent(const forms::Control&) const { return m_widget; }

bool ControlView::ShowsChild(const forms::Control&) const { return true; }

void ControlView::Refresh() {
    using forms::PropId;
    // Ids run from 0 through PropId::Other, so every property reaches both ApplyCommon and Apply.
    for (int id = 0; id < kPropCount; ++id) {
        const auto prop = static_cast<PropId>(id);
        // Not states but requests of the moment; the form view stacks all its controls at once.
        if (prop == PropId::ZOrder || prop == PropId::Focus) continue;
        // Geometry, colours and font each hang on several properties: applied once, at the first.
        ApplyCommon(prop, prop == PropId::BackColor || prop == PropId::Left || prop == PropId::FontName);
        Apply(prop);
    }
}

void ControlView::OnNotice(const forms::Notice& notice) { Update(notice.prop); }

// A single change always passes first as true, because it must redo its whole group: a Width
// change recomputes all four edges.
void ControlView::Update(forms::PropId id) {
    ApplyCommon(id, true);
    Apply(id);
}

void ControlView::ApplyCommon(forms::PropId id, bool first) {
    using forms::PropId;
    switch (id) {
        case PropId::Left:
        case PropId::Top:
        case PropId::Width:
        case PropId::Height:
            if (first) ApplyGeometry();
            break;
        case PropId::Visible:
            ApplyVisible();
            break;
        case PropId::Enabled:
            m_widget->setEnabled(m_control.Enabled);
            break;
        case PropId::BackColor:
        case PropId::ForeColor:
            if (first) ApplyColors();
            break;
        case PropId::FontName:
        case PropId::FontSize:
        case PropId::FontBold:
        case PropId::FontItalic:
        case PropId::FontUnderline:
            if (first) ApplyFont();
            break;
        case PropId::ToolTipText:
            m_widget->setToolTip(ToQString(m_control.ToolTipText));
            break;
        case PropId::MousePointer:
            ApplyCursor(*m_widget, m_control.MousePointer);
            break;
        case PropId::ZOrder:
            // Stacking is left to the form view, which orders the control among its siblings.
            m_owner.PlaceControl(m_control);
            break;
        default:
            break;
    }
}

// A container with no view of its own counts as showing the child. So a control on a tab page that
// is not current stays hidden even when its own Visible is true.
void ControlView::ApplyVisible() {
    const forms::Control* container = m_control.Container();
    const ControlView* containerView = container ? m_owner.ViewOf(*container) : nullptr;
    const bool shown = m_control.Visible && (!containerView || containerView->ShowsChild(m_control));
    m_widget->setVisible(shown);
}

// The base kind has no properties of its own; subclasses override this.
void ControlView::Apply(forms::PropId) {}

// Width is ToPixels(Left + Width) - ToPixels(Left) rather than ToPixels(Width). When one control's
// Left + Width in twips equals the next control's Left, both edges convert from the same twips
// value and land on the same pixel. Negative extents are clamped to zero.
void ControlView::ApplyGeometry() {
    const ViewMetrics& metrics = Context().Metrics();
    const int left = metrics.ToPixels(m_control.Left.Twips());
    const int top = metrics.ToPixels(m_control.Top.Twips());
    // Right and bottom edges from the twips too, so that abutting controls stay abutting.
    const int right = metrics.ToPixels(m_control.Left.Twips() + m_control.Width.Twips());
    const int bottom = metrics.ToPixels(m_control.Top.Twips() + m_control.Height.Twips());
    m_widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void ControlView::ApplyColors() {
    // Both colours are resolved against the application palette, which ColorFromWindows receives
    // for the colours it takes from there.
    const QPalette& system = QApplication::palette();
    const QColor back = ColorFromWindows(m_control.BackColor, system);
    const QColor fore = ColorFromWindows(m_control.ForeColor, system);
    QPalette palette = m_widget->palette();
    // The two-argument setColor sets all colour groups at once, so the back colour is the same
    // whether the widget is active, inactive or disabled.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    // A disabled control keeps its back colour (set for every group above); its text dims.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, fore);
        palette.setColor(QPalette::Inactive, role, fore);
        palette.setColor(QPalette::Disabled, role, DisabledText(fore, back));
    }
    m_widget->setPalette(palette);
}

void ControlView::ApplyFont() { m_widget->setFont(FontOf(m_control)); }

}  // namespace desktop
