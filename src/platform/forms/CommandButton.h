// A push button.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class CommandButton : public Control {
  public:
    CommandButton(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::CommandButton, index) {}
    CommandButton(Form* form, std::string name) : CommandButton(form, nullptr, std::move(name)) {}

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<int> Style{this, PropId::Style, 0};  // 1 graphical: BackColor shows
    // Default and Cancel both report their changes as PropId::Other, so the id alone cannot tell a
    // listener which of the two changed.
    Prop<bool> Default{this, PropId::Other, false};
    Prop<bool> Cancel{this, PropId::Other, false};
};

}  // namespace forms
