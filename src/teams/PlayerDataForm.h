// The rosters-and-lineups window "Rosters-Lineups" and, through its controls, the store of both
// teams of the game: the batting and pitching grids, the batting orders, benches and staffs, and
// each team's name, logo, colours and current pitcher. Its design, in design order.
#pragma once

#include <string>

#include "platform/forms/Controls.h"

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
    // Dead boxes: hidden and disabled, read and written by nobody.
    forms::TextBox Text1{this, "Text1"};
    forms::TextBox Text2{this, "Text2"};

    PlayerDataForm();
    ~PlayerDataForm() override;

    // The grids of one side.
    forms::FlexGrid& BattingGrid(bool home) { return home ? MSHFlexGrid4 : MSHFlexGrid3; }
    forms::FlexGrid& PitchingGrid(bool home) { return home ? MSHFlexGrid2 : MSHFlexGrid1; }
};

}  // namespace teams
