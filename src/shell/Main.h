// The game screen: the program's one top-level window, with the menu bar, the ballpark picture
// and the play panels laid over a dark grey window. Its design: every control with its design
// values, in design order (later controls are drawn over earlier ones).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Controls.h"
#include "shell/Resizer.h"

namespace shell {

class Main : public forms::Form {
    using Array = forms::Array<forms::Label>;

  public:
    // --- Menu bar ---
    // "Game Setup" stays hidden until a ballpark layout is loaded.
    forms::Menu mnu_GameSetup{this, "mnu_GameSetup"};
    forms::Menu mnu_LoadTeams{this, &mnu_GameSetup, "mnu_LoadTeams"};
    forms::Menu mnuGameReplay{this, &mnu_GameSetup, "mnuGameReplay"};
    forms::Menu msn_Options{this, &mnu_GameSetup, "msn_Options"};
    forms::Menu mnu_SaveGame{this, &mnu_GameSetup, "mnu_SaveGame"};
    forms::Menu mnu_LoadGame{this, &mnu_GameSetup, "mnu_LoadGame"};
    forms::Menu mnu_SaveLayout{this, &mnu_GameSetup, "mnu_SaveLayout"};
    forms::Menu mnu_Backup{this, &mnu_GameSetup, "mnu_Backup"};
    forms::Menu mnu_RepairCompact{this, &mnu_GameSetup, "mnu_RepairCompact"};
    forms::Menu mnuHelp{this, &mnu_GameSetup, "mnuHelp"};
    forms::Menu mnu_About{this, &mnu_GameSetup, "mnu_About"};
    forms::Menu mnu_Exit{this, &mnu_GameSetup, "mnu_Exit"};
    forms::Menu mnuStats{this, "mnuStats"};
    forms::Menu mnu_LineupRost{this, "mnu_LineupRost"};
    forms::Menu mnu_Stats{this, "mnu_Stats"};
    forms::Menu mnu_BallparkPhoto{this, "mnu_BallparkPhoto"};
    forms::Menu mnu_Layout{this, "mnu_Layout"};
    forms::Menu mnu_Options{this, "mnu_Options"};

    // --- Ballpark picture and the logo frame inside it ---
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Frame fra_logo{this, &Picture2, "fra_logo"};
    forms::Image Picture3{this, &fra_logo, "Picture3"};  // visitor logo
    forms::Image Picture4{this, &fra_logo, "Picture4"};  // home logo

    // --- Field dimension markers, on the ballpark picture (hidden until shown) ---
    Array lbl_TopWall{this, &Picture2, "lbl_TopWall", 7};
    Array lbl_BottomWall{this, &Picture2, "lbl_BottomWall", 7};
    Array lbl_HomerLoc{this, &Picture2, "lbl_HomerLoc", 7};
    Array lbl_NormPosOF{this, &Picture2, "lbl_NormPosOF", 7};
    Array lbl_ShortPosOF{this, &Picture2, "lbl_ShortPosOF", 7};
    Array lbl_InfPO{this, &Picture2, "lbl_InfPO", 4};
    forms::Label lbl_Lpole{this, &Picture2, "lbl_Lpole"};
    forms::Label lbl_Rpole{this, &Picture2, "lbl_Rpole"};
    forms::Label lbl_HomeToCF{this, &Picture2, "lbl_HomeToCF"};
    forms::Label lbl_DX{this, &Picture2, "lbl_DX"};
    // "FIRE": hidden; its click launches the ball at lbl_DX.
    forms::CommandButton cmdFire{this, &Picture2, "cmdFire"};
    forms::Shape Shape2{this, &Picture2, "Shape2"};  // the pitched ball
    forms::Shape Ob{this, &Picture2, "Ob"};          // the ball in play

