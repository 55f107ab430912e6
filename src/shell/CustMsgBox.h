// The program's message box: one large line or paragraph of white text on dark grey, which the
// user closes. Every showing starts from these design values: closing unloads the box.
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace shell {

class CustMsgBox : public forms::Form {
  public:
    forms::Label Label1{this, "Label1"};  // the notice
    forms::Label Label2{this, "Label2"};  // "CLOSE [E]"
    forms::CommandButton cmd_YES{this, "cmd_YES"};
    forms::CommandButton cmd_NO{this, "cmd_NO"};

    CustMsgBox();
    ~CustMsgBox() override;
};

}  // namespace shell
