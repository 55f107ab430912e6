// An option button: one of a group, the option buttons of the same container. Value = true fires
// Click and clears the others of the group, which fire nothing; Value = false fires nothing.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class OptionButton : public Control {
  public:
    OptionButton(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::OptionButton, index) {}
    OptionButton(Form* form, std::string name) : OptionButton(form, nullptr, std::move(name)) {}

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<bool> Value{this, PropId::Value, false};
    Prop<int> Alignment{this, PropId::Alignment, vbLeftJustify};
    Prop<int> Style{this, PropId::Style, 0};  // 1 graphical: shown as a button

    // The user clicked the button: it becomes the group's selected one.
    void DeliverUserSelect();

    void OnChanged(PropId id) override;
};

}  // namespace forms
