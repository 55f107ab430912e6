/*
 * Collects the menus whose container is this entry, in the order the form lists its controls.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Form.h"

namespace forms {

std::vector<Menu*> Menu::Items() const {
    std::vector<Menu*> items;
    for (Control* c : Parent().Controls()) {
        if (c->GetKind() == Kind::Menu && c->Container() == this) items.push_back(static_cast<Menu*>(c));
    }
    return items;
}

}  // namespace forms
