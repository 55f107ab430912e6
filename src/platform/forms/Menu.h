// A menu entry. Entries nest: the container of a submenu entry is its parent entry, and a
// top-level entry (one on the menu bar) has none. Caption "-" makes a separator.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class Menu : public Control {
  public:
    // `parent` is the menu entry this one drops down from, nullptr on the menu bar.
    Menu(Form* form, Control* parent, std::string name, int index = -1)
        : Control(form, parent, std::move(name), Kind::Menu, index) {}
    Menu(Form* form, std::string name) : Menu(form, nullptr, std::move(name)) {}

    bool HasGeometry() const override { return false; }

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<bool> Checked{this, PropId::Checked, false};

    bool IsSeparator() const { return Caption.get() == "-"; }
    // The entries that drop down from this one, in design order.
    std::vector<Menu*> Items() const;
};

}  // namespace forms
