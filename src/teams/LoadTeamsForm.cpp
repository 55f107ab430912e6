/*
 * Sets the design values of the "Load Teams" dialog: its caption, fixed single border and grey
 * background, then the place and look of each control. Controls that share a look are set together
 * in loops over pointers to them. Both "LOADED" labels and lbl_SetLineups start hidden, and both
 * name boxes start disabled.
 */
#include "teams/LoadTeamsForm.h"

#include "teams/Tables.h"

namespace teams {

// The design values.
LoadTeamsForm::LoadTeamsForm() : Form("LoadTeamsForm") {
    using namespace forms;
    constexpr Color kDialogGrey = 4210752;
    constexpr Color kNameBox = 16777152;

    Caption.Init("Load Teams");
    Design(0, 0, 6030, 3810);
    BorderStyle.Init(vbFormFixedSingle);
    BackColor.Init(kDialogGrey);

    Combo1.Text.Init("Teams");
    Combo1.Design(2280, 750, 1545, 315);
    Combo1.ForeColor.Init(vbBlack);
    Combo1.ToolTipText.Init("Year");

    lbl_LoadVisitor.Caption.Init("Load VISITOR Team");
    lbl_LoadVisitor.Design(720, 1770, 1575, 615);
    lbl_LoadHome.Caption.Init("Load HOME Team");
    lbl_LoadHome.Design(3720, 1770, 1575, 615);
    // Only the two load labels get this font and word wrap; lbl_SetLineups gets its own larger
    // font below.
    for (Label* button : {&lbl_LoadVisitor, &lbl_LoadHome}) {
        button->DesignFont("Arial", 11.25f, true);
        button->WordWrap.Init(true);
    }

    lbl_LoadedVisitor.Design(600, 1410, 1695, 255);
    lbl_LoadedHome.Design(3600, 1410, 1815, 255);
    for (Label* loaded : {&lbl_LoadedVisitor, &lbl_LoadedHome}) {
        loaded->Caption.Init("LOADED");
        loaded->DesignFont("Arial", 9.75f, true);
        loaded->BackColor.Init(kDialogGrey);
        loaded->ForeColor.Init(vbWhite);
        loaded->Alignment.Init(vbCenter);
        loaded->Visible.Init(false);
    }

    tb_VIS.Design(810, 2475, 1380, 285);
    tb_HOME.Design(3825, 2475, 1370, 285);
    tb_HOME.ToolTipText.Init("Team name goes here");
    for (TextBox* name : {&tb_VIS, &tb_HOME}) {
        name->BackColor.Init(kNameBox);
        name->Alignment.Init(vbCenter);
        name->Enabled.Init(false);
    }

    lbl_SetLineups.Caption.Init("Set Pitchers/Lineups");
    lbl_SetLineups.Design(840, 3030, 4275, 420);
    lbl_SetLineups.DesignFont("Arial", 15.75f, true);
    lbl_SetLineups.Visible.Init(false);

    // This last loop sets the button grey and centring on the three labels the code treats as
    // buttons: both load labels and lbl_SetLineups.
    for (Label* button : {&lbl_LoadVisitor, &lbl_LoadHome, &lbl_SetLineups}) {
        button->BackColor.Init(kButtonGrey);
        button->Alignment.Init(vbCenter);
    }
}

LoadTeamsForm::~LoadTeamsForm() = default;

}  // namespace teams
