#include "shell/Main.h"

#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "play/hits/Tables.h"
#include "state/Colours.h"

namespace shell {

// The design values.
Main::Main() : Form("Main") {
    using namespace forms;
    constexpr Color kDarkGrey = 0x404040;
    constexpr Color kOrange = 33023;
    constexpr Color kDarkGreen = 0x8000;
    // Where the panels stand, laid out so that nothing a player watches is covered, neither
    // where the start-up puts the card panels (Top 1610) nor where the options panel's "Default
    // all control positions" puts them and the base tracker (across the top, both corners). The
    // field's players and home plate fill the middle of the bottom edge, so the play-by-play box
    // takes the top between the batter's card and the logos (12270), the scoreboard the bottom
    // right corner under the batting list, and the hit bar with the error lamp the bottom left
    // corner under the control panel.
    constexpr float kTickerLeft = 3750, kTickerTop = 45;
    constexpr float kScoreboardLeft = 15140, kScoreboardTop = 9000;
    // On the ballpark, which stands about 180 below the top of the window's inner area.
    constexpr float kHitBarLeft = 120, kHitBarTop = kScoreboardTop - 180;
    // The data cards' boxes: two full-width rows (name, team), then two columns of nine values.
    constexpr float kCardBoxLeft = 1470, kCardBoxTop = 60, kCardRow = 165, kCardColumn = 930;
    constexpr int kCardValuesFrom = 2, kCardValueRows = 9;

    Caption.Init("Kelvane Baseball");
    Design(0, 0, 19200, 11520);
    BackColor.Init(kDarkGrey);
    DesignFont("Arial Narrow", 9.75f);
    // Every typed character reaches the game screen first: its keys call the plays.
    KeyPreview.Init(true);

    mnu_GameSetup.Caption.Init("Game Setup");
    mnu_GameSetup.Visible.Init(false);
    mnu_LoadTeams.Caption.Init("New Game");
    mnuGameReplay.Caption.Init("Record game replay file");
    mnuGameReplay.Visible.Init(false);
    msn_Options.Caption.Init("Options");
    msn_Options.Visible.Init(false);
    mnu_SaveGame.Caption.Init("Save Game");
    mnu_LoadGame.Caption.Init("Load Game");
    mnu_SaveLayout.Caption.Init("Save ballpark layout");
    mnu_Backup.Caption.Init("Compact-Repair-Backup database");
    mnu_RepairCompact.Caption.Init("Repair- Compact Database");
    mnu_RepairCompact.Visible.Init(false);
    mnuHelp.Caption.Init("Help");
    mnu_About.Caption.Init("About");
    mnu_Exit.Caption.Init("Exit");
    mnuStats.Caption.Init("Stats/Rpts");
    mnu_LineupRost.Caption.Init("Lineups/Rosters");
    mnu_Stats.Caption.Init("Game Stats");
    mnu_BallparkPhoto.Caption.Init("Load Ballpark Photo");
    mnu_BallparkPhoto.Visible.Init(false);
    mnu_Layout.Caption.Init("Load Ballpark Layout");
    mnu_Options.Caption.Init("Options");

    Picture2.Design(45, 100, 18855, 10575);
    Picture2.Visible.Init(false);
    Picture2.BackColor.Init(kDarkGrey);
    fra_logo.Design(12270, 0, 2925, 1455);
    fra_logo.BorderStyle.Init(vbBSNone);
    fra_logo.BackColor.Init(kDarkGrey);
    Picture3.Design(120, 120, 1230, 1230);
    Picture4.Design(1575, 120, 1230, 1230);
    for (Image* logo : {&Picture3, &Picture4}) {
        logo->Stretch.Init(true);
        logo->BorderStyle.Init(vbFixedSingle);
    }
    Picture3.ToolTipText.Init("Visitor logo");
    Picture4.ToolTipText.Init("Home logo");

    for (Shape* ball : {&Shape2, &Ob}) {
        ball->Design(0, 0, 105, 105);
        ball->ShapeKind.Init(vbShapeCircle);
        ball->FillStyle.Init(vbFSSolid);
        ball->FillColor.Init(vbWhite);
        ball->Visible.Init(false);
    }
    // Marker looks: size, back colour and text colour; the captions name the zone or the spot.
    struct MarkerLook {
        Array* markers;
        float width;
        Color back;
        Color text;
        std::array<const char*, 7> captions;
    };
    const MarkerLook looks[] = {
        {&lbl_TopWall, 600, vbWhite, vbRed, {"xLF_T", "LF_T", "LC_T", "CFL_T", "CFR_T", "RF_T", "xRF_T"}},
        {&lbl_BottomWall, 600, vbRed, vbWhite, {"xLF_B", "LF_B", "LC_B", "CF_B", "RC_B", "RF_B", "xRF_B"}},
        {&lbl_HomerLoc,
         735,
         vbMagenta,
         vbWhite,
         {"HR_xLF", "HR_LF", "HR_LC", "HR_CFL", "HR_CFR", "HR_RF", "HR_XRF"}},
        {&lbl_NormPosOF, 600, vbGreen, vbBlack, {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"}},
        {&lbl_ShortPosOF,
         615,
         kOrange,
         vbBlack,
         {"xLF_SH", "LF_SH", "LC_SH", "CFL_SH", "CFR_SH", "RF_SH", "xRF_SH"}},
        {&lbl_InfPO, 615, vbBlue, vbWhite, {"3B_DP", "SS_DP", "2B_DP", "1B_DP"}},
    };
    for (const MarkerLook& look : looks) {
        look.markers->ForEach([&](Label& marker, int index) {
            marker.Caption.Init(look.captions[static_cast<std::size_t>(index)]);
            marker.Design(0, 0, look.width, 255);
            marker.BackColor.Init(look.back);
            marker.ForeColor.Init(look.text);
            marker.Alignment.Init(vbCenter);
            marker.Visible.Init(false);
        });
    }
    lbl_Lpole.ToolTipText.Init("Left Foul Pole");
    lbl_Rpole.ToolTipText.Init("Right Foul Pole");
    for (Label* pole : {&lbl_Lpole, &lbl_Rpole}) {
        pole->Design(0, 0, 135, 2505);
        pole->BackColor.Init(vbYellow);
    }
    lbl_HomeToCF.ToolTipText.Init("Home to CF wall distance");
    lbl_HomeToCF.Design(45, 1305, 135, 6165);
    lbl_HomeToCF.BackColor.Init(vbCyan);
    lbl_DX.Caption.Init("DX");
    lbl_DX.Design(6525, 1800, 465, 315);
    lbl_DX.BackColor.Init(vbCyan);
    lbl_DX.Alignment.Init(vbCenter);
    for (Label* marker : {&lbl_Lpole, &lbl_Rpole, &lbl_HomeToCF, &lbl_DX}) marker->Visible.Init(false);
    cmdFire.Caption.Init("FIRE");
    cmdFire.Design(6525, 2160, 735, 375);
    cmdFire.Visible.Init(false);

    const std::pair<Label*, const char*> fielders[] = {
        {&lbl_LF, "LF"},  {&lbl_CF, "CF"},  {&lbl_RF, "RF"},   {&lbl_3rd, "3B"}, {&lbl_SS, "SS"},
        {&lbl_2nd, "2B"}, {&lbl_1st, "1B"}, {&lbl_Pitch, "P"}, {&lbl_Catch, "C"}};
    for (const auto& [fielder, caption] : fielders) {
        fielder->Caption.Init(caption);
        fielder->Design(0, 0, 1335, 255);
        fielder->Alignment.Init(vbCenter);
    }
    for (Label* runner : {&lbl_Batter, &lbl_1Brunner, &lbl_2Brunner, &lbl_3Brunner}) {
        runner->Caption.Init(std::string(play::hits::kEmptyBase));
        runner->Design(0, 0, 1335, 255);
        runner->Alignment.Init(vbCenter);
    }

    lbl_PlayBall.Caption.Init("PLAY BALL!");
    lbl_PlayBall.Design(7200, 4800, 4395, 855);
    lbl_PlayBall.DesignFont("Arial", 36, true);
    lbl_PlayBall.ForeColor.Init(vbWhite);
    lbl_PlayBall.BackStyle.Init(vbTransparent);
    lbl_PlayBall.Alignment.Init(vbCenter);
    lbl_PlayBall.Visible.Init(false);
    lbl_GameOver.Caption.Init("GAME OVER  GAME OVER  GAME OVER  GAME OVER  GAME OVER  GAME OVER");
    // Between the two card panels, which stand over the field at the level of its top.
    lbl_GameOver.Design(3600, 5400, 11750, 2055);
    lbl_GameOver.DesignFont("Arial", 27.75f, true);
    lbl_GameOver.ForeColor.Init(vbCyan);
    lbl_GameOver.BackStyle.Init(vbTransparent);
    lbl_GameOver.Alignment.Init(vbCenter);
    lbl_GameOver.WordWrap.Init(true);
    // The hit bar and the lamp stand on the ballpark (a label on the form would lie under its
    // picture), level with the scoreboard. Both are dark grey until a play gives them a result;
    // the lamp's words show only on its red.
    lbl_HitBar.Design(kHitBarLeft, kHitBarTop, 3750, 465);
    lbl_HitBar.DesignFont("Arial", 15.75f, true);
    lbl_HitBar.ForeColor.Init(vbWhite);
    lbl_HitBar.BackColor.Init(kDarkGrey);
    lbl_HitBar.Alignment.Init(vbCenter);
    lbl_TestFire.Caption.Init("ERROR   ERROR");
    lbl_TestFire.Design(kHitBarLeft, kHitBarTop + 525, 3750, 300);
    lbl_TestFire.DesignFont("Arial", 12, true);
    lbl_TestFire.ForeColor.Init(kDarkGrey);
    lbl_TestFire.BackColor.Init(kDarkGrey);
    lbl_TestFire.Alignment.Init(vbCenter);

    lbl_billboard.Caption.Init("Getting started");
    lbl_billboard.Design(300, 600, 16065, 1935);
    lbl_billboard.DesignFont("Arial", 9.75f, true);
    lbl_billboard.ForeColor.Init(vbWhite);
    lbl_billboard.BackColor.Init(kDarkGrey);

    Frame8.Design(kScoreboardLeft, kScoreboardTop, 3765, 1570);
    Frame8.BorderStyle.Init(vbBSNone);
    Frame8.BackColor.Init(kDarkGrey);
    Frame8.Visible.Init(false);
    fra_Scoreboard.Design(0, 0, 3765, 1570);
    fra_Scoreboard.BorderStyle.Init(vbBSNone);
    fra_Scoreboard.BackColor.Init(vbBlack);
    lbl_VisitorTeam.Caption.Init("VISITOR");
    lbl_VisitorTeam.Design(60, 300, 1935, 315);
    lbl_HomeTeam.Caption.Init("HOME");
    lbl_HomeTeam.Design(60, 660, 1935, 315);
    for (Label* team : {&lbl_VisitorTeam, &lbl_HomeTeam}) {
        team->DesignFont("Arial", 9.75f, true);
        team->ForeColor.Init(vbWhite);
        team->BackColor.Init(vbBlack);
    }
    shp_out1.Design(2580, 1140, 240, 240);
    shp_out2.Design(2880, 1140, 240, 240);
    for (Shape* light : {&shp_out1, &shp_out2}) {
        light->ShapeKind.Init(vbShapeCircle);
        light->FillStyle.Init(vbFSSolid);
        light->FillColor.Init(IdleColour);
        light->BorderColor.Init(0xC0C0C0);
    }
    lbl_VisitorScore.Design(2100, 300, 555, 315);
    lbl_HomeScore.Design(2100, 660, 555, 315);
    lbl_VisHit.Design(2700, 300, 495, 315);
    lbl_HomeHit.Design(2700, 660, 495, 315);
    lbl_VisitorErrors.Design(3240, 300, 465, 315);
    lbl_HomeErrors.Design(3240, 660, 465, 315);
    for (Label* score : {&lbl_VisitorScore, &lbl_HomeScore, &lbl_VisHit, &lbl_HomeHit, &lbl_VisitorErrors,
                         &lbl_HomeErrors}) {
        score->Caption.Init("0");
        score->DesignFont("Arial", 9.75f, true);
        score->ForeColor.Init(vbWhite);
        score->BackColor.Init(vbBlack);
        score->Alignment.Init(vbCenter);
    }
    lbl_ScoreboardOuts.Caption.Init("0");
    lbl_ScoreboardOuts.Design(3300, 1140, 255, 255);
    lbl_ScoreboardOuts.Visible.Init(false);
    // The inning, left of the out lights in the counts' bold face, in yellow so that it does not
    // read as a third line of runs. The player reads it only: a number typed there would move the
    // line score to another inning.
    tb_INN.Design(2100, 1110, 405, 300);
    tb_INN.DesignFont("Arial", 9.75f, true);
    tb_INN.ForeColor.Init(vbYellow);
    tb_INN.BackColor.Init(vbBlack);
    tb_INN.Alignment.Init(vbCenter);
    tb_INN.BorderStyle.Init(vbBSNone);
    tb_INN.Locked.Init(true);

    Frame4.Caption.Init("Batting:");
    Frame4.Design(120, 6600, 2430, 1860);
    Frame4.BackColor.Init(kDarkGrey);
    Frame4.ForeColor.Init(vbWhite);
    Frame4.Visible.Init(false);
    lb_NowBatting.Design(60, 240, 2310, 1560);
    lb_NowBatting.DesignFont("Arial Narrow", 8.25f);
    lb_NowBatting.Enabled.Init(false);
    // The batting team's name stands in the panel's top edge beside its caption: on the panel's
    // colour, so that the edge does not strike through it.
    lbl_TeamAtBat.Design(840, 0, 1530, 240);
    lbl_TeamAtBat.BackColor.Init(kDarkGrey);
    lbl_TeamAtBat.ForeColor.Init(vbWhite);

    fra_RangeData[0].Caption.Init("Batter");
    fra_RangeData[0].Design(45, 1610, 4665, 3645);
    fra_RangeData[1].Caption.Init("Pitcher");
    fra_RangeData[1].Design(14235, 1610, 4665, 4000);
    fra_RangeData.ForEach([&](Frame& card, int) {
        card.BackColor.Init(kDarkGrey);
        card.ForeColor.Init(vbWhite);
        card.Visible.Init(false);
    });
    Picture5[0].SetContainer(&fra_RangeData[0]);
    Picture5[1].SetContainer(&fra_RangeData[1]);
    for (int card : {0, 1}) {
        Picture5[card].Design(75, 210, 3330, 3220);
        Picture5[card].BackColor.Init(kDarkGrey);
        Picture5[card].BorderStyle.Init(vbBSNone);
        Picture5[card].Enabled.Init(false);
    }
    img_BATTER.Design(60, 60, 1350, 2025);
    img_PITCHER.Design(60, 60, 1350, 2025);
    for (Image* photo : {&img_BATTER, &img_PITCHER}) {
        photo->Stretch.Init(true);
        photo->BorderStyle.Init(vbFixedSingle);
    }
    // Each data card: the name and the team each across the top, then two columns of values
    // beside the photo, nine rows each; a long team name needs the whole width.
    for (forms::Array<TextBox>* card : {&Text1, &Text2}) {
        card->ForEach([](TextBox& box, int i) {
            if (i < kCardValuesFrom) {
                box.Design(kCardBoxLeft, kCardBoxTop + i * kCardRow, 2 * kCardColumn - 60, kCardRow);
            } else {
                const int column = (i - kCardValuesFrom) / kCardValueRows;
                const int row = kCardValuesFrom + (i - kCardValuesFrom) % kCardValueRows;
                box.Design(kCardBoxLeft + column * kCardColumn, kCardBoxTop + kCardRow * row,
                           kCardColumn - 60, kCardRow);
            }
            box.DesignFont("Arial", 6.75f);
            box.BackColor.Init(vbBlack);
            box.ForeColor.Init(0xC0C0C0);
            box.BorderStyle.Init(vbBSNone);
        });
    }
    MSFlexGrid1[1].SetContainer(&Picture5[1]);
    MSFlexGrid1[2].SetContainer(&Picture5[1]);
    MSFlexGrid1[0].Design(20, 2100, 3290, 1000);
    MSFlexGrid1[1].Design(20, 2100, 3290, 1000);
    // The range cards: light text on black, grey lines, no selection to show.
    for (int card : {0, 1}) {
        FlexGrid& grid = MSFlexGrid1[card];
        grid.BackColor.Init(vbBlack);
        grid.BackColorFixed.Init(vbBlack);
        grid.ForeColorFixed.Init(vbWhite);
        grid.BackColorBkg.Init(0x808080);
        grid.GridColor.Init(0x808080);
        grid.GridColorFixed.Init(0x808080);
        grid.HighLight.Init(flexHighlightNever);
        grid.FocusRect.Init(0);
        grid.ScrollBars.Init(flexScrollBarNone);
        grid.FontName.Init("Arial");
    }
    MSFlexGrid1[2].Design(120, 1680, 2400, 500);
    // The range cards: seven columns (three hit ranges, a spacer, three other ranges) and six
    // rows (the header, four ranges, an empty one).
    for (int card = 0; card < 2; ++card) {
        MSFlexGrid1[card].Cols = 7;
        MSFlexGrid1[card].Rows = 6;
    }
    MSFlexGrid1[2].Visible.Init(false);
    Label5[19].Caption.Init("FAT");
    // Under the second column of values, above the range card.
    constexpr float kFatigueTop = kCardBoxTop + kCardRow * (kCardValuesFrom + kCardValueRows);
    Label5[19].Design(2400, kFatigueTop, 420, 180);
    lbl_PitcherFatigue.Caption.Init("1.00");
    lbl_PitcherFatigue.Design(2820, kFatigueTop, 450, 180);
    for (Label* label : {&Label5[19], &lbl_PitcherFatigue}) {
        label->DesignFont("Arial", 6.75f, true);
        label->ForeColor.Init(vbWhite);
        label->BackColor.Init(kDarkGrey);
    }

    Picture5[2].Design(120, 3000, 9000, 900);
    Picture5[2].Visible.Init(false);
    lbl_BatterStats.Caption.Init("Batter");
    lbl_BatterStats.Design(0, 0, 855, 255);
    lbl_PitcherStats.Caption.Init("Pitcher");
    lbl_PitcherStats.Design(0, 300, 855, 255);
    for (Label* caption : {&lbl_BatterStats, &lbl_PitcherStats}) {
        caption->BackColor.Init(IdleColour);
        caption->ForeColor.Init(vbWhite);
    }
    cb_GameReplay.Caption.Init("Record game replay file");
    cb_GameReplay.Design(120, 60, 2535, 255);
    cb_GameReplay.BackColor.Init(kDarkGrey);
    cb_GameReplay.ForeColor.Init(vbWhite);
    chk_BaseState.Caption.Init("Record base state after at-bat");
    chk_BaseState.Design(120, 420, 3135, 255);
    chk_BaseState.BackColor.Init(IdleColour);
    chk_BaseState.ForeColor.Init(vbWhite);

    // Above the top of the field, clear of home plate and the players around it.
    lb_ResultsTicker.Design(kTickerLeft, kTickerTop, 8295, 1570);
    lb_ResultsTicker.DesignFont("Comic Sans MS", 9.75f);
    lb_ResultsTicker.MultiLine.Init(true);
    lb_ResultsTicker.Locked.Init(true);
    lb_ResultsTicker.ScrollBars.Init(2);
    lb_ResultsTicker.BorderStyle.Init(vbBSNone);
    lb_ResultsTicker.BackColor.Init(kDarkGrey);
    lb_ResultsTicker.ForeColor.Init(0x00C000);
    lb_ResultsTicker.Visible.Init(false);

    // Where the game screen's resize puts it: at the left edge, a little below the lineup panel's top.
    pbx_Controls.Design(50, 6775, 3330, 1635);
    pbx_Controls.BackColor.Init(kDarkGrey);
    pbx_Controls.Visible.Init(false);
    lbl_Command3.Caption.Init("Next Up...");
    lbl_Command3.Design(120, 120, 1215, 375);
    lbl_Command3.DesignFont("Arial", 9.75f, true);
    lbl_Command3.Alignment.Init(vbCenter);
    lbl_Command3.BackColor.Init(0x808080);
    lbl_Command3.ForeColor.Init(vbWhite);
    // The play calls in two rows of three; a standing call shows its button yellow.
    const std::tuple<CommandButton*, const char*, const char*, float, float> buttons[] = {
        {&Command1, "SB [S]", "Steal a base", 120, 600},
        {&Command4, "HnR [H]", "Hit & Run", 900, 600},
        {&Command5, "Bunt [B]", "Bunt or Sac Bunt", 1680, 600},
        {&Command6, "Sqz [Z]", "Suicide squeeze", 120, 960},
        {&cmd_IntBB, "BB [W]", "Intentional walk", 900, 960},
        {&Command3, "Hold [O]", "Hold runner on 1st", 1680, 960}};
    for (const auto& [button, caption, tip, left, top] : buttons) {
        button->Caption.Init(caption);
        button->ToolTipText.Init(tip);
        button->Design(left, top, 700, 300);
        button->DesignFont("Calibri", 6.75f);
        button->Style.Init(1);
        button->Enabled.Init(false);
    }
    Frame11.Design(2530, 80, 720, 630);
    Frame10[1].Design(2440, 720, 800, 825);
    for (Frame* frame : {&Frame11, &Frame10[1]}) {
        frame->BorderStyle.Init(vbBSNone);
        frame->BackColor.Init(kDarkGrey);
    }
    Frame10[1].Enabled.Init(false);
    img_RedDie.ForEach([](Image& face, int i) {
        face.Design(120, 120, 435, 435);
        face.Stretch.Init(true);
        face.Visible.Init(i == 0);
    });
    lbl6sideA.Caption.Init("0");
    lbl6sideA.Design(2160, 120, 255, 255);
    lbl6sideA.Visible.Init(false);
    lbl_value.Design(60, 90, 705, 300);
    lbl_value.BackColor.Init(vbBlue);
    lbl_value2.Design(60, 450, 705, 300);
    lbl_value2.BackColor.Init(0x008000);
    for (Label* roll : {&lbl_value, &lbl_value2}) {
        roll->Caption.Init("0000");
        roll->DesignFont("Arial", 12.75f, true);
        roll->ForeColor.Init(vbWhite);
        roll->Alignment.Init(vbCenter);
        roll->Visible.Init(false);
    }
    lbl_Stop.Caption.Init("[ STOP ]");
    lbl_Stop.Design(1440, 120, 975, 255);
    lbl_Stop.DesignFont("Arial", 9.75f, true);
    lbl_Stop.ForeColor.Init(vbMagenta);
    lbl_Stop.BackColor.Init(kDarkGrey);
    lbl_Stop.ToolTipText.Init("AutoPlay STOP");
    lbl_Stop.Visible.Init(false);
    chk_move.Caption.Init("Move players");
    chk_move.Design(120, 1320, 1335, 255);
    chk_move.BackColor.Init(kDarkGrey);
    chk_move.ForeColor.Init(vbWhite);
    lblDiceTime.Caption.Init("0");
    lblDiceTime.Design(2500, 120, 255, 255);
    lblDiceTime.Visible.Init(false);

    Picture1.Design(16665, 5865, 2265, 1680);
    Picture1.Visible.Init(false);
    Image1.Design(0, 0, 2265, 1680);
    lbl_1B.Design(1500, 720, 255, 255);
    lbl_2B.Design(1005, 240, 255, 255);
    lbl_3B.Design(510, 720, 255, 255);
    for (Label* base : {&lbl_1B, &lbl_2B, &lbl_3B}) base->BackColor.Init(vbWhite);

    pb_OnFieldResult.Design(7830, 1665, 2200, 780);
    pb_OnFieldResult.Visible.Init(false);
    pb_OnFieldResult.BackColor.Init(vbGreen);
    pb_OnFieldResult.BorderStyle.Init(vbBSNone);
    lbl_OnFieldResult.Design(50, 45, 2085, 660);
    lbl_OnFieldResult.DesignFont("Arial Narrow", 9);
    lbl_OnFieldResult.Alignment.Init(vbCenter);
    lbl_OnFieldResult.WordWrap.Init(true);
    lbl_OnFieldResult.BackColor.Init(vbWhite);
    lbl_OnFieldResult.ForeColor.Init(kDarkGreen);

    pb_PopData.Design(10920, 1560, 1455, 2190);
    pb_PopData.BackColor.Init(vbBlack);
    pb_PopData.Visible.Init(false);
    // Nine lines 225 twips apart: the name, seven title and value pairs, the fielding line. The
    // name and the fielding line are as wide as the card but start inside it, so a long text is
    // cut at the card's edge.
    constexpr float kCardLine = 225, kCardTop = 75, kCardLineHeight = 195;
    constexpr float kTitleLeft = 75, kValueLeft = 750, kColumnWidth = 615, kWideWidth = 1455;
    const std::pair<Label*, Label*> cardLines[] = {
        {&lbl_PopBats, &lbl_bats}, {&lbl_PopSLUG, &lbl_slug}, {&lbl_PopAVG, &lbl_avg}, {&lbl_PopHR, &lbl_hr},
        {&lbl_PopRBI, &lbl_rbi},   {&lbl_PopSB, &lbl_sb},     {&lbl_PopOBP, &lbl_obp}};
    lbl_name.Design(kTitleLeft, kCardTop, kWideWidth, kCardLineHeight);
    lbl_name.Caption.Init("xxx");
    float lineTop = kCardTop;
    for (const auto& [title, value] : cardLines) {
        lineTop += kCardLine;
        title->Design(kTitleLeft, lineTop, kColumnWidth, kCardLineHeight);
        title->Caption.Init(".");
        value->Design(kValueLeft, lineTop, kColumnWidth, kCardLineHeight);
        value->Caption.Init("Label");
    }
    lbl_fpct.Design(kTitleLeft, lineTop + kCardLine, kWideWidth, kCardLineHeight);
    lbl_fpct.Caption.Init("xxx");
    for (Control* card : Controls()) {
        if (card->Container() != &pb_PopData) continue;
        auto* line = static_cast<Label*>(card);
        line->DesignFont("Calibri", 8.25f);
        line->ForeColor.Init(vbWhite);
        line->BackStyle.Init(vbTransparent);
    }

    lb_BaseRunner.Design(0, 0, 1335, 645);
    lb_PitcherOwnedRunner.Design(0, 0, 1335, 645);
    for (ListBox* list : {&lb_IP_Home, &lb_IP_Visitor, &lb_IP_Home_ALL, &lb_IP_Visitor_ALL})
        list->Design(0, 0, 1335, 645);
    for (TextBox* box :
         {&tb_lb_IP_Visitor_count, &tb_lb_IP_Home_count, &tb_lb_IP_Home_ALL_count,
          &tb_lb_IP_Visitor_ALL_count, &tb_FindSelection, &tb_ListSelection, &tb_OUTS, &tb_OutsAdjust}) {
        box->Design(0, 0, 1335, 285);
    }
    tb_OUTS.Text.Init("0");
    tb_OutsAdjust.Text.Init("-1");
    for (Control* hidden : std::initializer_list<Control*>{
             &lb_BaseRunner, &lb_PitcherOwnedRunner, &lb_IP_Home, &lb_IP_Visitor, &lb_IP_Home_ALL,
             &lb_IP_Visitor_ALL, &tb_lb_IP_Visitor_count, &tb_lb_IP_Home_count, &tb_lb_IP_Home_ALL_count,
             &tb_lb_IP_Visitor_ALL_count, &tb_FindSelection, &tb_ListSelection, &tb_OUTS, &tb_OutsAdjust}) {
        hidden->Visible.Init(false);
    }
    tb_INN.Text.Init("1");
    tb_INN_status.Text.Init("T");
    tb_TOTAL_OUTS.Text.Init("0");
    tb_XBase.Text.Init("0");
    lbl_home.Design(0, 0, 255, 255);
    lbl_home.BackColor.Init(vbWhite);
    lbl_GoFo.Design(0, 0, 1335, 255);
    lbl_Flyout_Loc.Design(0, 0, 1335, 255);
    tb_MultiBase.Design(0, 0, 1335, 285);
    tb_PitcherOwnedRunner.Design(0, 0, 1335, 285);
    tb_PitcherOwnedRunner.Text.Init("0");
    for (Control* hidden : std::initializer_list<Control*>{&lbl_home, &lbl_GoFo, &lbl_Flyout_Loc,
                                                           &tb_MultiBase, &tb_PitcherOwnedRunner}) {
        hidden->Visible.Init(false);
    }
    for (TextBox* box : {&tb_INN_status, &tb_TOTAL_OUTS, &tb_XBase}) {
        box->Design(0, 0, 1335, 285);
        box->Visible.Init(false);
    }
    for (TextBox* innings :
         {&tb_InningsPitched_Visitor, &tb_InningsPitched_Home, &tb_IP_Home_Final, &tb_IP_Visitor_Final}) {
        innings->Text.Init("0");
        innings->Design(0, 0, 1335, 285);
        innings->Visible.Init(false);
    }

    for (Timer* timer : {&Timer1, &Timer2, &Timer4, &Timer5, &Timer6, &Timer8}) timer->Enabled.Init(false);
    Timer1.Interval.Init(1);
    tmr_BaserunnerRefresh.Interval.Init(1);
    // The ball's animations: the grounder's first step waits longest, the flights tick at 66 ms.
    Timer2.Interval.Init(150);
    Timer4.Interval.Init(25);
    Timer5.Interval.Init(66);
    Timer6.Interval.Init(25);
    Timer8.Interval.Init(66);
    Timer3.Interval.Init(1);
    Timer7.Interval.Init(100);
    Timer7.Enabled.Init(false);
    for (Timer* dice : {&tmrDieRoll, &tmrDice1}) {
        dice->Interval.Init(25);
        dice->Enabled.Init(false);
    }
    tmr_PlayBall.Interval.Init(1000);
    tmr_PlayBall.Enabled.Init(false);
    tmr_AutoPlayWait.Interval.Init(1);
}

Main::~Main() = default;

}  // namespace shell