    // --- Players on the field, on the ballpark picture ---
    forms::Label lbl_LF{this, &Picture2, "lbl_LF"};
    forms::Label lbl_CF{this, &Picture2, "lbl_CF"};
    forms::Label lbl_RF{this, &Picture2, "lbl_RF"};
    forms::Label lbl_3rd{this, &Picture2, "lbl_3rd"};
    forms::Label lbl_SS{this, &Picture2, "lbl_SS"};
    forms::Label lbl_2nd{this, &Picture2, "lbl_2nd"};
    forms::Label lbl_1st{this, &Picture2, "lbl_1st"};
    forms::Label lbl_Pitch{this, &Picture2, "lbl_Pitch"};
    forms::Label lbl_Catch{this, &Picture2, "lbl_Catch"};
    forms::Label lbl_Batter{this, &Picture2, "lbl_Batter"};
    forms::Label lbl_1Brunner{this, &Picture2, "lbl_1Brunner"};
    forms::Label lbl_2Brunner{this, &Picture2, "lbl_2Brunner"};
    forms::Label lbl_3Brunner{this, &Picture2, "lbl_3Brunner"};

    // --- Banners over the ballpark ---
    // On the ballpark: a label on the form itself would lie under the picture and never show.
    forms::Label lbl_PlayBall{this, &Picture2, "lbl_PlayBall"};
    forms::Label lbl_GameOver{this, &Picture2, "lbl_GameOver"};
    // The hit bar and the error lamp, at the bottom left of the ballpark.
    forms::Label lbl_HitBar{this, &Picture2, "lbl_HitBar"};      // the short result of the last play
    forms::Label lbl_TestFire{this, &Picture2, "lbl_TestFire"};  // "ERROR   ERROR", readable on red
    // The getting-started text, shown until a ballpark layout is loaded.
    forms::Label lbl_billboard{this, "lbl_billboard"};

    // --- Scoreboard panel ---
    forms::Frame Frame8{this, "Frame8"};
    forms::Frame fra_Scoreboard{this, &Frame8, "fra_Scoreboard"};
    forms::Label lbl_VisitorTeam{this, &fra_Scoreboard, "lbl_VisitorTeam"};
    forms::Label lbl_HomeTeam{this, &fra_Scoreboard, "lbl_HomeTeam"};
    forms::Shape shp_out1{this, &fra_Scoreboard, "shp_out1"};
    forms::Shape shp_out2{this, &fra_Scoreboard, "shp_out2"};
    // The outs figure "0".."3"; stays hidden, its changes light the out lights.
    forms::Label lbl_ScoreboardOuts{this, &fra_Scoreboard, "lbl_ScoreboardOuts"};
    forms::Label lbl_VisitorScore{this, &fra_Scoreboard, "lbl_VisitorScore"};
    forms::Label lbl_HomeScore{this, &fra_Scoreboard, "lbl_HomeScore"};
    forms::Label lbl_VisHit{this, &fra_Scoreboard, "lbl_VisHit"};
    forms::Label lbl_HomeHit{this, &fra_Scoreboard, "lbl_HomeHit"};
    // The errors made by each side's fielders.
    forms::Label lbl_VisitorErrors{this, &fra_Scoreboard, "lbl_VisitorErrors"};
    forms::Label lbl_HomeErrors{this, &fra_Scoreboard, "lbl_HomeErrors"};
    // The inning number, shown beside the out lights; the half inning, "T" top, "B" bottom, "X"
    // game over with the home half not played, stays hidden.
    forms::TextBox tb_INN{this, &fra_Scoreboard, "tb_INN"};
    forms::TextBox tb_INN_status{this, &fra_Scoreboard, "tb_INN_status"};

    // --- Lineup panel ---
    forms::Frame Frame4{this, "Frame4"};
    forms::ListBox lb_NowBatting{this, &Frame4, "lb_NowBatting"};
    // The batting team's scoreboard name over the list.
    forms::Label lbl_TeamAtBat{this, &Frame4, "lbl_TeamAtBat"};

