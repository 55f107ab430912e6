#include "reports/Form1.h"

#include <string>

#include "reports/Tables.h"

namespace reports {

namespace {

using namespace forms;

void SearchButton(CommandButton& button, const char* caption, float left, float top, float width,
                  float height) {
    button.Caption.Init(caption);
    button.Design(left, top, width, height);
}

void Hint(Label& label, std::string_view caption, float left, float top, float width) {
    label.Caption.Init(std::string(caption));
    label.Design(left, top, width, 240);
    label.BackStyle.Init(vbTransparent);
    label.ForeColor.Init(kHintBlue);
}

// The grids of the statistics lists: white cells under grey headers, hidden until their first fill.
void ListGrid(FlexGrid& grid, float left, float top, float width, float height, Color selection) {
    grid.Design(left, top, width, height);
    grid.BackColor.Init(kGridWhite);
    grid.BackColorFixed.Init(kGridHeaderGrey);
    grid.BackColorSel.Init(selection);
    grid.ForeColorSel.Init(vbBlack);
    grid.Visible.Init(false);
}

void DeleteButton(CommandButton& button, const char* caption, Color back, float left, float top,
                  float width) {
    button.Caption.Init(caption);
    button.Design(left, top, width, 390);
    button.DesignFont("Arial", 8.25f, true);
    button.Style.Init(1);
    button.BackColor.Init(back);
}

void TabPage(PictureBox& box, TabStrip& tabs, int tab, float left, float top, float width, float height,
             Color back) {
    box.Design(left, top, width, height);
    box.BackColor.Init(back);
    tabs.Place(box, tab);
}

}  // namespace

// The design values.
Form1::Form1() : Form("Form1") {
    Caption.Init("KLVBB data/reports");
    Design(0, 0, kFormWidth, kFormHeight);
    BorderStyle.Init(vbFormBorderNone);
    ControlBox.Init(false);
    BackColor.Init(kWindowBack);

    SSTab1.Design(300, 150, 12165, 8790);
    SSTab1.DesignFont("Arial Narrow", 8.25f);
    SSTab1.Tabs = kTabCount;
    for (int tab = 0; tab < kTabCount; ++tab)
        SSTab1.SetTabCaption(tab, std::string(kTabCaptions[static_cast<std::size_t>(tab)]));
    SSTab1.Tab = kLineScoresTab;

    constexpr float kLeft = 400, kTop = 700, kWidth = 11265, kHeight = 8070;
    constexpr float kBuildLeft = 90, kBuildTop = 1005;
    TabPage(Picture5, SSTab1, kBattingGameTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture2, SSTab1, kLineScoresTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture4, SSTab1, kPitchingGameTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture1[7], SSTab1, kBattingAggregateTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture1[6], SSTab1, kPitchingAggregateTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture3, SSTab1, kBattingBuildTab, kBuildLeft, kBuildTop, kWidth, kHeight, kBuildAreaBack);
    TabPage(Picture1[5], SSTab1, kPitchingBuildTab, kBuildLeft, kBuildTop, kWidth, kHeight, kBuildAreaBack);
    TabPage(Picture1[4], SSTab1, kTeamBuilderTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture1[1], SSTab1, kWinLossTab, kLeft, kTop, kWidth, kHeight, kContainerBack);
    TabPage(Picture1[0], SSTab1, kTournamentTab, kLeft, kTop, kWidth, 8025, kContainerBack);
    TabPage(Picture1[2], SSTab1, kUnusedTab, kBuildLeft, kBuildTop, kWidth, kHeight, kBuildAreaBack);
    TabPage(Picture6, SSTab1, kGameStatsTab, 75, 750, 12015, 7965, kGridWhite);
    // No tab holds it: it stays out of sight.
    Picture1[3].Visible.Init(false);
    SSTab1.Place(Picture1[3], kUnusedTab);

    // --- Batting/game and Pitching/game ---
    struct GameTab {
        CommandButton& byPlayer;
        TextBox& player;
        CommandButton& byTeam;
        TextBox& team;
        CommandButton& byGame;
        TextBox& game;
        FlexGrid& grid;
    };
    for (const GameTab& t : {GameTab{Command5, Text1, Command3, Text2, Command9, Text7, MSHFlexGrid2},
                             GameTab{Command2, Text3, Command1, Text4, Command10, Text8, MSHFlexGrid3}}) {
        SearchButton(t.byPlayer, "Data by player", 345, 1155, 1530, 390);
        t.player.Design(1965, 1260, 2085, 285);
        SearchButton(t.byTeam, "Data by team", 4215, 1155, 1530, 390);
        t.team.Design(5835, 1260, 1500, 285);
        SearchButton(t.byGame, "Data by GameID", 7410, 1170, 1530, 390);
        t.game.Design(9030, 1260, 1500, 285);
        ListGrid(t.grid, 300, 1695, 10650, 5850, kGameListSelection);
    }
    Hint(Label1, std::string(" ") + std::string(kSortHint), 25, 75, 3030);
    Hint(Label2, kSortHint, 75, 75, 3030);

    // --- LineScores ---
    Label11.Caption.Init("Click on a GameID to launch game stats report");
    Label11.Design(75, 75, 4095, 270);
    Label11.DesignFont("Arial", 9);
    Label11.ForeColor.Init(kHintBlue);
    Label11.BackColor.Init(kPanelGrey);
    MSHFlexGrid1.Design(30, 1095, 11100, 6075);
    MSHFlexGrid1.BackColor.Init(kGridWhite);
    MSHFlexGrid1.BackColorFixed.Init(kGridHeaderGrey);
    MSHFlexGrid1.Visible.Init(false);
    DeleteButton(Command25, "PURGE ALL STATS", kDeleteOrange, 330, 7425, 1890);
    DeleteButton(cmd_ClearLinescores, "Clear all linescores", kDeleteOrange, 2670, 7425, 2070);
    DeleteButton(Command35, "DELETE STATS by GameID", kDeleteOrange, 8535, 7290, 2295);
    Command35.ToolTipText.Init("Click on a GameID and DELETE game data");
    lbl_DEL.Design(8535, 7740, 2295, 255);
    lbl_DEL.DesignFont("Arial Narrow", 9.75f);
    lbl_DEL.Alignment.Init(vbCenter);
    lbl_DEL.ForeColor.Init(kHintBlue);
    lbl_DEL.BackColor.Init(kPanelGrey);
    tb_GameNum.Design(75, 225, 1455, 285);
    tb_HomeTeamID.Design(1800, 225, 1455, 285);
    tb_VisTeamID.Design(3300, 225, 1455, 285);
    SearchButton(Command4, "Get all LineScores", 45, 570, 2325, 390);
    for (Control* hidden :
         std::initializer_list<Control*>{&tb_GameNum, &tb_HomeTeamID, &tb_VisTeamID, &Command4})
        hidden->Visible.Init(false);

    // --- The aggregates ---
    Hint(Label3, kAggregateHint, 75, 75, 10965);
    SearchButton(Command6, "Batter statistics aggregated", 8925, 525, 2130, 315);
    SearchButton(Command7, "Batting data by player", 150, 870, 2130, 390);
    Text6.Design(2400, 960, 2085, 285);
    SearchButton(Command8, "Batting data by team", 5685, 885, 2130, 390);
    Text5.Design(7905, 975, 1500, 285);
    ListGrid(MSHFlexGrid4, 150, 1335, 10950, 5850, kBattingMark);
    Hint(Label4, kAggregateHint, 75, 75, 10950);
    SearchButton(Command13, "Pitching data by player", 150, 870, 2130, 390);
    Text10.Design(2400, 960, 2085, 285);
    SearchButton(Command12, "Pitching data by team", 5685, 885, 2130, 390);
    Text11.Design(7905, 975, 1500, 285);
    SearchButton(Command14, "Pitching stats aggregated", 8925, 525, 2130, 315);
    ListGrid(MSHFlexGrid5, 150, 1335, 10965, 5850, kPitchingMark);
    Command6.Visible.Init(false);
    Command14.Visible.Init(false);

    // --- Team Builder: the two lists the load fills ---
    Combo1.Design(90, 1800, 1365, 315);
    Combo1.Text.Init("Year");
    Combo1.ToolTipText.Init("Year");
    Combo2.Design(1620, 1800, 1365, 315);
    Combo2.Text.Init("Team");
    Combo2.ToolTipText.Init("Team");

    // --- Win/Loss ---
    MSHFlexGrid9.Design(1080, 405, 3930, 6645);
    MSHFlexGrid10.Design(5355, 405, 3930, 6645);
    for (FlexGrid* grid : {&MSHFlexGrid9, &MSHFlexGrid10}) {
        grid->BackColor.Init(kGridWhite);
        grid->BackColorFixed.Init(kGridHeaderGrey);
    }
    DeleteButton(Command33, "Clear all Win/Loss data", kLightBlue, 45, 7545, 2070);
    DeleteButton(Command36, "DELETE Matchup or Win/Loss", kLightBlue, 5670, 7545, 2655);
    Command36.ToolTipText.Init("Select a Team or Matchup to DELETE");
    lbl_DEL2.Design(8475, 7650, 2670, 255);
    lbl_DEL2.DesignFont("Arial Narrow", 9.75f);
    lbl_DEL2.Alignment.Init(vbCenter);
    lbl_DEL2.BorderStyle.Init(vbFixedSingle);
    lbl_DEL2.BackColor.Init(kPanelGrey);
    SearchButton(Command30, "GET WinLoss", 9660, 720, 1380, 330);
    SearchButton(Command34, "GET Matchups", 9645, 1620, 1380, 330);
    Command30.Visible.Init(false);
    Command34.Visible.Init(false);

    // --- Tournament ---
    const auto bracketLabel = [](Label& label, float left, float top) {
        label.Design(left, top, kBracketLabelWidth, kBracketLabelHeight);
        label.DesignFont("Arial", 11.25f);
        label.Alignment.Init(vbCenter);
        label.BorderStyle.Init(vbFixedSingle);
        label.BackColor.Init(kBracketGrey);
        label.ForeColor.Init(vbWhite);
    };
    for (int i = 0; i < 16; ++i) bracketLabel(lbl_Team[i], kRoundLefts[0], kFirstRoundTops[std::size_t(i)]);
    for (int i = 0; i < 8; ++i)
        bracketLabel(lbl_TeamRnd2[i], kRoundLefts[1], kSecondRoundTops[std::size_t(i)]);
    for (int i = 0; i < 4; ++i)
        bracketLabel(lbl_TeamRnd3[i], kRoundLefts[2], kThirdRoundTops[std::size_t(i)]);
    for (int i = 0; i < 2; ++i) bracketLabel(lbl_TeamRnd4[i], kRoundLefts[3], kFinalistTops[std::size_t(i)]);
    bracketLabel(lbl_Champ, kChampionLeft, kChampionTop);
    lbl_Champ.BackColor.Init(kChampionGreen);
    lbl_Champ.ForeColor.Init(vbBlack);
    tb_Team.Design(9000, 45, 1965, 315);
    for (int i = 0; i < 3; ++i) {
        Label& line = lbl_instr[i];
        line.Design(225, kBracketHelpTops[std::size_t(i)], 8715, 285);
        line.DesignFont("Arial Narrow", 9, true);
        line.BorderStyle.Init(vbFixedSingle);
        line.BackColor.Init(kPanelGrey);
        line.ForeColor.Init(kBracketHelpColours[std::size_t(i)]);
    }
    cmd_Reset.Caption.Init("RESET");
    cmd_Reset.Design(9675, 7425, 1290, 465);
    cmd_Reset.DesignFont("Arial", 9.75f, true);
    cmd_Reset.Style.Init(1);
    cmd_Reset.BackColor.Init(kLightBlue);

    // --- Game Stats ---
    MSHFlexGrid60.Design(45, 105, 6750, 3135);
    MSHFlexGrid70.Design(7485, 75, 4410, 2175);
    MSHFlexGrid120.Design(0, 3600, 12015, 855);
    MSHFlexGrid80.Design(45, 4740, 6750, 3135);
    MSHFlexGrid110.Design(7485, 4755, 4410, 2190);
    for (FlexGrid* grid : {&MSHFlexGrid60, &MSHFlexGrid70, &MSHFlexGrid120, &MSHFlexGrid80, &MSHFlexGrid110})
        grid->Visible.Init(false);

    // --- Team Options: what the load sets up ---
    img_Logo.Design(9975, 600, 1200, 1200);
    img_Logo.Stretch.Init(true);
    img_Logo.BorderStyle.Init(vbFixedSingle);
    img_Logo.ToolTipText.Init("Click to change logo");
    grd_LogoColorData.Design(2400, 1200, 7515, 600);
    SSTab1.Place(img_Logo, kTeamOptionsTab);
    SSTab1.Place(grd_LogoColorData, kTeamOptionsTab);

    // --- The close labels ---
    for (int i = 0; i < lbl_exit.Count(); ++i) {
        Label& x = lbl_exit[i];
        x.Caption.Init("X");
        x.Design(11775, 375, 315, 315);
        x.DesignFont("Arial Rounded MT Bold", 12);
        x.Alignment.Init(vbCenter);
        SSTab1.Place(x, kExitLabelTabs[std::size_t(i)]);
    }
}

Form1::~Form1() = default;

}  // namespace reports
