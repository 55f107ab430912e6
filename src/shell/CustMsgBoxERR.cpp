/*
 * Sets the error box's design values: a fixed-border form in the idle colour holding one wrapping
 * label in Arial 12.
 */
#include "shell/CustMsgBoxERR.h"

#include "state/Colours.h"

namespace shell {

// The design values.
CustMsgBoxERR::CustMsgBoxERR() : Form("CustMsgBoxERR") {
    using namespace forms;
    Caption.Init(" ");
    Design(0, 0, 6015, 2415);
    BorderStyle.Init(vbFormFixedSingle);
    BackColor.Init(IdleColour);

    Label1.Caption.Init("Label1");
    Label1.Design(480, 600, 5175, 1575);
    Label1.BackColor.Init(IdleColour);
    // Yellow text sets this box apart from the white notices of the other message boxes.
    Label1.ForeColor.Init(vbYellow);
    Label1.DesignFont("Arial", 12);
    Label1.WordWrap.Init(true);
}

CustMsgBoxERR::~CustMsgBoxERR() = default;

}  // namespace shell