    // --- Player card panels: (0) the batter, (1) the pitcher ---
    forms::Array<forms::Frame> fra_RangeData{this, nullptr, "fra_RangeData", 2};
    // (0) and (1): each panel's inner area, which takes no input, so the panel's own handlers act
    // anywhere on it; (2): the hidden data panel below.
    forms::Array<forms::PictureBox> Picture5{this, nullptr, "Picture5", 3};
    forms::Image img_BATTER{this, &Picture5[0], "img_BATTER"};
    forms::Image img_PITCHER{this, &Picture5[1], "img_PITCHER"};
    // The data cards: the batter's and the pitcher's values, columns 1-20 of their rows.
    forms::Array<forms::TextBox> Text1{this, &Picture5[0], "Text1", 20};
    forms::Array<forms::TextBox> Text2{this, &Picture5[1], "Text2", 20};
    // The range card grids: (0) batter, (1) pitcher, (2) a third one, hidden.
    forms::Array<forms::FlexGrid> MSFlexGrid1{this, &Picture5[0], "MSFlexGrid1", 3};
    forms::Array<forms::Label> Label5{this, &Picture5[1], "Label5", 1, 19};  // (19): "FAT"
    forms::Label lbl_PitcherFatigue{this, &Picture5[1], "lbl_PitcherFatigue"};

    // --- Data card rows panel (hidden; the keyboard shows it) ---
    forms::Label lbl_BatterStats{this, &Picture5[2], "lbl_BatterStats"};
    forms::Label lbl_PitcherStats{this, &Picture5[2], "lbl_PitcherStats"};
    forms::CheckBox cb_GameReplay{this, &Picture5[2], "cb_GameReplay"};
    // "Record base state after at-bat": the optional base-state log.
    forms::CheckBox chk_BaseState{this, &Picture5[2], "chk_BaseState"};

    // --- Play-by-play box ---
    forms::TextBox lb_ResultsTicker{this, "lb_ResultsTicker"};

    // --- Control panel ---
    forms::PictureBox pbx_Controls{this, "pbx_Controls"};
    forms::Label lbl_Command3{this, &pbx_Controls, "lbl_Command3"};  // "Next Up..."
    forms::CommandButton Command1{this, &pbx_Controls, "Command1"};
    forms::CommandButton Command3{this, &pbx_Controls, "Command3"};
    forms::CommandButton Command4{this, &pbx_Controls, "Command4"};
    forms::CommandButton Command5{this, &pbx_Controls, "Command5"};
    forms::CommandButton Command6{this, &pbx_Controls, "Command6"};
    forms::CommandButton cmd_IntBB{this, &pbx_Controls, "cmd_IntBB"};
    // The red die: six faces on one spot, only the rolled one shown.
    forms::Frame Frame11{this, &pbx_Controls, "Frame11"};
    forms::Array<forms::Image> img_RedDie{this, &Frame11, "img_RedDie", 6};
    forms::Label lbl6sideA{this, &pbx_Controls, "lbl6sideA"};  // the card die, "0" until rolled
    forms::Array<forms::Frame> Frame10{this, &pbx_Controls, "Frame10", 1, 1};
    forms::Label lbl_value{this, &Frame10[1], "lbl_value"};    // the hit roll
    forms::Label lbl_value2{this, &Frame10[1], "lbl_value2"};  // the range roll
    forms::Label lbl_Stop{this, &pbx_Controls, "lbl_Stop"};
    forms::CheckBox chk_move{this, &pbx_Controls, "chk_move"};
    forms::Label lblDiceTime{this, &pbx_Controls, "lblDiceTime"};  // the number animation's step count

    // --- Base tracker ---
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Image Image1{this, &Picture1, "Image1"};
    forms::Label lbl_1B{this, &Picture1, "lbl_1B"};
    forms::Label lbl_2B{this, &Picture1, "lbl_2B"};
    forms::Label lbl_3B{this, &Picture1, "lbl_3B"};

    // --- On-field result box ---
    forms::PictureBox pb_OnFieldResult{this, "pb_OnFieldResult"};
    forms::Label lbl_OnFieldResult{this, &pb_OnFieldResult, "lbl_OnFieldResult"};

