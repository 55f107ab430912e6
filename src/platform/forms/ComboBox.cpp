#include "platform/forms/ComboBox.h"

#include "platform/basic/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

namespace {
constexpr int kErrTextReadOnly = 383;
}  // namespace

void ComboBox::ShowText(const std::string& text) {
    if (Text.get() == text) return;
    Text.Init(text);
    Parent().Notify(this, PropId::Text);
}

void ComboBox::DeliverTextEdit(const std::string& text) {
    if (!TakesInput() || Locked || Style == vbComboDropdownList) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    Text = text;
    // A typed text is no longer the picked item: ListIndex goes to -1.
    if (GetListIndex() >= 0 && List(GetListIndex()) != Text.get()) ShiftSelection(-1);
}

void ComboBox::OnChanged(PropId id) {
    if (id == PropId::ListIndex) {
        // The edit field shows the pick before Click runs; a pick is no edit, so no Change.
        ShowText(List(GetListIndex()));
        ListControl::OnChanged(id);
        return;
    }
    if (id != PropId::Text) return ListControl::OnChanged(id);
    if (Style != vbComboDropdownList) {
        Change();
        return;
    }
    // A drop-down list shows only its items: code can pick one by its text, nothing else.
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i) == Text.get()) {
            SetListIndex(i);
            return;
        }
    }
    Text.Init(List(GetListIndex()));
    basic::Raise(kErrTextReadOnly, "'Text' property is read-only");
}

void ComboBox::OnItemsChanged(bool cleared) {
    if (cleared) {
        ShowText("");
    } else if (Style == vbComboDropdownList) {
        ShowText(List(GetListIndex()));
    }
}

}  // namespace forms
