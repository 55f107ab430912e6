/*
 * Builds the design of the data and reports window. The constructor sets each control's caption,
 * rectangle, font and colours through Init and Design, and puts each tab's container on its tab
 * through Place. Helpers in the anonymous namespace bundle the settings that repeat for search
 * buttons, blue hints, list grids, delete buttons and tab pages. Local structs and lambdas let the
 * two game tabs, the two build areas and the 31 bracket labels share one layout each. Only design
 * values are set here; no data is loaded.
 */
#include "reports/Form1.h"

#include <string>
#include <tuple>

#include "reports/Tables.h"

namespace reports {

namespace {

using namespace forms;

// Sets only caption and rectangle; callers that want another font, such as builderButton and
// Command22, add it after this call.
void SearchButton(CommandButton& button, const char* caption, float left, float top, float width,
                  float height) {
    button.Caption.Init(caption);
    button.Design(left, top, width, height);
}

// Every hint is 240 high and transparent, so the page's own back colour shows behind the blue
// text.
void Hint(Label& label, std::string_view caption, float left, float top, float width) {
    label.Caption.Init(std::string(caption));
    label.Design(left, top, width, 240);
    label.BackStyle.Init(vbTransparent);
    label.ForeColor.Init(kHintBlue);
}

// The grids of the statistics lists: white cells under grey headers, hidden until their first fill.
void ListGrid(FlexGrid& grid, float left, float top, float width, float height, Color selection) {
    // The selection colour is the one setting that varies: the two game lists share
    // kGameListSelection, while the batting and pitching aggregates get kBattingMark and
    // kPitchingMark.
    grid.Design(left, top, width, height);
    grid.BackColor.Init(kGridWhite);
    grid.BackColorFixed.Init(kGridHeaderGrey);
    grid.BackColorSel.Init(selection);
    grid.ForeColorSel.Init(vbBlack);
    grid.Visible.Init(false);
}

// All delete buttons are 390 high in bold 8.25-point Arial with Style 1; the caller picks the
// colour, orange on the line scores tab and light blue on Win/Loss.
void DeleteButton(CommandButton& button, const char* caption, Color back, float left, float top,
                  float width) {
    button.Caption.Init(caption);
    button.Design(left, top, width, 390);
    button.DesignFont("Arial", 8.25f, true);
    button.Style.Init(1);
    button.BackColor.Init(back);
}

// The container gets its rectangle and colour first, and is then put on tab index `tab` of the
// strip.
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
    // The count is set before the captions, which are indexed 0 to kTabCount - 1; the tab selected
    // at design is the line scores one.
    SSTab1.Tabs = kTabCount;
    for (int tab = 0; tab < kTabCount; ++tab)
        SSTab1.SetTabCaption(tab, std::string(kTabCaptions[static_cast<std::size_t>(tab)]));
    SSTab1.Tab = kLineScoresTab;

    // Most pages share one rectangle. The build areas and the unused tab start at (90, 1005) with
    // kBuildAreaBack, the Tournament page is 8025 high instead of 8070, and Game Stats has its own
    // rectangle in white.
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
    // The struct holds references, so the loop sets the real controls: the first entry is the
    // Batting/game tab's controls, the second the Pitching/game tab's, both laid out at the same
    // places.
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
    // The two sort hints differ only in Label1's leading blank and its left of 25 against 75.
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
    // The list is typed as Control* because the four pointers point to different control types,
    // which a plain braced list could not deduce as one element type.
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
    // Both aggregate buttons get a full layout and are then hidden.
    Command6.Visible.Init(false);
    Command14.Visible.Init(false);

    // --- The team builder's build areas: never seen, their buttons run as steps of a build ---
    struct BuildArea {
        Label& title;
        const char* caption;
        Label& yearTitle;
        TextBox& year;
        Label& teamTitle;
        TextBox& team;
        CommandButton& fill;
        CommandButton& random;
        Label& count;
        FlexGrid& grid;
    };
    // The two build areas get the same layout; only the title caption and the controls referred to
    // differ.
    for (const BuildArea& a :
         {BuildArea{lbl_BuildBatting, "Build BATTING", lbl_BattingYear, Text12, lbl_BattingTeam, Text13,
                    Command15, Command29, lbl_count, MSHFlexGrid6},
          BuildArea{lbl_BuildPitching, "Build PITCHING", lbl_PitchingYear, Text15, lbl_PitchingTeam, Text14,
                    Command16, Command31, lbl_count2, MSHFlexGrid7}}) {
        a.title.Caption.Init(a.caption);
        a.title.Design(90, 90, 2000, 285);
        a.title.BackStyle.Init(vbTransparent);
        a.yearTitle.Caption.Init("Year");
        a.yearTitle.Design(90, 450, 1380, 240);
        a.yearTitle.BackStyle.Init(vbTransparent);
        a.year.Design(90, 690, 1380, 285);
        a.teamTitle.Caption.Init("Team");
        a.teamTitle.Design(1620, 450, 1380, 240);
        a.teamTitle.BackStyle.Init(vbTransparent);
        a.team.Design(1620, 690, 1380, 285);
        SearchButton(a.fill, "Fill Grid", 3150, 600, 1380, 390);
        SearchButton(a.random, "Random", 4680, 600, 1380, 390);
        a.count.Design(6210, 690, 1605, 240);
        a.grid.Design(45, 1200, 11100, 6600);
        a.grid.Visible.Init(false);
    }