    // --- Player pop-up card: the name, seven lines of a title and a value, the fielding line ---
    forms::PictureBox pb_PopData{this, "pb_PopData"};
    forms::Label lbl_name{this, &pb_PopData, "lbl_name"};
    forms::Label lbl_PopBats{this, &pb_PopData, "lbl_PopBats"};
    forms::Label lbl_bats{this, &pb_PopData, "lbl_bats"};
    forms::Label lbl_PopSLUG{this, &pb_PopData, "lbl_PopSLUG"};
    forms::Label lbl_slug{this, &pb_PopData, "lbl_slug"};
    forms::Label lbl_PopAVG{this, &pb_PopData, "lbl_PopAVG"};
    forms::Label lbl_avg{this, &pb_PopData, "lbl_avg"};
    forms::Label lbl_PopHR{this, &pb_PopData, "lbl_PopHR"};
    forms::Label lbl_hr{this, &pb_PopData, "lbl_hr"};
    forms::Label lbl_PopRBI{this, &pb_PopData, "lbl_PopRBI"};
    forms::Label lbl_rbi{this, &pb_PopData, "lbl_rbi"};
    forms::Label lbl_PopSB{this, &pb_PopData, "lbl_PopSB"};
    forms::Label lbl_sb{this, &pb_PopData, "lbl_sb"};
    forms::Label lbl_PopOBP{this, &pb_PopData, "lbl_PopOBP"};
    forms::Label lbl_obp{this, &pb_PopData, "lbl_obp"};
    forms::Label lbl_fpct{this, &pb_PopData, "lbl_fpct"};

    // --- Hidden bookkeeping ---
    // The runner queue: the runner who scored, third, second, first; "." for nobody.
    forms::ListBox lb_BaseRunner{this, "lb_BaseRunner"};
    forms::ListBox lb_PitcherOwnedRunner{this, "lb_PitcherOwnedRunner"};
    forms::ListBox lb_IP_Home{this, "lb_IP_Home"};
    forms::ListBox lb_IP_Visitor{this, "lb_IP_Visitor"};
    forms::ListBox lb_IP_Home_ALL{this, "lb_IP_Home_ALL"};
    forms::ListBox lb_IP_Visitor_ALL{this, "lb_IP_Visitor_ALL"};
    forms::TextBox tb_lb_IP_Visitor_count{this, "tb_lb_IP_Visitor_count"};
    forms::TextBox tb_lb_IP_Home_count{this, "tb_lb_IP_Home_count"};
    forms::TextBox tb_lb_IP_Home_ALL_count{this, "tb_lb_IP_Home_ALL_count"};
    forms::TextBox tb_lb_IP_Visitor_ALL_count{this, "tb_lb_IP_Visitor_ALL_count"};
    // The innings pitched by each side's last replaced pitcher.
    forms::TextBox tb_InningsPitched_Visitor{this, "tb_InningsPitched_Visitor"};
    forms::TextBox tb_InningsPitched_Home{this, "tb_InningsPitched_Home"};
    // The innings pitched by the two pitchers in the game when it ended.
    forms::TextBox tb_IP_Home_Final{this, "tb_IP_Home_Final"};
    forms::TextBox tb_IP_Visitor_Final{this, "tb_IP_Visitor_Final"};
    // The name of the player being looked up.
    forms::TextBox tb_FindSelection{this, "tb_FindSelection"};
    // The lineup entry picked in the now-batting list.
    forms::TextBox tb_ListSelection{this, "tb_ListSelection"};
    // The outs of the half inning, and those at the start of the plate appearance.
    forms::TextBox tb_OUTS{this, "tb_OUTS"};
    forms::TextBox tb_OutsAdjust{this, "tb_OutsAdjust"};
    // Three outs for every half inning completed.
    forms::TextBox tb_TOTAL_OUTS{this, "tb_TOTAL_OUTS"};
    // "1" while the batter tries to stretch his hit.
    forms::TextBox tb_XBase{this, "tb_XBase"};
    // Kept with a saved game and read by nothing else: the home plate square, which takes no part
    // in the record of the men on base, and three play fields the game no longer fills.
    forms::Label lbl_home{this, "lbl_home"};
    forms::Label lbl_GoFo{this, "lbl_GoFo"};
    forms::Label lbl_Flyout_Loc{this, "lbl_Flyout_Loc"};
    forms::TextBox tb_MultiBase{this, "tb_MultiBase"};
    // The number of pitcher-owned runner entries, counted by the last save.
    forms::TextBox tb_PitcherOwnedRunner{this, "tb_PitcherOwnedRunner"};

