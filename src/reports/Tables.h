// The data and reports window's fixed tables and texts: its tabs, colours, messages, error tags and
// the column layouts of its grids.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace reports {

// --- Tabs ----------------------------------------------------------------------------------------
// Fixed indexes: the hidden tabs keep their places, and the report selects "Game Stats" by number.
enum Tab : int {
    // Each value is the tab's index into kTabCaptions, so adding or moving a tab means changing
    // the captions, kTabCount and the tab lists below together.
    kBattingGameTab = 0,
    kLineScoresTab = 1,
    kPitchingGameTab = 2,
    kBattingAggregateTab = 3,
    kPitchingAggregateTab = 4,
    kBattingBuildTab = 5,  // the team builder's, never shown
    kPitchingBuildTab = 6,
    kTeamBuilderTab = 7,
    kWinLossTab = 8,
    kTournamentTab = 9,
    kUnusedTab = 10,
    kGameStatsTab = 11,
    kTeamOptionsTab = 12,
};
// One past the last index, kTeamOptionsTab (12). It also sizes kTabCaptions, so an extra caption
// fails to compile and a missing one leaves an empty view at the end.
inline constexpr int kTabCount = 13;
// The hidden tabs' captions are only their index in brackets: "[5]", "[6]" and "[10]".
inline constexpr std::array<std::string_view, kTabCount> kTabCaptions = {
    "Batting/game", "LineScores", "Pitching/game", "Batting aggregate", "Pitching aggregate",
    "[5]",          "[6]",        "Team Builder",  "Win/Loss",          "Tournament",
    "[10]",         "Game Stats", "Team Options"};
// These three tabs and the ten in kExitLabelTabs together name each of the 13 tabs exactly once.
// Every shown tab has one close label, in an order of its own: label 0 stands on LineScores and
// label 1 on Batting/game.
inline constexpr std::array<int, 3> kHiddenTabs = {kBattingBuildTab, kPitchingBuildTab, kUnusedTab};
// The tab each close label "X" lbl_exit(i) stands on.
inline constexpr std::array<int, 10> kExitLabelTabs = {
    kLineScoresTab,  kBattingGameTab, kPitchingGameTab, kBattingAggregateTab, kPitchingAggregateTab,
    kTeamBuilderTab, kWinLossTab,     kTournamentTab,   kGameStatsTab,        kTeamOptionsTab};

// --- Colours -------------------------------------------------------------------------------------
inline constexpr forms::Color kWindowBack = 0x404040;
inline constexpr forms::Color kContainerBack = forms::kSysScrollBars;  // &H80000000&
// Same value as kLightBlue and kBattingMark. Because they are separate names, changing one of
// these colours leaves the other two alone.
inline constexpr forms::Color kBuildAreaBack = 0xFFC0C0;
inline constexpr forms::Color kHintBlue = 0xFF0000;
inline constexpr forms::Color kPanelGrey = 0xE0E0E0;
inline constexpr forms::Color kDeleteOrange = 0x0080FF;
inline constexpr forms::Color kLightBlue = 0xFFC0C0;
inline constexpr forms::Color kPurple = 0xC000C0;
inline constexpr forms::Color kGridWhite = 0xFFFFFF;
inline constexpr forms::Color kGridHeaderGrey = 0xC0C0C0;
inline constexpr forms::Color kBattingMark = 0xFFC0C0;   // the batting aggregate's marked rows
inline constexpr forms::Color kPitchingMark = 0xFFC0FF;  // the pitching aggregate's
inline constexpr forms::Color kGameListSelection = 0x00FFFF;
// Built from red, green and blue parts through forms::Rgb, unlike its neighbours, which are
// written as one number.
inline constexpr forms::Color kLineScoreCyan = forms::Rgb(204, 250, 255);
// Same value as kWindowBack.
inline constexpr forms::Color kBracketGrey = 0x404040;
inline constexpr forms::Color kChampionGreen = 0x00FF00;
// Black as a cell's own colour: 0 would read as "the grid's default".
inline constexpr forms::Color kCellBlack = 1;

// --- Sizes (twips) -------------------------------------------------------------------------------
inline constexpr float kFormWidth = 12585;
// In twips: at 15 twips a pixel, as on a 96 dpi screen, 12585 by 9015 is 839 by 601 pixels.
inline constexpr float kFormHeight = 9015;

