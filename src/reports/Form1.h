// The data and reports window "KLVBB data/reports": one tab control over the game database's stored
// statistics (per game, aggregated, line scores with the one-game report, standings and matchups),
// the tournament bracket and the team builder's tabs. Its design, in design order, tab by tab.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/FreedMemory.h"
#include "platform/db/Database.h"
#include "platform/forms/Controls.h"
#include "state/CommonDialog.h"

namespace reports {

class Form1 : public forms::Form {
  public:
    Form1();
    ~Form1() override;

    // First, so it goes last: the lists hold every stored game's rows, more with each game saved, and
    // once they are freed on closing, their pages go back to the system instead of keeping the game
    // as large as the longest lists it ever showed.
    platform::ReturnsFreedMemory returnsFreedMemory;

    forms::TabStrip SSTab1{this, "SSTab1"};
    // The tabs' containers: Picture1(0) Tournament, (1) Win/Loss, (2) the unused tab 10, (4) Team
    // Builder, (5) the pitching build area, (6) Pitching aggregate, (7) Batting aggregate; (3) is
    // never placed on a tab.
    forms::Array<forms::PictureBox> Picture1{this, &SSTab1, "Picture1", 8};

    // --- Tab 0 "Batting/game" ---
    forms::PictureBox Picture5{this, &SSTab1, "Picture5"};
    forms::CommandButton Command5{this, &Picture5, "Command5"};  // "Data by player"
    forms::TextBox Text1{this, &Picture5, "Text1"};
    forms::CommandButton Command3{this, &Picture5, "Command3"};  // "Data by team"
    forms::TextBox Text2{this, &Picture5, "Text2"};
    forms::CommandButton Command9{this, &Picture5, "Command9"};  // "Data by GameID"
    forms::TextBox Text7{this, &Picture5, "Text7"};
    forms::FlexGrid MSHFlexGrid2{this, &Picture5, "MSHFlexGrid2"};
    forms::Label Label1{this, &Picture5, "Label1"};

    // --- Tab 1 "LineScores" ---
    forms::PictureBox Picture2{this, &SSTab1, "Picture2"};
    forms::Label Label11{this, &Picture2, "Label11"};
    forms::FlexGrid MSHFlexGrid1{this, &Picture2, "MSHFlexGrid1"};
    forms::CommandButton Command25{this, &Picture2, "Command25"};  // "PURGE ALL STATS"
    forms::CommandButton cmd_ClearLinescores{this, &Picture2, "cmd_ClearLinescores"};
    forms::CommandButton Command35{this, &Picture2, "Command35"};  // "DELETE STATS by GameID"
    forms::Label lbl_DEL{this, &Picture2, "lbl_DEL"};              // the GameID chosen for deletion
    // The game statistics report's input, hidden.
    forms::TextBox tb_GameNum{this, &Picture2, "tb_GameNum"};
    forms::TextBox tb_HomeTeamID{this, &Picture2, "tb_HomeTeamID"};
    forms::TextBox tb_VisTeamID{this, &Picture2, "tb_VisTeamID"};
    forms::CommandButton Command4{this, &Picture2, "Command4"};  // "Get all LineScores", hidden

    // --- Tab 2 "Pitching/game" ---
    forms::PictureBox Picture4{this, &SSTab1, "Picture4"};
    forms::CommandButton Command2{this, &Picture4, "Command2"};  // "Data by player"
    forms::TextBox Text3{this, &Picture4, "Text3"};
    forms::CommandButton Command1{this, &Picture4, "Command1"};  // "Data by team"
    forms::TextBox Text4{this, &Picture4, "Text4"};
    forms::CommandButton Command10{this, &Picture4, "Command10"};  // "Data by GameID"
    forms::TextBox Text8{this, &Picture4, "Text8"};
    forms::FlexGrid MSHFlexGrid3{this, &Picture4, "MSHFlexGrid3"};
    forms::Label Label2{this, &Picture4, "Label2"};

    // --- Tab 3 "Batting aggregate" (Picture1(7)) ---
    forms::Label Label3{this, &Picture1[7], "Label3"};
    forms::CommandButton Command6{this, &Picture1[7], "Command6"};  // "Batter statistics aggregated", hidden
    forms::CommandButton Command7{this, &Picture1[7], "Command7"};  // "Batting data by player"
    forms::TextBox Text6{this, &Picture1[7], "Text6"};
    forms::CommandButton Command8{this, &Picture1[7], "Command8"};  // "Batting data by team"
    forms::TextBox Text5{this, &Picture1[7], "Text5"};
    forms::FlexGrid MSHFlexGrid4{this, &Picture1[7], "MSHFlexGrid4"};