    // --- Timers ---
    forms::Timer Timer1{this, "Timer1"};
    forms::Timer Timer2{this, "Timer2"};
    forms::Timer Timer3{this, "Timer3"};  // the game-state watch
    forms::Timer Timer4{this, "Timer4"};
    forms::Timer Timer5{this, "Timer5"};
    forms::Timer Timer6{this, "Timer6"};
    forms::Timer Timer7{this, "Timer7"};
    forms::Timer Timer8{this, "Timer8"};
    forms::Timer tmrDieRoll{this, "tmrDieRoll"};  // the die animation
    forms::Timer tmrDice1{this, "tmrDice1"};      // the number animation
    forms::Timer tmr_PlayBall{this, "tmr_PlayBall"};
    forms::Timer tmr_AutoPlayWait{this, "tmr_AutoPlayWait"};
    forms::Timer tmr_BaserunnerRefresh{this, "tmr_BaserunnerRefresh"};

    // --- Form-level variables ---
    // The window's size in twips when the layout was read; the play multiplies stored position
    // fractions by them. 32-bit: a window wider than 2184 pixels overflows 16 bits.
    std::int32_t LayoutBaseWidth = 0;
    std::int32_t LayoutBaseHeight = 0;
    // 0 until a ballpark layout has been loaded, then 777 for the rest of the run.
    std::int16_t ChangeParkLayout = 0;
    // 0: the player pop-up card must be filled at the next hover.
    std::int16_t PopCardFilled = 0;
    // The replay move codes of the current play: the batter, the runners from 1st, 2nd and 3rd.
    std::array<std::string, 4> ReplayMoves{};
    // 1 once replay rows may be written: from the first at-bat start of the run; never cleared.
    std::int16_t ReplayReady = 0;
    // The outs when an out in play starts.
    std::int16_t OutsBeforePlay = 0;
    // The bases given by the current fielding error.
    std::int16_t ErrorBases = 0;
    // 1 once any at-bat has started in this run; never cleared. Until then the replay file's
    // header may be written.
    std::int16_t AtBatStarted = 0;
    // The ball in play. The launch values the flight targets set, and the flight they give: the
    // distance to the target in twips, the upward speed, the flight time, the flight's clock, and
    // the ball's drift and height (pixels) at the last tick.
    float LaunchAngle = 0;
    std::int16_t StartVelocity = 0;
    std::int16_t TargetDistance = 0;
    double UpwardSpeed = 0;
    double FlightTime = 0;
    double FlightClock = 0;
    float BallDrift = 0;
    float BallHeight = 0;
    // The pitch's step toward the catcher and the rolling ball's step toward each fielder (P, C,
    // 1B, 2B, 3B, SS, LF, CF, RF), (dx, dy) in twips.
    std::array<float, 2> PitchStep{};
    std::array<std::array<float, 2>, 9> FielderStep{};
    // The replay file's banner row, written before the next play row.
    std::string PendingReplayBanner;
    // Nothing sets it; kept because the form offers it.
    std::int16_t UnloadHostForm() const { return 0; }

    // Scales every control and font with the window.
    Resizer Resizer1{*this, /*resizeFont=*/true, /*keepRatio=*/false};

    Main();
    ~Main() override;
};

}  // namespace shell