// --- Error tags ----------------------------------------------------------------------------------
// Each procedure's own identifier in the window's error box. The first eight are the list fills
// the window's load runs; the others report what would otherwise end the program.
namespace tags {
// Each tag is 20 characters in square brackets and appears only once here, so a message carrying
// it leads back to a single procedure. A new procedure needs a tag unlike all of these.
inline constexpr char kCommand1[] = "[CJbZNZXujDwuML6rp3vt]";
inline constexpr char kCommand2[] = "[M3upM2rHl3xAPT46161s]";
inline constexpr char kCommand4[] = "[RgBoJJLrQ4d6vGTvgleY]";
inline constexpr char kCommand5[] = "[TDw8P0b9GVjkutuTgMpk]";
inline constexpr char kCommand6[] = "[7CRof59FOOCOGnupIDuB]";
inline constexpr char kCommand14[] = "[LhsNannojDJAdQ4begdt]";
inline constexpr char kCommand30[] = "[03kWuhXEH8tOg5PsoEqM]";
inline constexpr char kCommand34[] = "[tB8n2UOIUMxhcoRRRBU8]";
inline constexpr char kCommand3[] = "[ji3fhHx9j3gTu98ON45p]";
inline constexpr char kCommand9[] = "[htI7kipbf3Ztl11Mc4Nu]";
inline constexpr char kCommand10[] = "[i4cYhwqwZst32fXfOQgb]";
inline constexpr char kCommand7[] = "[AJnKa0RzSMsaCfDjhjet]";
inline constexpr char kCommand8[] = "[vJ8XcPbql6NM8ZZpYmnj]";
inline constexpr char kCommand12[] = "[JNNw6mKuvrmmA3BYtuT6]";
inline constexpr char kCommand13[] = "[l49128eB9lpcX1CJRzlp]";
inline constexpr char kGetHomeBoxScore[] = "[bAQQXruXBmIGm5BRXtKi]";
inline constexpr char kGetVisBoxScore[] = "[zk8jfHYZyzKUymiuN0Er]";
inline constexpr char kGetLineScore[] = "[Fs2EUv4cNnAog4e2Y5uy]";
inline constexpr char kWritePlayoffData[] = "[4j7BYHYxznnWlZ1jzOrH]";
inline constexpr char kClearLinescores[] = "[RrI4CDjDBhLf3G89gAsb]";
inline constexpr char kCommand25[] = "[V7LK1EahOuC45v2PqAMM]";
inline constexpr char kCommand35[] = "[5C0prVcUljeTGnpAiU0i]";
inline constexpr char kCommand33[] = "[zrqfUjBHbZf5uIFR6N6V]";
inline constexpr char kCommand36[] = "[muof9MfSzBOjHmnaq1G2]";
}  // namespace tags

// --- Questions and notices -----------------------------------------------------------------------
inline constexpr std::string_view kAskClearLinescores = "DELETE all linescores?";
// Each notice follows the question whose delete it reports. kAskDeleteSelection and
// kAskResetBracket below are questions without a notice of their own.
inline constexpr std::string_view kLinescoresCleared = "All linescores have been deleted.";
inline constexpr std::string_view kAskPurge = "DELETE all database statistics?";
inline constexpr std::string_view kPurged = "Delete of all statistics is complete.";
inline constexpr std::string_view kAskDeleteGame = "DELETE all statistics for this GameID?";
inline constexpr std::string_view kDataDeleted = "Delete of data is complete.";
inline constexpr std::string_view kAskClearWinLoss = "DELETE all Win/Loss and Matchups data?";
inline constexpr std::string_view kWinLossCleared = "Win/Loss Matchup data has been deleted.";
inline constexpr std::string_view kAskDeleteSelection = "DELETE all statistics?";
inline constexpr std::string_view kAskResetBracket = "Erase entire tournament bracket?";
inline constexpr std::string_view kQuestionTitle = "Question";
// Why "Stats/Rpts" does not open the window, and when it will.
inline constexpr std::string_view kDatabaseMissing =
    "The game database is missing: there is no KLVBB.db in the program folder (";
// A whole sentence, unlike kDatabaseMissing, which ends inside an open parenthesis, and
// kDatabaseUnreadable, which ends in ": ". Those two are prefixes, with more text to be added
// after them.
inline constexpr std::string_view kDatabaseLocked =
    "Another program holds the game database locked: the game waited five seconds for it.";
