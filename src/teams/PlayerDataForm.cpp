/*
 * Sets the design values of the "Rosters-Lineups" window: a borderless 17880 by 10245 form, then
 * both team halves drawn by one layout lambda (visitor at top 0, home at kHomeTop), then the field
 * diagram and the abort and exit labels between them, and last the hidden boxes and grids that
 * hold the store's starting text. Each control gets its place, font, colours and initial state
 * through the Init and Design calls, so this constructor only fixes the look and starting values,
 * with no game data.
 */
#include "teams/PlayerDataForm.h"

#include <initializer_list>
#include <utility>

#include "teams/Tables.h"

namespace teams {

// The design values.
PlayerDataForm::PlayerDataForm() : Form("PlayerDataForm") {
    using namespace forms;
    // kLightGrey colours the list text and the diagram frame, kDiagramBrown the plate, the mound
    // and the catcher's label, and kAbortRed the ABORT GAME label.
    constexpr Color kWindowGrey = kButtonGrey;
    constexpr Color kLightGrey = 14737632;
    constexpr Color kDiagramBrown = 5146789;
    constexpr Color kAbortRed = 192;
    // The visitor's tabs run from 60 to 3480, and the diagram frame between the halves runs from
    // 3550 to 5920, so the home half must start below that at 6000.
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
    // Every vertical place is relative to `top`, and the heights derive from `tabHeight`. For the
    // visitor's 3420 the grids get 3000, the panel and staff 3120 and the bench and lineup 2640;
    // for the home side's 3960 these become 3540, 3660 and 3180.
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
        // Both grids share the column setup; the hidden column's width of 0 keeps it in the grid
        // but out of sight.
        for (FlexGrid* grid : {&h.batting, &h.pitching}) {
            grid->Design(60, 360, 7320, tabHeight - 420);
            grid->DesignFont("Calibri", 9);
            grid->Cols = kGridCols;
            grid->SetColWidth(kNameCol, static_cast<int>(kNameWidth));
            grid->SetColWidth(kTeamCol, static_cast<int>(kTeamWidth));
            grid->SetColWidth(kHiddenCol, 0);
            grid->BackColorBkg.Init(kWindowGrey);
        }
        // Only the pitching grid sets a width for column 0; the batting grid keeps that column's
        // default width.
        h.pitching.SetColWidth(0, static_cast<int>(kRowNumberWidth));
        // The tab indices must match the captions set above, so the batting grid sits under
        // BATTING and the pitching grid under PITCHING.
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

        // The bench and lineup start 675 below `top`, under their headers, while the staff list
        // starts at 360, so the two shorter lists get 480 less height than the staff.
        const float listHeight = tabHeight - 780;
        h.benchHeader.Caption.Init("BENCH");
        h.benchHeader.Design(10260, top + 420, 2040, 255);
        h.lineupHeader.Caption.Init("LINEUP [9-player limit]");
        h.lineupHeader.Design(12360, top + 420, 2040, 255);
        h.staffHeader.Caption.Init(staff);
        h.staffHeader.Design(15120, top + 60, 2640, 300);
        h.staffHeader.BorderStyle.Init(vbFixedSingle);
        // The shared header look is applied after staffHeader's own caption, place and border,
        // which it leaves in place.
        for (Label* header : {&h.benchHeader, &h.lineupHeader, &h.staffHeader}) {
            header->DesignFont("Arial", 8.25f, true);
            header->Alignment.Init(vbCenter);
            header->BackColor.Init(kWindowGrey);
            header->ForeColor.Init(vbWhite);
        }
        h.bench.Design(10260, top + 675, 2040, listHeight);
        h.lineup.Design(12360, top + 675, 2040, listHeight);
        h.staff.Design(15120, top + 360, 2640, tabHeight - 300);
        // All three lists start disabled, so none takes input until it is enabled at run time.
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
    // Visitor half: it starts at the window's top edge with the shorter tab height.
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
    // The tooltips differ per side, so they are set outside layOut.
    Picture3.ToolTipText.Init("Visitor logo");
    Picture4.ToolTipText.Init("Home logo");
    // Three lists carry their own name as their one design item; the window's loading empties
    // the two staffs.
    lb_Team2Players.AddItem("lb_Team2Players");
    lb_VisPitchers.AddItem("lb_VisPitchers");
    lb_HomePitchers.AddItem("lb_HomePitchers");

    // The player photo sits between the halves, left of the field diagram, from 3600 down to 5880.
    Image1.Design(7440, 3600, 1620, 2280);
    Image1.Stretch.Init(true);
    Image1.BorderStyle.Init(vbFixedSingle);

    Frame1.Design(9225, 3550, 3735, 2370);
    Frame1.BorderStyle.Init(vbBSNone);
    Frame1.BackColor.Init(kLightGrey);
    // The frame's children are placed in the frame's own coordinates: Image2 fills all of it, and
    // the shapes and labels lie on top of it.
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
    // Each diagram label's caption and place; all of them are 255 high.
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
    // This overrides the white set in the loop just above, so it must come after that loop.
    lbl_C.BackColor.Init(kDiagramBrown);
    // Every position label accepts a manual drop, and both staff lists start drags on their own,
    // which lets a pitcher be dragged from a staff onto the diagram.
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

    // Label5 and lbl_exit share the same 360-square spot at 17400, 3600; Label5 stays hidden under
    // the visible "X".
    Label5.Caption.Init("X");
    Label5.Design(17400, 3600, 360, 360);
    Label5.BackColor.Init(kSysButtonFace);
    Label5.Visible.Init(false);
    lbl_exit.Caption.Init("X");
    lbl_exit.Design(17400, 3600, 360, 360);
    lbl_exit.DesignFont("Arial Rounded MT Bold", 12);
    lbl_exit.Alignment.Init(vbCenter);
    lbl_exit.BorderStyle.Init(vbFixedSingle);
    lbl_exit.BackColor.Init(kWindowGrey);
    lbl_exit.ForeColor.Init(vbWhite);
    lbl_exit.ToolTipText.Init("Close");

    // These labels hold text only, so they share one small hidden design.
    for (Label* hidden : {&lbl_TeamName1, &lbl_TeamName2, &lbl_BallparkPathPart2}) {
        hidden->Design(0, 0, 1215, 255);
        hidden->Visible.Init(false);
    }
    // Each hidden box is paired with its starting text: "0" marks a pitcher slot or flag as unset,
    // and "" a field filled in later. The colour and logo defaults come from shared constants so
    // both sides start alike.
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
    // The string_view is copied into a std::string for Text.Init; each box gets the same small
    // hidden design.
    for (const auto& [box, text] : boxes) {
        box->Text.Init(std::string(text));
        box->Design(0, 0, 1215, 285);
        box->Visible.Init(false);
    }
    // These two are disabled as well as hidden, which sets them apart from the other boxes in the
    // loop.
    Text1.Enabled.Init(false);
    Text2.Enabled.Init(false);
    // Timer1's interval is set to 100 here; nothing in this constructor enables or starts it.
    Timer1.Interval.Init(100);
    // The looks grids hold each side's looks row out of sight.
    for (FlexGrid* looks : {&grd_VisLogo, &grd_HomeLogo}) {
        looks->Design(0, 0, 1215, 615);
        looks->Visible.Init(false);
    }
}

// All controls are data members, so the defaulted destructor destroys them in reverse order of
// declaration.
PlayerDataForm::~PlayerDataForm() = default;

}  // namespace teams
