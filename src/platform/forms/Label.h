// A label: a caption that code writes; a write that changes it fires Change.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class Label : public Control {
  public:
    Label(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::Label, index) {}
    Label(Form* form, std::string name) : Label(form, nullptr, std::move(name)) {}

    Prop<std::string> Caption{this, PropId::Caption};
    Prop<int> Alignment{this, PropId::Alignment, vbLeftJustify};
    Prop<int> BackStyle{this, PropId::BackStyle, vbOpaque};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbBSNone};
    Prop<bool> WordWrap{this, PropId::WordWrap, false};
    Prop<bool> AutoSize{this, PropId::AutoSize, false};

    // Fired from OnChanged when the Caption property is reported changed.
    Event<> Change;

    // Of every property change reported to a label, only Caption raises an event; the other
    // properties fire nothing.
    void OnChanged(PropId id) override {
        if (id == PropId::Caption) Change();
    }
};

}  // namespace forms
