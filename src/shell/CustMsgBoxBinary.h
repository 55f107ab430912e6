// The YES/NO box: a question and two clickable labels; it has no close button. Every showing
// starts from these design values: an answer unloads the box.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "state/Vars.h"

namespace shell {

class CustMsgBoxBinary : public forms::Form {
  public:
    // The grey of the two answers at rest.
    static constexpr forms::Color kAnswerGrey = 8421504;

    forms::Label Label1{this, "Label1"};  // the question
    forms::Label lbl_Yes{this, "lbl_Yes"};
    forms::Label lbl_No{this, "lbl_No"};

    CustMsgBoxBinary() : Form("CustMsgBoxBinary") {
        using namespace forms;
        Caption.Init(" ");
        Design(0, 0, 6015, 2415);
        BorderStyle.Init(vbFormFixedSingle);
        ControlBox.Init(false);
        BackColor.Init(IdleColour);

        Label1.Caption.Init("Label 1");
        Label1.Design(120, 240, 5775, 975);
        Label1.BackColor.Init(IdleColour);
        Label1.ForeColor.Init(vbWhite);
        Label1.DesignFont("@Malgun Gothic", 14.25f);
        Label1.Alignment.Init(vbCenter);
        Label1.WordWrap.Init(true);

        lbl_Yes.Caption.Init("YES");
        lbl_Yes.Design(1560, 1440, 975, 330);
        lbl_Yes.DesignFont("Arial", 14.25f, true);
        lbl_No.Caption.Init("NO");
        lbl_No.Design(3240, 1320, 1215, 450);
        lbl_No.DesignFont("Arial", 18, true);
        for (Label* answer : {&lbl_Yes, &lbl_No}) {
            answer->BackColor.Init(kAnswerGrey);
            answer->Alignment.Init(vbCenter);
        }
    }
};

}  // namespace shell
