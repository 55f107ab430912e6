// A frame: a captioned border around other controls; a container. Its children are measured in
// the units of the frame's own container.
#pragma once

#include <string>

#include "platform/forms/Control.h"

namespace forms {

class Frame : public Control {
  public:
    Frame(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::Frame, index) {}
    Frame(Form* form, std::string name) : Frame(form, nullptr, std::move(name)) {}

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFixedSingle};
};

}  // namespace forms
