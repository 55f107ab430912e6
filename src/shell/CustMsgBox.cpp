/*
 * Sets the message box's design values: a fixed-border form in the idle colour, a large centred
 * wrapping notice, a small close hint at the top right, and YES and NO buttons that start hidden.
 */
#include "shell/CustMsgBox.h"

#include "state/Colours.h"

namespace shell {

// The design values.
CustMsgBox::CustMsgBox() : Form("CustMsgBox") {
    using namespace forms;
    Caption.Init(" ");
    Design(0, 0, 6015, 2415);
    BorderStyle.Init(vbFormFixedSingle);
    BackColor.Init(IdleColour);
    // Key preview passes keystrokes to the form before its controls get them.
    KeyPreview.Init(true);

    Label1.Caption.Init("Custom message box");
    Label1.Design(120, 960, 5775, 1335);
    Label1.BackColor.Init(IdleColour);
    Label1.ForeColor.Init(vbWhite);
    Label1.DesignFont("Arial", 14.25f);
    Label1.Alignment.Init(vbCenter);
    Label1.WordWrap.Init(true);

    Label2.Caption.Init("CLOSE [E]");
    Label2.Design(5250, 0, 765, 240);
    Label2.BackColor.Init(IdleColour);
    Label2.ForeColor.Init(vbYellow);
    Label2.DesignFont("Calibri", 9);
    Label2.Alignment.Init(vbCenter);

    cmd_YES.Caption.Init("YES");
    cmd_YES.Design(720, 315, 1815, 495);
    cmd_NO.Caption.Init("NO");
    cmd_NO.Design(3480, 315, 1815, 495);
    // Both buttons share one font and start hidden, so a plain notice shows only its text until
    // code makes them visible.
    for (CommandButton* button : {&cmd_YES, &cmd_NO}) {
        button->DesignFont("MS Sans Serif", 13.5f);
        button->Visible.Init(false);
    }
}

CustMsgBox::~CustMsgBox() = default;

}  // namespace shell
