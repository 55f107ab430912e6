// A list box: items the code adds and the user picks; setting ListIndex in code fires Click too.
#pragma once

#include "platform/forms/ListControl.h"

namespace forms {

class ListBox : public ListControl {
  public:
    ListBox(Form* form, Control* container, std::string name, int index = -1)
        : ListControl(form, container, std::move(name), Kind::ListBox, index) {
        BackColor.Init(kSysWindowBackground);
        ForeColor.Init(kSysWindowText);
    }
    ListBox(Form* form, std::string name) : ListBox(form, nullptr, std::move(name)) {}

    // The selected item's text, "" when none is selected.
    std::string Text() const { return List(GetListIndex()); }

    // Whether item `index` is selected; an index out of range raises error 381. Without
    // MultiSelect this is the item at ListIndex, and selecting one sets ListIndex; with it each
    // item keeps its own mark and a change of mark fires Click.
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);

    Prop<int> MultiSelect{this, PropId::Other, vbMultiSelectNone};  // design only
};

}  // namespace forms