    // --- Team Builder ---
    const auto builderButton = [](CommandButton& button, const char* caption, float left, float top,
                                  float width) {
        SearchButton(button, caption, left, top, width, 390);
        button.DesignFont("Arial Narrow", 8.25f);
    };
    builderButton(Command23, "BUILD TEAM", 90, 1125, 1380);
    Check1.Caption.Init("Build random team");
    Check1.Design(1620, 1170, 1590, 330);
    Check1.BackColor.Init(kPanelGrey);
    Check1.DesignFont("Arial Narrow", 8.25f);
    Combo1.Design(90, 1800, 1365, 315);
    Combo1.Text.Init("Year");
    Combo1.ToolTipText.Init("Year");
    Combo2.Design(1620, 1800, 1365, 315);
    Combo2.Text.Init("Team");
    Combo2.ToolTipText.Init("Team");
    Text17.Design(90, 2100, 1380, 285);
    Text17.Visible.Init(false);
    Text16.Design(1620, 1485, 1370, 285);
    Text16.ToolTipText.Init("Team name goes here");
    Text16.Visible.Init(false);
    builderButton(Command24, "RESET", 4665, 1800, 1530);
    lbl_count3.Design(90, 225, 1605, 240);
    lbl_count3.BackColor.Init(kPanelGrey);
    lbl_count3.BorderStyle.Init(vbFixedSingle);
    lbl_count3.DesignFont("Arial Narrow", 8.25f);
    MSHFlexGrid8.Design(45, 2490, 11100, 5310);
    MSHFlexGrid8.Visible.Init(false);
    // The grid the player types into: a press on a heading picks that column's first player, so a
    // key typed next goes where he pointed.
    MSHFlexGrid8.AllowBigSelection.Init(true);
    Frame1.Design(6390, 1050, 4665, 1290);
    Frame1.BackColor.Init(0x808080);
    Frame1.BorderStyle.Init(vbBSNone);
    Frame1.Visible.Init(false);
    SearchButton(Command28, "Set Logo", 150, 360, 690, 615);
    Image1.Design(1125, 190, 990, 990);
    Image1.Stretch.Init(true);
    tb_logo.Text.Init("no_logo.jpg");
    tb_logo.Design(900, 525, 1440, 255);
    tb_logo.DesignFont("Calibri", 8.25f);
    tb_logo.Visible.Init(false);
    SearchButton(Command26, "Team Back Color", 2550, 300, 1590, 315);
    Command26.DesignFont("Arial Narrow", 9);
    SearchButton(Command27, "Team Font Color", 2550, 720, 1590, 315);
    Command27.DesignFont("Arial Narrow", 9);
    // The tooltips are the other way round from what each sample shows, as they always were.
    lbl_DefBack.Design(4200, 280, 330, 315);
    lbl_DefBack.ToolTipText.Init("Team ForeColor");
    lbl_DefFore.Design(4200, 740, 330, 315);
    lbl_DefFore.ToolTipText.Init("Team BackColor");
    // A team whose colours are never chosen wears the desktop's menu text on its menu bar.
    lbl_DefBack.BackColor.Init(kSysMenuBar);
    lbl_DefFore.BackColor.Init(kSysMenuText);
    for (Label* sample : {&lbl_DefBack, &lbl_DefFore}) {
        sample->DesignFont("Arial Narrow", 8.25f);
        sample->Alignment.Init(vbCenter);
    }
    SearchButton(Command18, "FINALIZE", 9315, 7125, 1230, 390);
    Command18.Visible.Init(false);
    builderButton(Command19, "Move UP", 3315, 1275, 1215);
    builderButton(Command20, "Move DOWN", 3315, 1800, 1215);
    SearchButton(Command22, "SAVE TEAM", 4635, 1260, 1530, 390);
    // SAVE TEAM is set to bold 12-point, larger than the other builder buttons.
    Command22.DesignFont("Arial Narrow", 12, true);

