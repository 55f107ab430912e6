// Forms for the view tests: one with a control of every kind, a game screen and a dialog.
#pragma once

#include "platform/forms/Array.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/RichTextBox.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/WebBrowser.h"

namespace view_test {

using namespace forms;

// The game screen of the tests: a control of every kind, at places that are whole pixels.
class Everything : public Form {
  public:
    // The top-level menu takes no parent menu; the four entries below name it as their parent.
    Menu mnuGame{this, "mnuGame"};
    Menu mnuNew{this, &mnuGame, "mnuNew"};
    // This entry's caption is "-", unlike the other entries.
    Menu mnuSep{this, &mnuGame, "mnuSep"};
    Menu mnuSound{this, &mnuGame, "mnuSound"};
    // This entry starts hidden, so the tests can check that a hidden menu item is not drawn.
    Menu mnuHidden{this, &mnuGame, "mnuHidden"};
    Label lbl_Score{this, "lbl_Score"};
    // This label starts with Visible false, to check that a hidden control is not drawn.
    Label lbl_Hidden{this, "lbl_Hidden"};
    TextBox tb_Name{this, "tb_Name"};
    ListBox lb_Bench{this, "lb_Bench"};
    ComboBox cb_Team{this, "cb_Team"};
    CheckBox chk_Move{this, "chk_Move"};
    OptionButton opt_Home{this, "opt_Home"};
    OptionButton opt_Away{this, "opt_Away"};
    CommandButton cmd_Go{this, "cmd_Go"};
    PictureBox Picture1{this, "Picture1"};
    // Because lbl_1B names Picture1 as its container, its place (1500, 750) is measured inside the
    // picture box, not the form.
    Label lbl_1B{this, &Picture1, "lbl_1B"};
    Image Image1{this, "Image1"};
    Frame Frame8{this, "Frame8"};
    // Like lbl_1B, this label's place is inside Frame8, 150 twips in and 300 down.
    Label lbl_Inning{this, &Frame8, "lbl_Inning"};
    Shape Shape1{this, "Shape1"};
    forms::Line Line1{this, "Line1"};
    Timer tmr_Tick{this, "tmr_Tick"};
    FlexGrid MSFlexGrid1{this, "MSFlexGrid1"};
    RichTextBox RichTextBox1{this, "RichTextBox1"};
    TabStrip SSTab1{this, "SSTab1"};
    // Both tab labels share the place (150, 600) in SSTab1; the constructor's Place calls put each
    // on its own tab.
    Label lbl_Batting{this, &SSTab1, "lbl_Batting"};
    Label lbl_Pitching{this, &SSTab1, "lbl_Pitching"};
    WebBrowser WebBrowser1{this, "WebBrowser1"};
    // This is an array of three labels named lbl_Out with no container, laid out in the loop at
    // the end of the constructor.
    Array<Label> lbl_Out{this, nullptr, "lbl_Out", 3};