    // --- Tab 4 "Pitching aggregate" (Picture1(6)) ---
    forms::Label Label4{this, &Picture1[6], "Label4"};
    forms::CommandButton Command13{this, &Picture1[6], "Command13"};  // "Pitching data by player"
    forms::TextBox Text10{this, &Picture1[6], "Text10"};
    forms::CommandButton Command12{this, &Picture1[6], "Command12"};  // "Pitching data by team"
    forms::TextBox Text11{this, &Picture1[6], "Text11"};
    forms::CommandButton Command14{this, &Picture1[6], "Command14"};  // "Pitching stats aggregated", hidden
    forms::FlexGrid MSHFlexGrid5{this, &Picture1[6], "MSHFlexGrid5"};

    // --- Tab 5 "[5]" (Picture3): the team builder's batting build area, never shown ---
    forms::PictureBox Picture3{this, &SSTab1, "Picture3"};
    forms::Label lbl_BuildBatting{this, &Picture3, "lbl_BuildBatting"};  // "Build BATTING"
    forms::Label lbl_BattingYear{this, &Picture3, "lbl_BattingYear"};
    forms::TextBox Text12{this, &Picture3, "Text12"};  // the year
    forms::Label lbl_BattingTeam{this, &Picture3, "lbl_BattingTeam"};
    forms::TextBox Text13{this, &Picture3, "Text13"};              // the team id
    forms::CommandButton Command15{this, &Picture3, "Command15"};  // "Fill Grid"
    forms::CommandButton Command29{this, &Picture3, "Command29"};  // "Random"
    forms::Label lbl_count{this, &Picture3, "lbl_count"};
    forms::FlexGrid MSHFlexGrid6{this, &Picture3, "MSHFlexGrid6"};  // the batting build grid

    // --- Tab 6 "[6]" (Picture1(5)): the pitching build area, never shown ---
    forms::Label lbl_BuildPitching{this, &Picture1[5], "lbl_BuildPitching"};  // "Build PITCHING"
    forms::Label lbl_PitchingYear{this, &Picture1[5], "lbl_PitchingYear"};
    forms::TextBox Text15{this, &Picture1[5], "Text15"};  // the year
    forms::Label lbl_PitchingTeam{this, &Picture1[5], "lbl_PitchingTeam"};
    forms::TextBox Text14{this, &Picture1[5], "Text14"};              // the team id
    forms::CommandButton Command16{this, &Picture1[5], "Command16"};  // "Fill Grid"
    forms::CommandButton Command31{this, &Picture1[5], "Command31"};  // "Random"
    forms::Label lbl_count2{this, &Picture1[5], "lbl_count2"};
    forms::FlexGrid MSHFlexGrid7{this, &Picture1[5], "MSHFlexGrid7"};  // the pitching build grid

    // --- Tab 7 "Team Builder" (Picture1(4)) ---
    forms::CommandButton Command23{this, &Picture1[4], "Command23"};  // "BUILD TEAM"
    forms::CheckBox Check1{this, &Picture1[4], "Check1"};             // "Build random team"
    forms::ComboBox Combo1{this, &Picture1[4], "Combo1"};             // the years
    forms::ComboBox Combo2{this, &Picture1[4], "Combo2"};             // the team ids
    forms::TextBox Text17{this, &Picture1[4], "Text17"};              // the chosen year, hidden
    // The chosen team id; a random team's name, shown in random mode.
    forms::TextBox Text16{this, &Picture1[4], "Text16"};
    forms::CommandButton Command24{this, &Picture1[4], "Command24"};  // "RESET"
    forms::Label lbl_count3{this, &Picture1[4], "lbl_count3"};
    forms::FlexGrid MSHFlexGrid8{this, &Picture1[4], "MSHFlexGrid8"};  // the builder grid
    // The team's colours and logo, shown once a build has ended.
    forms::Frame Frame1{this, &Picture1[4], "Frame1"};
    forms::CommandButton Command28{this, &Frame1, "Command28"};  // "Set Logo"
    forms::Image Image1{this, &Frame1, "Image1"};                // the logo sample
    forms::TextBox tb_logo{this, &Frame1, "tb_logo"};            // the logo's file name, hidden
    forms::CommandButton Command26{this, &Frame1, "Command26"};  // "Team Back Color"
    forms::CommandButton Command27{this, &Frame1, "Command27"};  // "Team Font Color"
    forms::Label lbl_DefBack{this, &Frame1, "lbl_DefBack"};      // its back colour is the team's
    forms::Label lbl_DefFore{this, &Frame1, "lbl_DefFore"};      // its back colour is the team's font colour
    forms::CommandButton Command18{this, &Picture1[4], "Command18"};  // "FINALIZE", never shown
    forms::CommandButton Command19{this, &Picture1[4], "Command19"};  // "Move UP"
    forms::CommandButton Command20{this, &Picture1[4], "Command20"};  // "Move DOWN"
    forms::CommandButton Command22{this, &Picture1[4], "Command22"};  // "SAVE TEAM"
    CommonDialog CommonDialog1;                                       // the "Set Logo" dialog

