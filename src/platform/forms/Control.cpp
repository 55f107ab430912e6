/*
 * Holds the behaviour every control shares: registering with its form, geometry, z-order, deciding
 * whether it takes input, and turning the view's raw input into events. Each property write
 * reaches detail::PropertyChanged, which tells the registry about a form's own move or resize,
 * then runs the control's OnChanged hook, then notifies the parent form. Delivered mouse, click
 * and drop events pass only while TakesInput holds. They run inside a FormRegistry::DispatchScope
 * and convert pixel positions into the control's scale units.
 */
#include "platform/forms/Control.h"

#include "platform/basic/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

namespace detail {

void PropertyChanged(Control* owner, PropId id) {
    // Only a form's own position or size counts as a window change; a control's geometry does not.
    if (owner->GetKind() == Kind::Form &&
        (id == PropId::Left || id == PropId::Top || id == PropId::Width || id == PropId::Height))
        FormRegistry::WindowsChanged();
    // The hook runs before the parent is notified, so anything the control changes in reaction is
    // already in place when the form hears of the change.
    owner->OnChanged(id);
    owner->Parent().Notify(owner, id);
}

double UnitTwips(const Control* owner) {
    // A form's own position is on the screen, always in twips.
    if (owner->GetKind() == Kind::Form) return 1.0;
    const Control* container = owner->Container();
    // A control inside a container uses that container's scale, and one placed directly on a form
    // uses the form's.
    return container ? container->ScaleUnitTwips() : owner->Parent().ScaleUnitTwips();
}

}  // namespace detail

Control::Control(Form* form, Control* container, std::string name, Kind kind, int index)
    : m_form(form), m_container(container), m_name(std::move(name)), m_kind(kind), m_index(index) {
    // A form is its own parent; Form's constructor says so once it exists.
    if (kind != Kind::Form) m_form->Register(this);
}

Control::~Control() {
    if (m_kind != Kind::Form) m_form->Unregister(this);
}

void Control::SetContainer(Control* container) {
    if (m_container == container) return;
    m_container = container;
    // A change of container is reported under PropId::ZOrder.
    m_form->Notify(this, PropId::ZOrder);
}

double Control::ScaleUnitTwips() const { return detail::UnitTwips(this); }

double Control::EventUnitTwips() const { return detail::UnitTwips(this); }

void Control::Move(double left, double top) {
    // Each write goes through its property, so every coordinate sends its own change notice: two
    // here, four in the overload below.
    Left = left;
    Top = top;
}

void Control::Move(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void Control::ZOrder(int position) {
    const int rank = m_form->NextZRank();
    // Each call takes a new rank from the form. Position 0 keeps it positive and any other
    // position stores it negated, so two calls with 0 leave the later control with the larger
    // rank.
    m_zRank = position == 0 ? rank : -rank;
    m_form->Notify(this, PropId::ZOrder);
}

void Control::Design(float left, float top, float width, float height) {
    Left.InitTwips(left);
    Top.InitTwips(top);
    Width.InitTwips(width);
    Height.InitTwips(height);
}

void Control::DesignFont(const std::string& name, float size, bool bold, bool italic) {
    FontName.Init(name);
    FontSize.Init(size);
    FontBold.Init(bold);
    FontItalic.Init(italic);
}

bool Control::TakesInput() const {
    // Every enclosing container must be visible and enabled too: a visible, enabled button inside
    // a hidden frame takes no input.
    if (!Visible || !Enabled) return false;
    for (const Control* c = m_container; c; c = c->Container()) {
        if (!c->Visible || !c->Enabled) return false;
    }
    // A form answers for itself through the first check, while a control also needs its form to be
    // visible and enabled.
    return m_kind == Kind::Form || (m_form->Visible && m_form->Enabled);
}

void Control::OnChanged(PropId) {}

namespace {
float ToUnits(const Control& c, double px, double unitTwips) {
    (void)c;
    // With a unit of 1 the result is in twips; larger scale units shrink the number in proportion.
    return static_cast<float>(px * kTwipsPerPixel / unitTwips);
}
}  // namespace

void Control::DeliverMouseDown(int button, int shift, double xPx, double yPx) {
    if (!TakesInput()) return;
    // The scope is held for the whole time the handler runs.
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    const double unit = EventUnitTwips();
    MouseDown(button, shift, ToUnits(*this, xPx, unit), ToUnits(*this, yPx, unit));
}

void Control::DeliverMouseMove(int button, int shift, double xPx, double yPx) {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    const double unit = EventUnitTwips();
    MouseMove(button, shift, ToUnits(*this, xPx, unit), ToUnits(*this, yPx, unit));
}

void Control::DeliverMouseUp(int button, int shift, double xPx, double yPx) {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    const double unit = EventUnitTwips();
    MouseUp(button, shift, ToUnits(*this, xPx, unit), ToUnits(*this, yPx, unit));
}

void Control::DeliverClick() {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    Click();
}

void Control::DeliverDblClick() {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    DblClick();
}

void Control::DeliverDragDrop(Control& source, double xPx, double yPx) {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    const double unit = EventUnitTwips();
    DragDrop(source, ToUnits(*this, xPx, unit), ToUnits(*this, yPx, unit));
}

}  // namespace forms

namespace forms {

void Control::OLEDrag() {
    DragHost* host = m_form->Context().dragHost;
    // Without a drag host the call does nothing.
    if (!host) return;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    host->RunDrag(*this);
}

DataObject Control::BeginOLEDrag(int& allowedEffects) {
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    DataObject data;
    // Move is the starting offer; OLEStartDrag may change it through the reference before the
    // caller reads it.
    allowedEffects = vbDropEffectMove;
    OLEStartDrag(data, allowedEffects);
    return data;
}

bool Control::AcceptsOLEDrops() const { return OLEDropMode.get() == vbOLEDropManual && TakesInput(); }

bool Control::DeliverOLEDragDrop(DataObject& data, int button, int shift, double xPx, double yPx) {
    // False tells the caller that the drop was not delivered.
    if (!AcceptsOLEDrops()) return false;
    FormRegistry::DispatchScope scope(m_form->Context().registry);
    const double unit = EventUnitTwips();
    // The handler may change the effect, but only whether the drop was delivered is returned.
    int effect = vbDropEffectMove;
    OLEDragDrop(data, effect, button, shift, ToUnits(*this, xPx, unit), ToUnits(*this, yPx, unit));
    return true;
}

}  // namespace forms
