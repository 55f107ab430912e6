// An image: a picture file shown at its size or stretched to the control.
#pragma once

#include <string>

#include "platform/forms/Control.h"

namespace forms {

class Image : public Control {
  public:
    Image(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::Image, index) {}
    Image(Form* form, std::string name) : Image(form, nullptr, std::move(name)) {}

    // The picture's file, "" for none ("Picture = Nothing"). Callers check the file through the
    // Pictures service before they set it; a file that does not load keeps the old picture.
    Prop<std::string> Picture{this, PropId::Picture};
    bool HasPicture() const { return !Picture.get().empty(); }

    Prop<bool> Stretch{this, PropId::Stretch, false};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbBSNone};
};

}  // namespace forms