    // --- Tab 8 "Win/Loss" (Picture1(1)) ---
    forms::FlexGrid MSHFlexGrid9{this, &Picture1[1], "MSHFlexGrid9"};    // standings
    forms::FlexGrid MSHFlexGrid10{this, &Picture1[1], "MSHFlexGrid10"};  // matchups
    forms::CommandButton Command33{this, &Picture1[1], "Command33"};     // "Clear all Win/Loss data"
    forms::CommandButton Command36{this, &Picture1[1], "Command36"};     // "DELETE Matchup or Win/Loss"
    forms::Label lbl_DEL2{this, &Picture1[1], "lbl_DEL2"};               // the selection
    forms::CommandButton Command30{this, &Picture1[1], "Command30"};     // "GET WinLoss", hidden
    forms::CommandButton Command34{this, &Picture1[1], "Command34"};     // "GET Matchups", hidden

    // --- Tab 9 "Tournament" (Picture1(0)) ---
    forms::Array<forms::Label> lbl_Team{this, &Picture1[0], "lbl_Team", 16};
    forms::Array<forms::Label> lbl_TeamRnd2{this, &Picture1[0], "lbl_TeamRnd2", 8};
    forms::Array<forms::Label> lbl_TeamRnd3{this, &Picture1[0], "lbl_TeamRnd3", 4};
    forms::Array<forms::Label> lbl_TeamRnd4{this, &Picture1[0], "lbl_TeamRnd4", 2};
    forms::Label lbl_Champ{this, &Picture1[0], "lbl_Champ"};
    forms::TextBox tb_Team{this, &Picture1[0], "tb_Team"};  // the name being moved
    forms::Array<forms::Label> lbl_instr{this, &Picture1[0], "lbl_instr", 3};
    forms::CommandButton cmd_Reset{this, &Picture1[0], "cmd_Reset"};

    // --- Tab 11 "Game Stats" ---
    forms::PictureBox Picture6{this, &SSTab1, "Picture6"};
    forms::FlexGrid MSHFlexGrid60{this, &Picture6, "MSHFlexGrid60"};    // visitor batting
    forms::FlexGrid MSHFlexGrid70{this, &Picture6, "MSHFlexGrid70"};    // visitor pitching
    forms::FlexGrid MSHFlexGrid120{this, &Picture6, "MSHFlexGrid120"};  // line score
    forms::FlexGrid MSHFlexGrid80{this, &Picture6, "MSHFlexGrid80"};    // home batting
    forms::FlexGrid MSHFlexGrid110{this, &Picture6, "MSHFlexGrid110"};  // home pitching

    // --- Tab 12 "Team Options": its controls stand on the tab itself, in the tab's order ---
    forms::Label Label10{this, &SSTab1, "Label10"};  // "BACK Color"
    forms::Label Label14{this, &SSTab1, "Label14"};  // "FONT Color"
    forms::Image img_Logo{this, &SSTab1, "img_Logo"};
    forms::Frame fra_Lineups{this, &SSTab1, "fra_Lineups"};  // an empty panel over the rosters
    forms::FlexGrid grd_RealPitchingData{this, &SSTab1, "grd_RealPitchingData"};
    CommonDialog cdl_Logos;                                                 // the logo dialog
    forms::FlexGrid grd_LogoColorData{this, &SSTab1, "grd_LogoColorData"};  // the team's looks row
    forms::ComboBox Combo3{this, &SSTab1, "Combo3"};                        // the saved teams
    forms::CommandButton cmd_FontColor{this, &SSTab1, "cmd_FontColor"};  // its back colour: the font colour
    forms::CommandButton cmd_BackColor{this, &SSTab1, "cmd_BackColor"};  // its back colour: the back colour
    forms::CommandButton Command40{this, &SSTab1, "Command40"};          // "Get team options data"
    forms::FlexGrid grd_RealBattingData{this, &SSTab1, "grd_RealBattingData"};
    forms::CommandButton Command41{this, &SSTab1, "Command41"};  // "Lineups"

    // The close labels "X", one on every shown tab.
    forms::Array<forms::Label> lbl_exit{this, &SSTab1, "lbl_exit", 10};

    // --- Form-level state, released with the window ---
    // The statistics database, opened by the load and held for the team builder.
    std::optional<db::Database> conData;
    // The sort setting of the next double-click sort, shared by the four sortable grids: 0 in a
    // new window, then 4 (descending) and 3 (ascending) by turns.
    std::uint8_t bytSortOrder = 0;
};

}  // namespace reports
