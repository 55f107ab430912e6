// A tab control (serves the tabbed dialog and the tab strip): numbered tabs, the one shown, and
// the page each child control sits on, so that the view shows only the shown page's children.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ProxyProp.h"

namespace forms {

class TabStrip : public Control {
  public:
    TabStrip(Form* form, Control* container, std::string name, int index = -1);
    TabStrip(Form* form, std::string name) : TabStrip(form, nullptr, std::move(name)) {}

    int GetTab() const { return m_tab; }
    // 0..Tabs-1, else error 380; a change fires Click with the tab shown before.
    void SetTab(int tab);
    int GetTabs() const { return static_cast<int>(m_tabs.size()); }
    // At least 1, else error 380; a shown tab beyond the new count moves to the last one.
    void SetTabs(int count);

    ProxyProp<TabStrip, int, &TabStrip::GetTab, &TabStrip::SetTab> Tab{this};
    ProxyProp<TabStrip, int, &TabStrip::GetTabs, &TabStrip::SetTabs> Tabs{this};

    // Per tab; an index out of range raises error 381. A change is announced as PropId::Caption.
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, const std::string& caption);
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);

    // Puts a child control (one whose container is this control) on the page of `tab`. A child
    // not placed shows on every page.
    void Place(Control& child, int tab);
    int TabOf(const Control& child) const;  // -1 when not placed
    bool IsOnShownPage(const Control& child) const;

    // "SSTab1_Click(PreviousTab)": hides Control's Click, which a tab control does not raise.
    Event<int> Click;

    // The user picked a tab in the view; a hidden or disabled tab is ignored.
    void DeliverUserSelect(int tab);

    void OnChanged(PropId id) override;

  private:
    struct TabInfo {
        std::string caption;
        bool visible = true;
        bool enabled = true;
    };
    const TabInfo& At(int tab) const;
    TabInfo& At(int tab);

    std::vector<TabInfo> m_tabs;
    int m_tab = 0;
    int m_previousTab = 0;
    std::map<const Control*, int> m_pages;
};

}  // namespace forms