    Everything() : Form("Everything") {
        Caption.Init("Kelvane Baseball");
        // Every size here is a multiple of 15, so at the default 15 twips per pixel each side is
        // whole: 12120 / 15 = 808 and 9765 / 15 = 651.
        Design(1500, 1500, 12000 + 120, 9000 + 765);  // inner 12000 x 9000 twips below title and menu bars
        BackColor.Init(Rgb(0, 64, 0));
        mnuGame.Caption.Init("&Game");
        mnuNew.Caption.Init("&New Game");
        mnuSep.Caption.Init("-");
        mnuSound.Caption.Init("Crowd &Sound");
        mnuSound.Checked.Init(true);
        mnuHidden.Caption.Init("Hidden");
        mnuHidden.Visible.Init(false);

        lbl_Score.Design(150, 150, 1500, 300);
        lbl_Score.Caption.Init("0");
        lbl_Score.BackColor.Init(vbYellow);
        lbl_Score.ForeColor.Init(vbBlue);
        lbl_Score.Alignment.Init(vbCenter);
        lbl_Score.DesignFont("Arial", 12, true);
        lbl_Hidden.Design(1800, 150, 1500, 300);
        lbl_Hidden.Caption.Init("hidden");
        lbl_Hidden.Visible.Init(false);
        tb_Name.Design(150, 600, 2400, 315);
        lb_Bench.Design(150, 1050, 2400, 1500);
        cb_Team.Design(150, 2700, 2400, 315);
        cb_Team.Style.Init(vbComboDropdownList);
        chk_Move.Design(150, 3150, 2400, 300);
        chk_Move.Caption.Init("Move players");
        opt_Home.Design(150, 3525, 1200, 300);
        opt_Home.Caption.Init("Home");
        opt_Away.Design(1350, 3525, 1200, 300);
        opt_Away.Caption.Init("Away");
        cmd_Go.Design(150, 3900, 1500, 450);
        cmd_Go.Caption.Init("&Next Up...");

        // At 15 twips per pixel, 2265 x 1680 twips is 151 x 112 pixels.
        Picture1.Design(3000, 150, 2265, 1680);
        Picture1.BackColor.Init(Rgb(0, 128, 0));
        lbl_1B.Design(1500, 750, 300, 300);
        lbl_1B.BackColor.Init(vbWhite);
        Image1.Design(5400, 150, 1500, 1500);
        Image1.Stretch.Init(true);
        Frame8.Design(3000, 1950, 3900, 1200);
        Frame8.Caption.Init("Scoreboard");
        lbl_Inning.Design(150, 300, 900, 300);
        lbl_Inning.Caption.Init("1");
        Shape1.Design(7050, 150, 900, 900);
        Shape1.ShapeKind.Init(vbShapeCircle);
        Shape1.FillStyle.Init(vbFSSolid);
        Shape1.FillColor.Init(vbRed);
        // The line runs flat at y 1200, just below Shape1, which spans 7050 to 7950 across and 150
        // to 1050 down.
        Line1.DesignEnds(7050, 1200, 7950, 1200);
        Line1.BorderColor.Init(vbWhite);
        Line1.BorderWidth.Init(2);
        // The tick timer starts disabled; nothing in the constructor turns it on.
        tmr_Tick.Enabled.Init(false);

        MSFlexGrid1.Design(150, 4500, 5400, 2100);
        RichTextBox1.Design(5700, 4500, 3000, 2100);
        SSTab1.Design(8100, 150, 3600, 2400);
        lbl_Batting.Design(150, 600, 1500, 300);
        lbl_Batting.Caption.Init("BATTING");
        lbl_Pitching.Design(150, 600, 1500, 300);
        lbl_Pitching.Caption.Init("PITCHING");
        // The two tabs are created first, then they get their captions, and then the two labels
        // are placed on tabs 0 and 1.
        SSTab1.SetTabs(2);
        SSTab1.SetTabCaption(0, "BATTING");
        SSTab1.SetTabCaption(1, "PITCHING");
        SSTab1.Place(lbl_Batting, 0);
        SSTab1.Place(lbl_Pitching, 1);
        WebBrowser1.Design(8850, 4500, 3000, 2100);
        for (int i = 0; i < 3; ++i) {
            // The three outs sit 300 twips apart; i = 2 gives a left edge of 7650.
            lbl_Out[i].Design(float(7050 + 300 * i), 3300, 240, 240);
            lbl_Out[i].BackColor.Init(vbRed);
        }
    }
};

// A secondary window: drawn as a panel inside the game window.
class Dialog : public Form {
  public:
    Label lbl_Prompt{this, "lbl_Prompt"};
    TextBox tb_Answer{this, "tb_Answer"};
    CommandButton cmd_OK{this, "cmd_OK"};
    CommandButton cmd_Cancel{this, "cmd_Cancel"};
    Timer tmr_Close{this, "tmr_Close"};

    Dialog() : Form("Dialog") {
        Caption.Init("Steal?");
        // This gives the dialog a fixed-dialog border, unlike the game screen.
        BorderStyle.Init(vbFormFixedDialog);
        // The dialog is designed at (0, 0); ViewShotTest moves it onto the game window before
        // showing it.
        Design(0, 0, 4500, 2400);
        lbl_Prompt.Design(150, 150, 3000, 300);
        lbl_Prompt.Caption.Init("Send the runner?");
        tb_Answer.Design(150, 450, 3000, 315);
        cmd_OK.Design(150, 900, 1200, 450);
        cmd_OK.Caption.Init("OK");
        // OK is marked as the default button and Cancel as the cancel button.
        cmd_OK.Default.Init(true);
        cmd_Cancel.Design(1500, 900, 1200, 450);
        cmd_Cancel.Caption.Init("Cancel");
        cmd_Cancel.Cancel.Init(true);
        // The close timer starts disabled, like the game screen's tick timer.
        tmr_Close.Enabled.Init(false);
    }
};

}  // namespace view_test
