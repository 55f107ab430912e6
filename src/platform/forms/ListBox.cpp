/*
 * Selection per item has two modes. Without MultiSelect it maps onto ListIndex, whose change fires
 * Click through the list's own handling; with it, each item's mark changes directly, the view is
 * told, and Click fires only when a mark actually changed.
 */
#include "platform/forms/ListBox.h"

#include "platform/forms/Form.h"

namespace forms {

bool ListBox::Selected(int index) const {
    CheckIndex(index);
    return MultiSelect == vbMultiSelectNone ? index == GetListIndex() : ItemSelected(index);
}

void ListBox::SetSelected(int index, bool selected) {
    CheckIndex(index);
    if (MultiSelect == vbMultiSelectNone) {
        if (selected) {
            SetListIndex(index);
        } else if (index == GetListIndex()) {
            SetListIndex(-1);
        }
        return;
    }
    if (ItemSelected(index) == selected) return;
    SetItemSelected(index, selected);
    Parent().Notify(this, PropId::ListIndex);
    Click();
}

}  // namespace forms