    // --- Win/Loss ---
    MSHFlexGrid9.Design(1080, 405, 3930, 6645);
    MSHFlexGrid10.Design(5355, 405, 3930, 6645);
    // Unlike the ListGrid grids, these two keep their white cells and grey headers and are never
    // hidden at design.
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
    // The rounds hold 16, 8, 4 and 2 labels plus the champion, 31 in all, each round in its own
    // column kRoundLefts[0..3] with its own table of tops.
    for (int i = 0; i < 16; ++i) bracketLabel(lbl_Team[i], kRoundLefts[0], kFirstRoundTops[std::size_t(i)]);
    for (int i = 0; i < 8; ++i)
        bracketLabel(lbl_TeamRnd2[i], kRoundLefts[1], kSecondRoundTops[std::size_t(i)]);
    for (int i = 0; i < 4; ++i)
        bracketLabel(lbl_TeamRnd3[i], kRoundLefts[2], kThirdRoundTops[std::size_t(i)]);
    for (int i = 0; i < 2; ++i) bracketLabel(lbl_TeamRnd4[i], kRoundLefts[3], kFinalistTops[std::size_t(i)]);
    bracketLabel(lbl_Champ, kChampionLeft, kChampionTop);
    // The champion's colours are set again after the shared call, giving black text on green
    // instead of white on grey.
    lbl_Champ.BackColor.Init(kChampionGreen);
    lbl_Champ.ForeColor.Init(vbBlack);
    tb_Team.Design(9000, 45, 1965, 315);
    // The three help lines share one rectangle width and font; only their tops and text colours
    // come from the tables.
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

    // --- Team Options ---
    // White titles on the window's own dark grey: the tab's page is too light for white text.
    const auto colourTitle = [](Label& label, const char* caption, float left, float width) {
        label.Caption.Init(caption);
        label.Design(left, 360, width, 225);
        label.ForeColor.Init(vbWhite);
        label.BackColor.Init(kWindowBack);
        label.Alignment.Init(vbCenter);
        label.DesignFont("Arial Narrow", 9);
    };
    colourTitle(Label10, "BACK Color", 2370, 1575);
    colourTitle(Label14, "FONT Color", 4050, 1545);
    img_Logo.Design(9975, 600, 1200, 1200);
    img_Logo.Stretch.Init(true);
    img_Logo.BorderStyle.Init(vbFixedSingle);
    img_Logo.ToolTipText.Init("Click to change logo");
    fra_Lineups.Caption.Init("Lineups");
    fra_Lineups.Design(150, 1875, 11865, 6765);
    fra_Lineups.BackColor.Init(0xC0C0C0);
    fra_Lineups.DesignFont("Arial Narrow", 9);
    fra_Lineups.Visible.Init(false);
    grd_RealPitchingData.Design(300, 5325, 11565, 2715);
    grd_LogoColorData.Design(2400, 1200, 7515, 600);
    Combo3.Design(300, 690, 1815, 360);
    Combo3.Text.Init("Teams");
    Combo3.ToolTipText.Init("Year");
    Combo3.DesignFont("Arial Narrow", 9);
    // The first tuple is typed in full so the second braced entry converts to the same tuple of a
    // button reference, a tooltip and a left edge; the structured binding then reaches the real
    // buttons.
    for (const auto& [button, tip, left] :
         {std::tuple<CommandButton&, const char*, float>{cmd_BackColor, "Click to set BackColor", 2400},
          {cmd_FontColor, "Click to set FontColor", 4050}}) {
        button.Design(left, 660, 1575, 495);
        button.Style.Init(1);
        button.ToolTipText.Init(tip);
        button.DesignFont("Arial", 8.25f);
    }
    SearchButton(Command40, "Get team options data", 300, 1080, 1785, 375);
    Command40.DesignFont("Arial Narrow", 9);
    grd_RealBattingData.Design(300, 2175, 11565, 2715);
    SearchButton(Command41, "Lineups", 6975, 675, 1215, 390);
    Command41.DesignFont("Arial Narrow", 9);
    // These controls stand on the tab strip itself, not on a container, so each is placed on the
    // Team Options tab one by one.
    for (Control* c : std::initializer_list<Control*>{
             &Label10, &Label14, &img_Logo, &fra_Lineups, &grd_RealPitchingData, &grd_LogoColorData, &Combo3,
             &cmd_FontColor, &cmd_BackColor, &Command40, &grd_RealBattingData, &Command41})
        SSTab1.Place(*c, kTeamOptionsTab);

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

// Members go in reverse declaration order, so returnsFreedMemory, declared first, is destroyed
// after every control.
Form1::~Form1() = default;

}  // namespace reports
