// The error box of the message box family. Nothing shows it; it keeps its design.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "state/Vars.h"

namespace shell {

class CustMsgBoxERR : public forms::Form {
  public:
    forms::Label Label1{this, "Label1"};

    CustMsgBoxERR() : Form("CustMsgBoxERR") {
        using namespace forms;
        Caption.Init(" ");
        Design(0, 0, 6015, 2415);
        BorderStyle.Init(vbFormFixedSingle);
        BackColor.Init(IdleColour);

        Label1.Caption.Init("Label1");
        Label1.Design(480, 600, 5175, 1575);
        Label1.BackColor.Init(IdleColour);
        Label1.ForeColor.Init(vbYellow);
        Label1.DesignFont("Arial", 12);
        Label1.WordWrap.Init(true);
    }
};

}  // namespace shell
