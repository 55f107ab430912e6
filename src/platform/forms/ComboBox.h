// A combo box: a list part as a list box's, and a text. Style 0 (drop-down combo) and 1 (simple
// combo) have an edit field whose Text code and user write (Change); with Style 2 (drop-down
// list) Text is the selected item's. A pick from the list sets ListIndex (Click) and Text, and
// fires no Change.
#pragma once

#include "platform/forms/ListControl.h"

namespace forms {

class ComboBox : public ListControl {
  public:
    ComboBox(Form* form, Control* container, std::string name, int index = -1)
        : ListControl(form, container, std::move(name), Kind::ComboBox, index) {
        BackColor.Init(kSysWindowBackground);
        ForeColor.Init(kSysWindowText);
    }
    ComboBox(Form* form, std::string name) : ComboBox(form, nullptr, std::move(name)) {}

    // With Style 2 a write selects the item of that exact text; a text no item has raises error
    // 383 and keeps the old text.
    Prop<std::string> Text{this, PropId::Text};
    Prop<int> Style{this, PropId::Style, vbComboDropdown};  // design only
    Prop<bool> Locked{this, PropId::Locked, false};

    Event<> Change;

    // The user typed into the edit field: the view hands over the whole new text. A text other
    // than the selected item's leaves no item selected (without a Click).
    void DeliverTextEdit(const std::string& text);

    void OnChanged(PropId id) override;

  protected:
    void OnItemsChanged(bool cleared) override;

  private:
    void ShowText(const std::string& text);  // Text without Change
};

}  // namespace forms
