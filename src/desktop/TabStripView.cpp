/*
 * Keeps a Qt tab bar in step with a TabStrip model, in both directions. Model changes arrive
 * through Apply: a caption change rebuilds every tab, and a selected-tab change only moves the
 * bar's current index. Both paths end in ShowCurrent, which asks the owning form to reapply its
 * children's visibility. A user pick goes to the model through the view context. The bar is then
 * set back to whatever tab the model kept, while m_applying keeps the view's own writes from
 * counting as picks.
 */
#include "desktop/TabStripView.h"

#include <QTabBar>

#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/TabStripWidget.h"
#include "desktop/ViewContext.h"
#include "platform/forms/TabStrip.h"

namespace desktop {

TabStripView::TabStripView(forms::TabStrip& strip, FormView& owner, QWidget* parent)
    : ControlView(strip, owner), m_strip(strip), m_tabs(new TabStripWidget(parent)) {
    SetWidget(m_tabs);
    Input().Watch(m_tabs->Bar());
    // The tab control raises Click(PreviousTab) from a change of Tab only.
    Input().SetClickFromMouse(false);
    // Qt also emits currentChanged for the view's own addTab, removeTab and setCurrentIndex, so
    // m_applying drops those. After delivery the handler may have unloaded the form, hence the
    // second IsLive check. ShowCurrent then undoes a pick the model refused.
    QObject::connect(m_tabs->Bar(), &QTabBar::currentChanged, this, [this](int tab) {
        if (m_applying || !IsLive()) return;
        Context().Run([&] { m_strip.DeliverUserSelect(tab); });
        if (IsLive()) ShowCurrent();
    });
}

bool TabStripView::ShowsChild(const forms::Control& child) const { return m_strip.IsOnShownPage(child); }

void TabStripView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::Caption:
            ShowTabs();
            break;
        case PropId::SelectedTab:
            ShowCurrent();
            break;
        default:
            break;
    }
}

void TabStripView::ShowTabs() {
    QTabBar* bar = m_tabs->Bar();
    m_applying = true;
    const int count = m_strip.GetTabs();
    while (bar->count() > count) bar->removeTab(bar->count() - 1);
    while (bar->count() < count) bar->addTab(QString());
    for (int tab = 0; tab < count; ++tab) {
        bar->setTabText(tab, ToQString(m_strip.TabCaption(tab)));
        bar->setTabVisible(tab, m_strip.TabVisible(tab));
        bar->setTabEnabled(tab, m_strip.TabEnabled(tab));
    }
    m_applying = false;
    // Last, because removing tabs can move the bar's current index away from the model's tab.
    ShowCurrent();
}

void TabStripView::ShowCurrent() {
    QTabBar* bar = m_tabs->Bar();
    m_applying = true;
    if (bar->currentIndex() != m_strip.GetTab()) bar->setCurrentIndex(m_strip.GetTab());
    m_applying = false;
    // Runs even when the index was already right, so a page's children follow every caption or tab
    // change.
    Owner().ApplyChildVisibility(m_strip);
}

}  // namespace desktop
