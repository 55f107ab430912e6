// The YES/NO box: a question and two clickable labels; it has no close button. Every showing
// starts from these design values: an answer unloads the box.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace shell {

class CustMsgBoxBinary : public forms::Form {
  public:
    // The grey of the two answers at rest.
    static constexpr forms::Color kAnswerGrey = 8421504;

    forms::Label Label1{this, "Label1"};  // the question
    forms::Label lbl_Yes{this, "lbl_Yes"};
    forms::Label lbl_No{this, "lbl_No"};

    CustMsgBoxBinary();
    ~CustMsgBoxBinary() override;
};

}  // namespace shell
