/*
 * Sets the YES/NO box's design values: a fixed-border form in the idle colour with no control box,
 * a centred wrapping question, and two centred answer labels on the answer grey.
 */
#include "shell/CustMsgBoxBinary.h"

#include "state/Colours.h"

namespace shell {

// The design values.
CustMsgBoxBinary::CustMsgBoxBinary() : Form("CustMsgBoxBinary") {
    using namespace forms;
    Caption.Init(" ");
    Design(0, 0, 6015, 2415);
    BorderStyle.Init(vbFormFixedSingle);
    // With the control box off, the title bar shows no close button.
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
    // The two answers differ in place, box size and font size: YES is 14.25 points and NO is 18.
    lbl_Yes.DesignFont("Arial", 14.25f, true);
    lbl_No.Caption.Init("NO");
    lbl_No.Design(3240, 1320, 1215, 450);
    lbl_No.DesignFont("Arial", 18, true);
    // Only the back colour and alignment are shared; each answer keeps the font and box set above.
    for (Label* answer : {&lbl_Yes, &lbl_No}) {
        answer->BackColor.Init(kAnswerGrey);
        answer->Alignment.Init(vbCenter);
    }
}

CustMsgBoxBinary::~CustMsgBoxBinary() = default;

}  // namespace shell
