// The rosters-and-lineups window "Rosters-Lineups" and, through its controls, the store of both
// teams of the game: the batting and pitching grids, the batting orders, benches and staffs, and
// each team's name, logo, colours and current pitcher. Its design, in design order.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/forms/Controls.h"
#include "teams/Tables.h"

namespace teams {

class PlayerDataForm : public forms::Form {
  public:
    // --- Visitor half (top) ---
    forms::Label Label1{this, "Label1"};      // the fixed title "VISITOR"
    forms::Image Picture3{this, "Picture3"};  // visitor logo
    // The visitor's caption: the scoreboard name at load time, in the team's colours.
    forms::Label lbl_VisitingTeam{this, "lbl_VisitingTeam"};
    forms::Label Label2{this, "Label2"};  // "Current Pitcher:"
    forms::Label lbl_VisPitcher{this, "lbl_VisPitcher"};
    // Batting grid on tab 0, pitching grid on tab 1.
    forms::TabStrip SSTab2{this, "SSTab2"};
    forms::FlexGrid MSHFlexGrid3{this, &SSTab2, "MSHFlexGrid3"};
    forms::FlexGrid MSHFlexGrid1{this, &SSTab2, "MSHFlexGrid1"};
    // The list panel: bench, batting order and the buttons that move a batter in the order.
    forms::Label lbl_VisitorTeam2{this, "lbl_VisitorTeam2"};
    forms::Shape Shape1{this, "Shape1"};
    forms::Label Label3{this, "Label3"};  // "BENCH"
    forms::ListBox lb_Team1Roster{this, "lb_Team1Roster"};
    forms::Label Label4{this, "Label4"};  // "LINEUP [9-player limit]"
    forms::ListBox lb_Team1Players{this, "lb_Team1Players"};
    forms::CommandButton cmdMoveUp{this, "cmdMoveUp"};
    forms::CommandButton cmdMoveDown{this, "cmdMoveDown"};
    forms::Label lbl_VisPitchers{this, "lbl_VisPitchers"};  // "VIS PITCHERS"
    forms::ListBox lb_VisPitchers{this, "lb_VisPitchers"};

    // --- Between the halves ---
    forms::Image Image1{this, "Image1"};  // photo of the player last looked up
    // The field diagram of lineup editing: drop targets for every position, the DH and the bench.
    forms::Frame Frame1{this, "Frame1"};
    forms::Image Image2{this, &Frame1, "Image2"};
    forms::Shape shp_HomePlate{this, &Frame1, "shp_HomePlate"};
    forms::Shape shp_Mound{this, &Frame1, "shp_Mound"};
    forms::Label lbl_C{this, &Frame1, "lbl_C"};
    forms::Label lbl_1B{this, &Frame1, "lbl_1B"};
    forms::Label lbl_2B{this, &Frame1, "lbl_2B"};
    forms::Label lbl_3B{this, &Frame1, "lbl_3B"};
    forms::Label lbl_SS{this, &Frame1, "lbl_SS"};
    forms::Label lbl_LF{this, &Frame1, "lbl_LF"};
    forms::Label lbl_CF{this, &Frame1, "lbl_CF"};
    forms::Label lbl_RF{this, &Frame1, "lbl_RF"};
    forms::Label lbl_P{this, &Frame1, "lbl_P"};
    forms::Label lbl_DH{this, &Frame1, "lbl_DH"};
    forms::Label lbl_Bench{this, &Frame1, "lbl_Bench"};
    // The list pressed last (1 visitor bench, 2 visitor lineup, 3 home lineup, 4 home bench, 0
    // none or a staff list), the staff list pressed last (1 visitor, 2 home) and the pinch-runner
    // flag.
    forms::TextBox tb_Player_LB_Selected{this, &Frame1, "tb_Player_LB_Selected"};
    forms::TextBox tb_Pitcher_LB_Selected{this, &Frame1, "tb_Pitcher_LB_Selected"};
    forms::TextBox tb_ChangeRunner{this, &Frame1, "tb_ChangeRunner"};
    // "SET Pitcher(s)": hidden; the pitcher drop runs its click procedure directly.
    forms::Label lbl_SetPitcher{this, "lbl_SetPitcher"};
    forms::Label Label16{this, "Label16"};    // "ABORT GAME"
    forms::Label Label5{this, "Label5"};      // a hidden "X"
    forms::Label lbl_exit{this, "lbl_exit"};  // "X": leaves the window through the lineup check

