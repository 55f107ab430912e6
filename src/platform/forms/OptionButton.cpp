#include "platform/forms/OptionButton.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

void OptionButton::DeliverUserSelect() {
    if (!TakesInput()) return;
    FormRegistry::DispatchScope scope(Parent().Context().registry);
    Value = true;
}

void OptionButton::OnChanged(PropId id) {
    if (id != PropId::Value || !Value) return;
    // The group is every option button of the same container; clearing them fires nothing.
    for (Control* c : Parent().Controls()) {
        if (c != this && c->GetKind() == Kind::OptionButton && c->Container() == Container()) {
            static_cast<OptionButton*>(c)->Value = false;
        }
    }
    Click();
}

}  // namespace forms
