// A form's menus as a QMenuBar: top-level entries on the bar, nested entries as QMenus and
// QActions, kept in step with Caption ("&" accelerators, "-" separators), Checked, Visible and
// Enabled. Choosing an entry raises its Click.
#pragma once

#include <unordered_map>

#include "platform/forms/Types.h"

namespace forms {
class Control;
class Menu;
}  // namespace forms

class QAction;
class QMenu;
class QMenuBar;

namespace desktop {

class FormView;

class MenuBarView {
  public:
    MenuBarView(QMenuBar& bar, FormView& owner);
    ~MenuBarView();
    MenuBarView(const MenuBarView&) = delete;
    MenuBarView& operator=(const MenuBarView&) = delete;

    // Adds an entry (its parent entry first, when that is not there yet).
    void Add(forms::Control& menu);
    void Update(forms::Control& menu, forms::PropId id);
    // Whether the bar has a visible entry, which takes its height from the form.
    bool HasVisibleTopLevel() const;

  private:
    struct Entry {
        QAction* action = nullptr;  // the entry in its parent menu or on the bar
        QMenu* submenu = nullptr;   // the menu it drops down, once it has entries
    };
    Entry& EntryOf(forms::Menu& menu);
    QMenu* SubmenuOf(forms::Menu& parent);
    void Apply(forms::Menu& menu, Entry& entry);

    QMenuBar& m_bar;
    FormView& m_owner;
    std::unordered_map<const forms::Menu*, Entry> m_entries;
};

}  // namespace desktop