inline constexpr std::string_view kDatabaseUnreadable = "The game database is damaged or unreadable: ";
// Starts with two line breaks, so when it is added after one of the three causes above it shows as
// a separate paragraph.
inline constexpr std::string_view kOpensOnceReadable =
    "\r\n\r\nThe data and reports window shows the game database's statistics: choose Stats/Rpts again "
    "once it can be read.";

// --- Texts of the tabs ---------------------------------------------------------------------------
inline constexpr std::string_view kSortHint = "Dbl Click a column to SORT";
// Starts with kSortHint's text word for word, then adds the two hints the aggregate grids have
// beyond sorting.
inline constexpr std::string_view kAggregateHint =
    "Dbl Click a column to SORT     Right Click to clear highlighting     CTRL + row select to select "
    "multiple rows";
inline constexpr std::array<std::string_view, 3> kBracketHelp = {
    "  Enter team name etc into TEXT BOX at top right; DOUBLE-CLICK a desired label to add the text to "
    "that label.",
    "  CTRL + CLICK any label to put the contents of that label into the TEXT BOX at top right",
    "  DOUBLE-CLICK any label to send the contents of the TEXT BOX to that label"};
// One colour for each kBracketHelp line, in the same order: the first line blue, the second
// purple, the third black.
inline constexpr std::array<forms::Color, 3> kBracketHelpColours = {kHintBlue, kPurple, forms::vbBlack};
inline constexpr std::string_view kTotals = "TOTALS";
inline constexpr std::string_view kUnplayedHalf = "X";
inline constexpr std::string_view kErrorsHeader = "ERRs";
// The fields that tell a game's two line score rows apart.
inline constexpr std::string_view kVisitorHost = "a_VIS";
// As text, "a_VIS" sorts before "b_HOME", so ordering a game's two rows by this field puts the
// visitors above the home team.
inline constexpr std::string_view kHomeHost = "b_HOME";

// --- Files ---------------------------------------------------------------------------------------
inline constexpr std::string_view kBracketFile = "gamedata/playoffdata.dat";
inline constexpr std::string_view kNoLogo = "no_logo.jpg";
// This is a different file from the KLVBB.db that kDatabaseMissing names.
inline constexpr std::string_view kStatisticsDatabase = "teams/LDB.db";

// --- Sort settings of the double-click sort --------------------------------------------------------
inline constexpr int kSortAscending = forms::flexSortNumericAscending;    // 3
// Numeric sorts compare cells as numbers, so 9 comes before 10, where a text sort would put "10"
// first.
inline constexpr int kSortDescending = forms::flexSortNumericDescending;  // 4

// --- Grid layouts --------------------------------------------------------------------------------
// A column range and its width; a layout is applied in its order, so a later entry wins.
struct ColumnWidth {
    // The range is inclusive at both ends: {0, 0, 350} sets column 0 alone.
    int first;
    int last;
    // A width of 0 keeps the column in the grid but hides it, as the line score layouts do with
    // the host column, 25.
    int twips;
};

// Per-game batting list (MSHFlexGrid2): Batter, k..AB, Team, GameID.
inline constexpr int kGameBattingTeamCol = 11;
// Column 0 gets 350, the name 2000, the nine count columns 2 to 10 get 490 each, the team
// (kGameBattingTeamCol) 1900 and the GameID 1600.
inline constexpr auto kGameBattingWidths =
    std::to_array<ColumnWidth>({{0, 0, 350}, {1, 1, 2000}, {2, 10, 490}, {11, 11, 1900}, {12, 12, 1600}});
// Per-game pitching list (MSHFlexGrid3): Pitcher, k..Runs, IP, Team, GameID.
inline constexpr int kGamePitchingIpCol = 7;
inline constexpr int kGamePitchingTeamCol = 8;
inline constexpr int kGamePitchingGameIdCol = 9;
inline constexpr int kGamePitchingExtraCol = 10;
// The count range 2 to 7 takes in the IP column, kGamePitchingIpCol. Column 9, the GameID, gets no
// width from this list.
inline constexpr auto kGamePitchingWidths =
    std::to_array<ColumnWidth>({{0, 0, 350}, {1, 1, 2000}, {2, 7, 690}, {8, 8, 1900}, {10, 10, 1400}});
