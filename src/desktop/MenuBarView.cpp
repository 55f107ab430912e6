/*
 * Mirrors a form's menu tree onto a QMenuBar. Each menu gets one QAction, created lazily by
 * EntryOf, which builds the parent's entry and that parent's QMenu first, so menus can be added in
 * any order. Property changes and clicks both end in Apply, which copies caption, separator,
 * check, visibility and enabled state onto the action.
 */
#include "desktop/MenuBarView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "desktop/FormView.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "platform/forms/Menu.h"

namespace desktop {

MenuBarView::MenuBarView(QMenuBar& bar, FormView& owner) : m_bar(bar), m_owner(owner) {}

MenuBarView::~MenuBarView() = default;

void MenuBarView::Add(forms::Control& control) { EntryOf(static_cast<forms::Menu&>(control)); }

QMenu* MenuBarView::SubmenuOf(forms::Menu& parent) {
    Entry& entry = EntryOf(parent);
    // The submenu is made only when a first child needs it, so an entry with no children stays a
    // plain action.
    if (!entry.submenu) {
        entry.submenu = new QMenu(&m_bar);
        entry.submenu->setTitle(entry.action->text());
        entry.action->setMenu(entry.submenu);
    }
    return entry.submenu;
}

MenuBarView::Entry& MenuBarView::EntryOf(forms::Menu& menu) {
    // An entry that already exists is returned as it is. Otherwise it is created, and the call
    // through SubmenuOf builds any missing ancestors first.
    if (auto it = m_entries.find(&menu); it != m_entries.end()) return it->second;
    auto* parent = static_cast<forms::Menu*>(menu.Container());
    QWidget* holder = parent ? static_cast<QWidget*>(SubmenuOf(*parent)) : static_cast<QWidget*>(&m_bar);
    auto* action = new QAction(holder);
    action->setObjectName(ToQString(menu.Name()));
    holder->addAction(action);
    QObject::connect(action, &QAction::triggered, action, [this, &menu] {
        // A window that takes no input (disabled, or under a modal form or a box) runs no command.
        if (!m_owner.IsLive() || m_owner.IsBlocked()) return;
        m_owner.Context().Run([&menu] { menu.DeliverClick(); });
        // Choosing an entry checks nothing by itself: the code's Checked stays what is shown.
        if (m_owner.IsLive()) Apply(menu, m_entries[&menu]);
    });
    Entry& entry = m_entries[&menu];
    entry.action = action;
    Apply(menu, entry);
    return entry;
}

void MenuBarView::Update(forms::Control& control, forms::PropId) {
    auto& menu = static_cast<forms::Menu&>(control);
    Apply(menu, EntryOf(menu));
}

void MenuBarView::Apply(forms::Menu& menu, Entry& entry) {
    QAction* action = entry.action;
    action->setSeparator(menu.IsSeparator());
    action->setText(ToQString(menu.Caption));
    if (entry.submenu) entry.submenu->setTitle(action->text());
    // Once an action is made checkable it stays so; a later false only unchecks it.
    action->setCheckable(menu.Checked || action->isCheckable());
    action->setChecked(menu.Checked);
    action->setVisible(menu.Visible);
    action->setEnabled(menu.Enabled);
}

bool MenuBarView::HasVisibleTopLevel() const {
    for (const auto& [menu, entry] : m_entries) {
        if (menu->Container() == nullptr && menu->Visible) return true;
    }
    return false;
}

}  // namespace desktop
