// A text box: code and the user write its Text; a write that changes it fires Change.
#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace forms {

class TextBox : public Control {
  public:
    TextBox(Form* form, Control* container, std::string name, int index = -1)
        : Control(form, container, std::move(name), Kind::TextBox, index) {
        BackColor.Init(kSysWindowBackground);
        ForeColor.Init(kSysWindowText);
    }
    TextBox(Form* form, std::string name) : TextBox(form, nullptr, std::move(name)) {}

    Prop<std::string> Text{this, PropId::Text};
    Prop<int> Alignment{this, PropId::Alignment, vbLeftJustify};
    Prop<int> BorderStyle{this, PropId::BorderStyle, vbFixedSingle};
    Prop<bool> Locked{this, PropId::Locked, false};
    Prop<bool> MultiLine{this, PropId::MultiLine, false};
    Prop<int> ScrollBars{this, PropId::Other, 0};
    Prop<int> MaxLength{this, PropId::Other, 0};
    Prop<std::string> PasswordChar{this, PropId::Other};
    int SelStart = 0;
    int SelLength = 0;

    // Asks the view to give the box the keyboard focus, with SelStart and SelLength selected.
    void SetFocus() { Parent().Notify(this, PropId::Focus); }

    Event<> Change;

    // The user typed: the view hands over the whole new text.
    void DeliverTextEdit(const std::string& text) {
        if (TakesInput() && !Locked) Text = text;
    }

    void OnChanged(PropId id) override {
        if (id == PropId::Text) Change();
    }
};

}  // namespace forms