    // --- Home half (bottom) ---
    forms::Label Label6{this, "Label6"};      // the fixed title "HOME"
    forms::Image Picture4{this, "Picture4"};  // home logo
    forms::Label lbl_HomeTeam{this, "lbl_HomeTeam"};
    forms::Label Label7{this, "Label7"};  // "Current Pitcher:"
    forms::Label lbl_HomePitcher{this, "lbl_HomePitcher"};
    forms::TabStrip SSTab1{this, "SSTab1"};
    forms::FlexGrid MSHFlexGrid4{this, &SSTab1, "MSHFlexGrid4"};
    forms::FlexGrid MSHFlexGrid2{this, &SSTab1, "MSHFlexGrid2"};
    forms::Label lbl_HomeTeam2{this, "lbl_HomeTeam2"};
    forms::Shape Shape2{this, "Shape2"};
    forms::Label Label8{this, "Label8"};  // "BENCH"
    forms::ListBox lb_Team2Roster{this, "lb_Team2Roster"};
    forms::Label Label9{this, "Label9"};  // "LINEUP [9-player limit]"
    forms::ListBox lb_Team2Players{this, "lb_Team2Players"};
    forms::CommandButton cmdMoveUp2{this, "cmdMoveUp2"};
    forms::CommandButton cmdMoveDown2{this, "cmdMoveDown2"};
    forms::Label lbl_HomePitchers{this, "lbl_HomePitchers"};  // "HOME PITCHERS"
    forms::ListBox lb_HomePitchers{this, "lb_HomePitchers"};

    // --- Hidden: the store's scalar fields (all values are text) ---
    forms::Label lbl_TeamName1{this, "lbl_TeamName1"};
    forms::Label lbl_TeamName2{this, "lbl_TeamName2"};
    // Team colours as colour-number text ("&H80000005&" or decimal) and logo file names.
    forms::TextBox tb_VisBackColor{this, "tb_VisBackColor"};
    forms::TextBox tb_HomeBackColor{this, "tb_HomeBackColor"};
    forms::TextBox tb_VisForeColor{this, "tb_VisForeColor"};
    forms::TextBox tb_HomeForeColor{this, "tb_HomeForeColor"};
    forms::TextBox tb_VisLogo{this, "tb_VisLogo"};
    forms::TextBox tb_HomeLogo{this, "tb_HomeLogo"};
    // Each side's looks row as it came from the game database.
    forms::FlexGrid grd_VisLogo{this, "grd_VisLogo"};
    forms::FlexGrid grd_HomeLogo{this, "grd_HomeLogo"};
    // The current pitchers' rows in the pitching grids, "0" for none, and the ones last replaced.
    forms::TextBox tb_pitcher1{this, "tb_pitcher1"};
    forms::TextBox tb_pitcher2{this, "tb_pitcher2"};
    forms::TextBox tb_VisPreviousPitcher{this, "tb_VisPreviousPitcher"};
    forms::TextBox tb_HomePreviousPitcher{this, "tb_HomePreviousPitcher"};
    forms::TextBox tb_PreviousPitcher1{this, "tb_PreviousPitcher1"};
    forms::TextBox tb_PreviousPitcher2{this, "tb_PreviousPitcher2"};
    forms::TextBox tb_VisStarter{this, "tb_VisStarter"};
    forms::TextBox tb_HomeStarter{this, "tb_HomeStarter"};
    // "1" once both pitchers are set: from then on the lineups are no longer rebuilt from the grids.
    forms::TextBox tb_Initialize{this, "tb_Initialize"};
    // Kept with a saved game.
    forms::TextBox tb_VisPitchersCount{this, "tb_VisPitchersCount"};
    forms::TextBox tb_HomePitchersCount{this, "tb_HomePitchersCount"};
    forms::TextBox tb_Roster1ListCount{this, "tb_Roster1ListCount"};
    forms::TextBox tb_Roster2ListCount{this, "tb_Roster2ListCount"};
    forms::TextBox tb_Team1PlayersValidate{this, "tb_Team1PlayersValidate"};
    forms::TextBox tb_Team2PlayersValidate{this, "tb_Team2PlayersValidate"};
    forms::TextBox tb_SaveGameInitiated{this, "tb_SaveGameInitiated"};
    // Carried for other parts of the game: the ballpark layout buffers and the list selection.
    forms::TextBox tb_FieldMarkers{this, "tb_FieldMarkers"};
    forms::Label lbl_BallparkPathPart2{this, "lbl_BallparkPathPart2"};
    forms::TextBox tb_ListSelected{this, "tb_ListSelected"};
    // The drops' working fields: the batting-order player last pressed (name and "=" + position),
    // and the player being dropped.
    forms::TextBox tb_SwapGuy{this, "tb_SwapGuy"};
    forms::TextBox tb_SwapExt{this, "tb_SwapExt"};
    forms::TextBox tb_dropped{this, "tb_dropped"};
    forms::TextBox tb_ExtDropped{this, "tb_ExtDropped"};
    // Keeps the benches free of empty items.
    forms::Timer Timer1{this, "Timer1"};
    // Dead boxes: hidden and disabled, read and written by nobody.
    forms::TextBox Text1{this, "Text1"};
    forms::TextBox Text2{this, "Text2"};

