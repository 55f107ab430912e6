// The error box of the message box family. Nothing shows it; it keeps its design.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace shell {

class CustMsgBoxERR : public forms::Form {
  public:
    forms::Label Label1{this, "Label1"};

    CustMsgBoxERR();
    ~CustMsgBoxERR() override;
};

}  // namespace shell