// kGameIdWidthByPlayer has the same value as the GameID width in kGameBattingWidths.
inline constexpr int kGameIdWidthByPlayer = 1600;
inline constexpr int kGameIdWidthOthers = 2200;

// Batting aggregate (MSHFlexGrid4): Batter, Team, TAB, SI, DB, TR, HRun, BBs, SO, SBs, RBIs, then
// the two rates.
inline constexpr int kAggTabCol = 3;
inline constexpr int kAggSinglesCol = 4;
inline constexpr int kAggDoublesCol = 5;
inline constexpr int kAggTriplesCol = 6;
inline constexpr int kAggHomeRunsCol = 7;
inline constexpr int kAvgCol = 12;
inline constexpr int kSlgCol = 13;
// Fourteen columns, 0 to 13: one past kSlgCol.
inline constexpr int kBattingAggregateCols = 14;
// Every stat column from TAB to SLG is 550 wide: 350 + 2000 + 1000 + 11 × 550 gives 9400 twips in
// all.
inline constexpr auto kBattingAggregateWidths =
    std::to_array<ColumnWidth>({{0, 0, 350}, {1, 1, 2000}, {2, 2, 1000}, {3, 13, 550}});
// The same columns with a wider team column and wider stats: 350 + 2000 + 1700 + 11 × 575 = 10375
// twips.
inline constexpr auto kBattingPlayerWidths =
    std::to_array<ColumnWidth>({{0, 0, 350}, {1, 1, 2000}, {2, 2, 1700}, {3, 13, 575}});

// Pitching aggregate (MSHFlexGrid5): Pitcher, Team, Ks, BBs, H, HRs, R, TIP, then seven rates.
inline constexpr int kPitchKsCol = 3;
inline constexpr int kPitchBBsCol = 4;
inline constexpr int kPitchHitsCol = 5;
inline constexpr int kPitchHomeRunsCol = 6;
inline constexpr int kPitchRunsCol = 7;
inline constexpr int kPitchTipCol = 8;
// Sixteen columns: the counts up to TIP at 8, then the seven rates in 9 to 15.
inline constexpr int kPitchingAggregateCols = 16;
// In column order from 9: K/9 is column 9 and WHIP is column 15.
inline constexpr std::array<std::string_view, 7> kPitchingRateTitles = {"K/9",  "BB/9", "H/9", "HR/9",
                                                                        "K/BB", "ERA",  "WHIP"};
inline constexpr auto kPitchingAllWidths = std::to_array<ColumnWidth>(
    {{0, 0, 350}, {1, 1, 1800}, {2, 2, 900}, {3, 7, 550}, {8, 8, 750}, {9, 15, 550}});
// Differs from kPitchingAllWidths only in TIP, 550 here against 750.
inline constexpr auto kPitchingTeamWidths = std::to_array<ColumnWidth>(
    {{0, 0, 350}, {1, 1, 1800}, {2, 2, 900}, {3, 7, 550}, {8, 8, 550}, {9, 15, 550}});
// The counts are narrower here (430), and the rates widen in steps: K/9 to H/9 at 550, HR/9 and
// K/BB at 600, ERA and WHIP at 650.
inline constexpr auto kPitchingPlayerWidths = std::to_array<ColumnWidth>({{0, 0, 350},
                                                                          {1, 1, 1700},
                                                                          {2, 2, 1500},
                                                                          {3, 7, 430},
                                                                          {8, 8, 625},
                                                                          {9, 11, 550},
                                                                          {12, 13, 600},
                                                                          {14, 15, 650}});

// Line scores (MSHFlexGrid1) and the report's line score (MSHFlexGrid120): Team, I1..I20, Runs,
// Hits, Errors, Host, GameID.
inline constexpr int kLineTeamCol = 1;
inline constexpr int kLineFirstInningCol = 2;
// Twenty innings fill columns 2 to 21; runs and hits then sit in 22 and 23, before the errors at
// 24.
inline constexpr int kLineLastInningCol = 21;
// Inning 9: column 2 is inning 1, so 2 + 8.
inline constexpr int kLineNinthCol = 10;
inline constexpr int kLineErrorsCol = 24;
inline constexpr int kLineHostCol = 25;
inline constexpr int kLineGameIdCol = 26;
// Order matters here. {21, 24, 500} widens columns 21 to 24, then the last entry {2, 21, 320} sets
// 21 back to 320. So inning 20 matches the other innings, and only runs, hits and errors are 500.
inline constexpr auto kLineScoreWidths = std::to_array<ColumnWidth>(
    {{0, 0, 250}, {1, 1, 1450}, {21, 24, 500}, {25, 25, 0}, {26, 26, 1200}, {2, 21, 320}});