    PlayerDataForm();

    // The grids of one side.
    forms::FlexGrid& BattingGrid(bool home) { return home ? MSHFlexGrid4 : MSHFlexGrid3; }
    forms::FlexGrid& PitchingGrid(bool home) { return home ? MSHFlexGrid2 : MSHFlexGrid1; }
};

// The design values.
inline PlayerDataForm::PlayerDataForm() : Form("PlayerDataForm") {
    using namespace forms;
    constexpr Color kWindowGrey = kButtonGrey;
    constexpr Color kLightGrey = 14737632;
    constexpr Color kDiagramBrown = 5146789;
    constexpr Color kAbortRed = 192;
    constexpr float kHomeTop = 6000;  // where the home half starts

    Caption.Init("Rosters-Lineups");
    Design(0, 0, 17880, 10245);
    BorderStyle.Init(vbFormBorderNone);
    ControlBox.Init(false);
    BackColor.Init(kWindowGrey);

    // One team's half: `top` is where it starts, `gridHeight` the height of its tab control.
    struct Half {
        Label& title;
        Image& logo;
        Label& caption;
        Label& currentCaption;
        Label& currentPitcher;
        TabStrip& tabs;
        FlexGrid& batting;
        FlexGrid& pitching;
        Label& panelName;
        Shape& panel;
        Label& benchHeader;
        ListBox& bench;
        Label& lineupHeader;
        ListBox& lineup;
        CommandButton& up;
        CommandButton& down;
        Label& staffHeader;
        ListBox& staff;
    };
    const auto layOut = [&](const Half& h, float top, float tabHeight, const char* side, const char* staff) {
        h.title.Caption.Init(side);
        h.title.Design(120, top + 60, 2400, 300);
        h.title.DesignFont("Arial", 12, true);
        h.title.Alignment.Init(vbCenter);
        h.title.BackColor.Init(kWindowGrey);
        h.title.ForeColor.Init(vbWhite);

        h.logo.Design(420, top + 420, 1800, 1350);
        h.logo.Stretch.Init(true);

        h.caption.Caption.Init(side);
        h.caption.Design(120, top + 1860, 2400, 375);
        h.caption.DesignFont("Arial", 9.75f, true);
        h.caption.Alignment.Init(vbCenter);
        h.caption.BorderStyle.Init(vbFixedSingle);
        h.caption.BackColor.Init(kSysWindowBackground);
        h.caption.ForeColor.Init(vbBlack);

        h.currentCaption.Caption.Init("Current Pitcher:");
        h.currentCaption.Design(120, top + 2340, 2400, 255);
        h.currentCaption.DesignFont("Arial", 9, true);
        h.currentCaption.BackColor.Init(kWindowGrey);
        h.currentCaption.ForeColor.Init(vbWhite);
        h.currentPitcher.Design(120, top + 2595, 2400, 285);
        h.currentPitcher.DesignFont("Arial", 9.75f, true);
        h.currentPitcher.Alignment.Init(vbCenter);
        h.currentPitcher.BorderStyle.Init(vbFixedSingle);
        h.currentPitcher.BackColor.Init(vbBlack);
        h.currentPitcher.ForeColor.Init(vbYellow);

        h.tabs.Design(2640, top + 60, 7440, tabHeight);
        h.tabs.DesignFont("Arial Narrow", 9.75f, true);
        h.tabs.Tabs = 2;
        h.tabs.SetTabCaption(0, "BATTING");
        h.tabs.SetTabCaption(1, "PITCHING");
        for (FlexGrid* grid : {&h.batting, &h.pitching}) {
            grid->Design(60, 360, 7320, tabHeight - 420);
            grid->DesignFont("Calibri", 9);
            grid->Cols = kGridCols;
            grid->SetColWidth(kNameCol, static_cast<int>(kNameWidth));
            grid->SetColWidth(kTeamCol, static_cast<int>(kTeamWidth));
            grid->SetColWidth(kHiddenCol, 0);
            grid->BackColorBkg.Init(kWindowGrey);
        }
        h.pitching.SetColWidth(0, static_cast<int>(kRowNumberWidth));
        h.tabs.Place(h.batting, 0);
        h.tabs.Place(h.pitching, 1);

        h.panelName.Caption.Init(side);
        h.panelName.Design(10200, top + 60, 4800, 300);
        h.panelName.DesignFont("Arial", 11.25f, true);
        h.panelName.Alignment.Init(vbCenter);
        h.panelName.BackColor.Init(kWindowGrey);
        h.panelName.ForeColor.Init(vbWhite);
        h.panel.Design(10200, top + 360, 4800, tabHeight - 300);
        h.panel.BorderWidth.Init(2);
        h.panel.BorderColor.Init(vbBlack);

        const float listHeight = tabHeight - 780;
        h.benchHeader.Caption.Init("BENCH");
        h.benchHeader.Design(10260, top + 420, 2040, 255);
        h.lineupHeader.Caption.Init("LINEUP [9-player limit]");
        h.lineupHeader.Design(12360, top + 420, 2040, 255);
        h.staffHeader.Caption.Init(staff);
        h.staffHeader.Design(15120, top + 60, 2640, 300);
        h.staffHeader.BorderStyle.Init(vbFixedSingle);
        for (Label* header : {&h.benchHeader, &h.lineupHeader, &h.staffHeader}) {
            header->DesignFont("Arial", 8.25f, true);
            header->Alignment.Init(vbCenter);
            header->BackColor.Init(kWindowGrey);
            header->ForeColor.Init(vbWhite);
        }
        h.bench.Design(10260, top + 675, 2040, listHeight);
        h.lineup.Design(12360, top + 675, 2040, listHeight);
        h.staff.Design(15120, top + 360, 2640, tabHeight - 300);
        for (ListBox* list : {&h.bench, &h.lineup, &h.staff}) {
            list->DesignFont("Arial", 8.25f);
            list->BackColor.Init(vbBlack);
            list->ForeColor.Init(kLightGrey);
            list->Enabled.Init(false);
        }

        h.up.Caption.Init("UP");
        h.up.Design(14460, top + 1200, 480, 375);
        h.up.ToolTipText.Init("Move player up the list");
        h.down.Caption.Init("DN");
        h.down.Design(14460, top + 1680, 480, 375);
        h.down.ToolTipText.Init("Move player down the list");
        for (CommandButton* button : {&h.up, &h.down}) button->DesignFont("Arial", 8.25f, true);
    };
    layOut({Label1, Picture3, lbl_VisitingTeam, Label2, lbl_VisPitcher, SSTab2, MSHFlexGrid3, MSHFlexGrid1,
            lbl_VisitorTeam2, Shape1, Label3, lb_Team1Roster, Label4, lb_Team1Players, cmdMoveUp, cmdMoveDown,
            lbl_VisPitchers, lb_VisPitchers},
           0, 3420, "VISITOR", "VIS PITCHERS");
    // The window is drawn inside the game window, whose inner height is less than this window's:
    // the home half keeps clear of the bottom edge.
    layOut({Label6, Picture4, lbl_HomeTeam, Label7, lbl_HomePitcher, SSTab1, MSHFlexGrid4, MSHFlexGrid2,
            lbl_HomeTeam2, Shape2, Label8, lb_Team2Roster, Label9, lb_Team2Players, cmdMoveUp2, cmdMoveDown2,
            lbl_HomePitchers, lb_HomePitchers},
           kHomeTop, 3960, "HOME", "HOME PITCHERS");
    Picture3.ToolTipText.Init("Visitor logo");
    Picture4.ToolTipText.Init("Home logo");
    // Three lists carry their own name as their one design item; the window's loading empties
    // the two staffs.
    lb_Team2Players.AddItem("lb_Team2Players");
    lb_VisPitchers.AddItem("lb_VisPitchers");
    lb_HomePitchers.AddItem("lb_HomePitchers");

    Image1.Design(7440, 3600, 1620, 2280);
    Image1.Stretch.Init(true);
    Image1.BorderStyle.Init(vbFixedSingle);

    Frame1.Design(9225, 3550, 3735, 2370);
    Frame1.BorderStyle.Init(vbBSNone);
    Frame1.BackColor.Init(kLightGrey);
    Image2.Design(0, 0, 3735, 2370);
    Image2.Stretch.Init(true);
    shp_HomePlate.Design(1620, 1745, 600, 600);
    shp_Mound.Design(1665, 1160, 510, 465);
    for (Shape* spot : {&shp_HomePlate, &shp_Mound}) {
        spot->ShapeKind.Init(vbShapeCircle);
        spot->FillStyle.Init(vbFSSolid);
        spot->FillColor.Init(kDiagramBrown);
        spot->BorderColor.Init(kDiagramBrown);
    }
    struct Spot {
        Label* label;
        const char* caption;
        float left, top, width;
    };
    const Spot spots[] = {{&lbl_C, "C", 1665, 1935, 495},        {&lbl_1B, "1B", 2520, 1200, 345},
                          {&lbl_2B, "2B", 2205, 720, 345},       {&lbl_3B, "3B", 960, 1200, 345},
                          {&lbl_SS, "SS", 1280, 720, 345},       {&lbl_LF, "LF", 480, 360, 345},
                          {&lbl_CF, "CF", 1750, 80, 345},        {&lbl_RF, "RF", 2880, 360, 345},
                          {&lbl_P, "P", 1740, 1260, 345},        {&lbl_DH, "DH", 480, 1920, 345},
                          {&lbl_Bench, "BENCH", 2760, 1920, 735}};
    for (const Spot& spot : spots) {
        spot.label->Caption.Init(spot.caption);
        spot.label->Design(spot.left, spot.top, spot.width, 255);
        spot.label->DesignFont("Arial", 8.25f, true);
        spot.label->Alignment.Init(vbCenter);
        spot.label->BackColor.Init(vbWhite);
        spot.label->ForeColor.Init(vbBlack);
    }
    lbl_C.BackColor.Init(kDiagramBrown);
    for (const Spot& spot : spots) spot.label->OLEDropMode.Init(vbOLEDropManual);
    lb_VisPitchers.OLEDragMode.Init(vbOLEDragAutomatic);
    lb_HomePitchers.OLEDragMode.Init(vbOLEDragAutomatic);

    lbl_SetPitcher.Caption.Init("SET Pitcher(s)");
    lbl_SetPitcher.Design(13080, 3600, 1935, 375);
    lbl_SetPitcher.Visible.Init(false);

    Label16.Caption.Init("ABORT GAME");
    Label16.Design(15240, 4440, 2175, 375);
    Label16.DesignFont("Arial", 14.25f, true);
    Label16.Alignment.Init(vbCenter);
    Label16.ForeColor.Init(kAbortRed);
    Label16.BackColor.Init(kWindowGrey);
    Label16.ToolTipText.Init("WARNING: Exit Kelvane Baseball");

    Label5.Caption.Init("X");
    Label5.Design(17400, 3600, 360, 360);
    Label5.BackColor.Init(kSysButtonFace);
    Label5.Visible.Init(false);
    lbl_exit.Caption.Init("X");
    lbl_exit.Design(17400, 3600, 360, 360);
    lbl_exit.DesignFont("Arial", 12, true);
    lbl_exit.Alignment.Init(vbCenter);
    lbl_exit.BorderStyle.Init(vbFixedSingle);
    lbl_exit.BackColor.Init(kWindowGrey);
    lbl_exit.ForeColor.Init(vbWhite);
    lbl_exit.ToolTipText.Init("Close");

    for (Label* hidden : {&lbl_TeamName1, &lbl_TeamName2, &lbl_BallparkPathPart2}) {
        hidden->Design(0, 0, 1215, 255);
        hidden->Visible.Init(false);
    }
    const std::pair<TextBox*, std::string_view> boxes[] = {
        {&tb_VisBackColor, kDefaultBackColour},
        {&tb_HomeBackColor, kDefaultBackColour},
        {&tb_VisForeColor, kDefaultForeColour},
        {&tb_HomeForeColor, kDefaultForeColour},
        {&tb_VisLogo, kDefaultLogo},
        {&tb_HomeLogo, kDefaultLogo},
        {&tb_pitcher1, "0"},
        {&tb_pitcher2, "0"},
        {&tb_VisPreviousPitcher, ""},
        {&tb_HomePreviousPitcher, ""},
        {&tb_PreviousPitcher1, "0"},
        {&tb_PreviousPitcher2, "0"},
        {&tb_VisStarter, "0"},
        {&tb_HomeStarter, "0"},
        {&tb_Initialize, "0"},
        {&tb_VisPitchersCount, ""},
        {&tb_HomePitchersCount, ""},
        {&tb_Roster1ListCount, ""},
        {&tb_Roster2ListCount, ""},
        {&tb_Team1PlayersValidate, ""},
        {&tb_Team2PlayersValidate, ""},
        {&tb_SaveGameInitiated, "0"},
        {&tb_FieldMarkers, ""},
        {&tb_ListSelected, ""},
        {&tb_Player_LB_Selected, "0"},
        {&tb_Pitcher_LB_Selected, "0"},
        {&tb_ChangeRunner, "0"},
        {&tb_SwapGuy, ""},
        {&tb_SwapExt, ""},
        {&tb_dropped, ""},
        {&tb_ExtDropped, ""},
        {&Text1, ""},
        {&Text2, ""},
    };
    for (const auto& [box, text] : boxes) {
        box->Text.Init(std::string(text));
        box->Design(0, 0, 1215, 285);
        box->Visible.Init(false);
    }
    Text1.Enabled.Init(false);
    Text2.Enabled.Init(false);
    Timer1.Interval.Init(100);
    for (FlexGrid* looks : {&grd_VisLogo, &grd_HomeLogo}) {
        looks->Design(0, 0, 1215, 615);
        looks->Visible.Init(false);
    }
}

}  // namespace teams
