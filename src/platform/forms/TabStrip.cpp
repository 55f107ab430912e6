/*
 * Holds the tab list, the shown tab and a map from child control to page. Writes to Tab go through
 * SetTab, which saves the previous tab before calling PropertyChanged, so OnChanged can pass it to
 * Click; tabs the user picks arrive through DeliverUserSelect and take the same path. Changes to
 * the tab count or a tab's caption, visibility or enabled state are only announced to the form's
 * observers.
 */
#include "platform/forms/TabStrip.h"

#include <utility>

#include "platform/basic/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

namespace {

// A new strip starts with this many tabs, each with an empty caption, visible and enabled.
constexpr int kDefaultTabs = 3;

// Writes `value` into `field`; true when that changed it.
template <class T>
bool Assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

TabStrip::TabStrip(Form* form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), Kind::TabStrip, index), m_tabs(kDefaultTabs) {}

const TabStrip::TabInfo& TabStrip::At(int tab) const {
    if (tab < 0 || tab >= GetTabs()) basic::Raise(basic::kErrInvalidArrayIndex);
    return m_tabs[static_cast<std::size_t>(tab)];
}

// Shares the const overload's range check; the object is not const here, so writing through the
// result is allowed.
TabStrip::TabInfo& TabStrip::At(int tab) { return const_cast<TabInfo&>(std::as_const(*this).At(tab)); }

void TabStrip::SetTab(int tab) {
    if (tab < 0 || tab >= GetTabs()) basic::Raise(basic::kErrInvalidProperty);
    if (tab == m_tab) return;
    // Saved before the switch because OnChanged, run by PropertyChanged, hands it to Click.
    m_previousTab = m_tab;
    m_tab = tab;
    detail::PropertyChanged(this, PropId::SelectedTab);
}

void TabStrip::SetTabs(int count) {
    if (count < 1) basic::Raise(basic::kErrInvalidProperty);
    if (count == GetTabs()) return;
    // Existing tabs keep their settings; added ones take TabInfo's defaults.
    m_tabs.resize(static_cast<std::size_t>(count));
    Parent().Notify(this, PropId::Caption);
    // A shown tab past the new end moves to the last tab directly, not through SetTab, and
    // m_previousTab is left as it was.
    if (m_tab >= count) {
        m_tab = count - 1;
        Parent().Notify(this, PropId::SelectedTab);
    }
}

std::string TabStrip::TabCaption(int tab) const { return At(tab).caption; }

void TabStrip::SetTabCaption(int tab, const std::string& caption) {
    if (Assign(At(tab).caption, caption)) Parent().Notify(this, PropId::Caption);
}

bool TabStrip::TabVisible(int tab) const { return At(tab).visible; }

void TabStrip::SetTabVisible(int tab, bool visible) {
    if (Assign(At(tab).visible, visible)) Parent().Notify(this, PropId::Caption);
}

bool TabStrip::TabEnabled(int tab) const { return At(tab).enabled; }

void TabStrip::SetTabEnabled(int tab, bool enabled) {
    if (Assign(At(tab).enabled, enabled)) Parent().Notify(this, PropId::Caption);
}

// Placing a child again moves it to the new page.
void TabStrip::Place(Control& child, int tab) { m_pages[&child] = tab; }

int TabStrip::TabOf(const Control& child) const {
    auto it = m_pages.find(&child);
    return it == m_pages.end() ? -1 : it->second;
}

bool TabStrip::IsOnShownPage(const Control& child) const {
    const int tab = TabOf(child);
    // A child never placed (-1) shows whichever tab is shown.
    return tab == -1 || tab == m_tab;
}

void TabStrip::DeliverUserSelect(int tab) {
    // Unlike SetTab, an index out of range from the view is ignored rather than raising an error.
    if (!TakesInput() || tab < 0 || tab >= GetTabs()) return;
    if (!m_tabs[static_cast<std::size_t>(tab)].visible || !m_tabs[static_cast<std::size_t>(tab)].enabled)
        return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    // Click fires only if the pick differs from the tab already shown.
    SetTab(tab);
}

void TabStrip::OnChanged(PropId id) {
    if (id == PropId::SelectedTab) Click(m_previousTab);
}

}  // namespace forms
