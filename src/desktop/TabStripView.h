// The adapter of a tab control: its tabs follow the model, a user pick goes back to it, and only
// the shown page's children are visible.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class TabStrip;
}

namespace desktop {

class TabStripWidget;

class TabStripView : public ControlView {
  public:
    TabStripView(forms::TabStrip& strip, FormView& owner, QWidget* parent);

    bool ShowsChild(const forms::Control& child) const override;

  protected:
    void Apply(forms::PropId id) override;

  private:
    void ShowTabs();
    void ShowCurrent();

    forms::TabStrip& m_strip;
    TabStripWidget* m_tabs;
    bool m_applying = false;
};

}  // namespace desktop