// Here the innings come before the totals, so no entry overrides another; the host column stays
// hidden at 0.
inline constexpr auto kReportLineWidths = std::to_array<ColumnWidth>(
    {{0, 0, 30}, {1, 1, 800}, {2, 21, 400}, {22, 23, 550}, {24, 24, 550}, {25, 25, 0}, {26, 26, 1200}});

// The report's player grids: batting (MSHFlexGrid60/80) and pitching (MSHFlexGrid70/110).
inline constexpr int kReportNameCol = 1;
// kReportPitchingLastSumCol and kReportIpCol are both column 7.
inline constexpr int kReportBattingLastSumCol = 10;
inline constexpr int kReportPitchingLastSumCol = 7;
inline constexpr int kReportIpCol = 7;
// 240 twips is a sixth of an inch: 16 pixels at 96 dpi.
inline constexpr int kReportRowHeight = 240;
// Columns 11 and 12 are set to 0 and so hidden.
inline constexpr auto kReportBattingWidths =
    std::to_array<ColumnWidth>({{0, 0, 30}, {1, 1, 1600}, {2, 9, 350}, {10, 10, 500}, {11, 12, 0}});
// Columns 8 and 9 are set to 0 and hidden; the IP column, 7, shares the 550 width with column 6.
inline constexpr auto kReportPitchingWidths =
    std::to_array<ColumnWidth>({{0, 0, 30}, {1, 1, 1600}, {2, 3, 380}, {4, 5, 450}, {6, 7, 550}, {8, 9, 0}});

// Standings (MSHFlexGrid9) and matchups (MSHFlexGrid10).
inline constexpr int kStandingsWinsCol = 2;
inline constexpr int kStandingsLossesCol = 3;
inline constexpr int kStandingsPctCol = 4;
// The standings column widths add up to 200 + 1500 + 3 × 600 = 3500, which is 400 twips less than
// the grid.
inline constexpr int kStandingsGridWidth = 3900;
inline constexpr auto kStandingsWidths =
    std::to_array<ColumnWidth>({{0, 0, 200}, {1, 1, 1500}, {2, 2, 600}, {3, 3, 600}, {4, 4, 600}});
// 200 + 2500 + 600 = 3300 twips across its three columns.
inline constexpr auto kMatchupWidths = std::to_array<ColumnWidth>({{0, 0, 200}, {1, 1, 2500}, {2, 2, 600}});
inline constexpr int kSelectionCol = 1;

// --- The tournament bracket ----------------------------------------------------------------------
inline constexpr float kBracketLabelWidth = 1965;
inline constexpr float kBracketLabelHeight = 315;
// Sixteen first-round labels in pairs. Each pair's tops are 375 apart, which with a height of 315
// leaves 60 twips between the two. A wider gap, from 3390 to 4575, splits the first round into
// halves.
inline constexpr std::array<float, 16> kFirstRoundTops = {45,   420,  900,  1275, 1800, 2175, 2700, 3075,
                                                          4575, 4950, 5475, 5850, 6375, 6750, 7230, 7605};
// Each later round has half the labels of the one before: 8, then 4, then the two finalists.
inline constexpr std::array<float, 8> kSecondRoundTops = {225, 1125, 2025, 2850, 4800, 5700, 6600, 7425};
inline constexpr std::array<float, 4> kThirdRoundTops = {675, 2400, 5250, 6975};
inline constexpr std::array<float, 2> kFinalistTops = {1575, 6150};
// The left edges of the four columns of labels are 2475, 2400 and 2475 apart. With labels 1965
// wide, that leaves at least 435 twips between columns.
inline constexpr std::array<float, 4> kRoundLefts = {225, 2700, 5100, 7575};
inline constexpr float kChampionLeft = 9150;
// 3825 lies between the finalists' tops, 1575 and 6150.
inline constexpr float kChampionTop = 3825;
// Three tops, one for each kBracketHelp line. All of them fall in the gap between the first
// round's eighth label, which ends at 3390, and its ninth, at 4575.
inline constexpr std::array<float, 3> kBracketHelpTops = {3525, 3860, 4185};

}  // namespace reports
