// A check box: Value 0 unticked, 1 ticked, 2 greyed; a write that changes it fires Click.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class CheckBox : public Control {
  public:
    CheckBox(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::CheckBox, index) {}
    CheckBox(Form* form, std::string name) : CheckBox(form, nullptr, std::move(name)) {}

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<int> Value{this, PropId::Value, vbUnchecked};
    Prop<int> Alignment{this, PropId::Alignment, vbLeftJustify};
    Prop<int> Style{this, PropId::Style, 0};

    bool Ticked() const { return Value.get() == vbChecked; }

    // A user click toggles the box; the Click event comes from the change of Value.
    void DeliverUserToggle() {
        if (TakesInput()) Value = (Value == vbChecked) ? vbUnchecked : vbChecked;
    }

    void OnChanged(PropId id) override {
        if (id == PropId::Value) Click();
    }
};

}  // namespace forms
