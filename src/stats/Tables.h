// The statistics window's fixed tables and texts: the layouts of the team stats grids and the line
// score grid, the box report's texts, the save's messages and the error codes.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace stats {

// --- Team stats grids ----------------------------------------------------------------------------
// Each data row holds a batter (columns 1-10) and, independently of him, a pitcher (11-17).
inline constexpr int kTeamCols = 18;
inline constexpr int kBatterNameCol = 1;
inline constexpr int kBatterFirstCountCol = 2;
inline constexpr int kBatterLastCountCol = 10;
// The batter's counts.
inline constexpr int kStrikeoutsCol = 2;
inline constexpr int kWalksCol = 3;
inline constexpr int kSinglesCol = 4;
inline constexpr int kDoublesCol = 5;
inline constexpr int kTriplesCol = 6;
inline constexpr int kHomeRunsCol = 7;
inline constexpr int kStolenBasesCol = 8;
inline constexpr int kPitcherNameCol = 11;
inline constexpr int kPitcherFirstCountCol = 12;
// The pitcher's counts.
inline constexpr int kStrikeoutsByCol = 12;
inline constexpr int kWalksAllowedCol = 13;
inline constexpr int kHitsAllowedCol = 14;
inline constexpr int kHomeRunsAllowedCol = 15;
inline constexpr int kInningsPitchedCol = 17;
inline constexpr std::string_view kTotalsName = "TOTALS";

struct TeamColumn {
    std::string_view visitorHeading;
    std::string_view homeHeading;
    int width;  // twips
    bool centred;
};
inline constexpr std::array<TeamColumn, kTeamCols> kTeamColumns = {{
    {"", "", 0, false},
    {"VIS_Player", "HOME_Player", 2000, false},
    {"K_", "K_", 350, true},
    {"BB", "BB", 350, true},
    {"1B", "1B", 350, true},
    {"2B", "2B", 350, true},
    {"3B", "3B", 350, true},
    {"HR", "HR", 350, true},
    {"SB", "SB", 350, true},
    {"BI", "BI", 350, true},
    {"AB", "AB", 350, true},
    {"VIS_Pitcher", "HOME_Pitcher", 2000, false},
    {"K_", "K_", 350, true},
    {"BB", "BB", 350, true},
    {"H_", "H_", 350, true},
    {"HR", "HR", 350, true},
    {"R_", "R_", 350, true},
    {"IP", "IP", 500, true},
}};

// --- Line score grid -----------------------------------------------------------------------------
// Row 1 the visitors, row 2 the home team; column 0 the name, 1-20 the innings, then R, H, E.
inline constexpr int kLineRows = 3;
inline constexpr int kLineCols = 24;
inline constexpr int kVisitorRow = 1;
inline constexpr int kHomeRow = 2;
inline constexpr int kLastInningCol = 20;
inline constexpr int kRunsCol = 21;
inline constexpr int kHitsCol = 22;
inline constexpr int kErrorsCol = 23;
inline constexpr int kLineNameWidth = 1500;
inline constexpr int kInningWidth = 350;
// Innings 10 to 20 take no room until the game reaches them.
inline constexpr int kFirstExtraInning = 10;
inline constexpr int kTotalsWidth = 330;
inline constexpr std::array<std::string_view, 3> kTotalsHeadings = {"R", "H", "E"};

// The look of all three grids: grey cells with white text and lines, Arial 8.25.
inline constexpr forms::Color kGridGrey = 0x808080;
inline constexpr forms::Color kGridText = forms::vbWhite;
inline constexpr char kGridFont[] = "Arial";
inline constexpr float kGridFontSize = 8.25f;

// --- The window ----------------------------------------------------------------------------------
inline constexpr float kStatsWidth = 11750;        // after load
inline constexpr float kStatsDesignWidth = 12150;  // before load
inline constexpr float kStatsHeight = 9990;
inline constexpr float kContainerWidth = 11435;
inline constexpr forms::Color kLightGrey = 0xC0C0C0;
inline constexpr char kTeamCaption[] = "Team";
inline constexpr int kCommentLength = 110;
// Which grid the edit box serves.
inline constexpr std::string_view kVisitorGridMark = "V";
inline constexpr std::string_view kHomeGridMark = "H";
inline constexpr std::string_view kLineScoreMark = "grd_BoxScore";
// An edit the cell cannot keep: the box stays open with the text for the player to correct.
inline constexpr char kCellRefusedEnd[] = ".\r\n\r\nCorrect the text and press ENTER to store it.";
// Where the parked window waits out of sight.
inline constexpr float kParkedLeft = 55000;

// PRINT: each grid's top left corner on the page, twips from the printable area's corner.
inline constexpr float kPrintLeft = 500;
inline constexpr std::array<float, 3> kPrintTops = {500, 5000, 9500};

// --- Saving --------------------------------------------------------------------------------------
// The saved mark: the game-over banner in yellow.
inline constexpr forms::Color kSavedMark = forms::vbYellow;
inline constexpr std::string_view kVisitorHost = "a_VIS";
inline constexpr std::string_view kHomeHost = "b_HOME";
inline constexpr std::string_view kMatchupJoin = "  @  ";
inline constexpr char kMissingInningsText[] =
    "Missing pitcher IP data detected.\r\nManually enter pitcher IP data before saving.";
inline constexpr char kSaveFailedText[] =
    "The game could not be saved to the database, and nothing of it was stored:\r\n\r\n";
inline constexpr char kSaveRetryText[] = "\r\n\r\nCorrect the cause and press \"SAVE to DB\" again.";
inline constexpr char kSavedText[] =
    "Data recording to database is complete.\r\n\r\nBoxScore file creation is complete";
inline constexpr char kSavedNoFileText[] =
    "Data recording to database is complete.\r\n\r\nThe BoxScore file could not be written:\r\n";
inline constexpr float kMessageTop = 480;

// --- Box report ----------------------------------------------------------------------------------
inline constexpr int kSeparatorLength = 106;
inline constexpr int kPaddedNameLength = 15;
// Tab stops 0 to 18 of the first form, in pixels; the other 13 of the 32 follow every 30 pixels.
inline constexpr int kReportTabCount = 32;
inline constexpr std::array<int, 19> kReportTabs = {0,   1,   140, 170, 200, 230, 260, 290, 320, 350,
                                                    380, 410, 540, 570, 600, 630, 660, 690, 720};
inline constexpr int kReportTabStep = 30;
// Red 102, green 102, blue 192.
inline constexpr forms::Color kReportColour = 102 + 102 * 256 + 192 * 65536;
inline constexpr forms::Color kPlainReportBack = 0xE0E0E0;
inline constexpr float kReportParkedLeft = 30000;
inline constexpr char kRtfFilter[] = "Rich Text Format (*.rtf)|*.rtf";

// --- Scoring --------------------------------------------------------------------------------------
// The width an extra inning's column takes once the game reaches it.
inline constexpr int kExtraInningWidth = 350;
// From this inning on the game can end, and the home team cannot win by more than the winning run
// unless it is a home run.
inline constexpr int kLastRegularInning = 9;
inline constexpr std::string_view kHomeRunWord = "HOME RUN!";
inline constexpr char kRunScoredText[] = " scored";
// The caption of the rosters window while no visitor team is loaded.
inline constexpr std::string_view kNoVisitorTeam = "VISITOR";
inline constexpr int kBattedInCol = 9;
inline constexpr int kAtBatsCol = 10;
inline constexpr int kRunsChargedCol = 16;

// --- Error codes ---------------------------------------------------------------------------------
namespace codes {
inline constexpr char kFormLoad[] = "005F-004";
inline constexpr char kPrint[] = "005F-003";
// The scoring procedures of the game screen.
inline constexpr char kAddBatterStat[] = "005F-001";
inline constexpr char kAddPitcherStat[] = "005F-002";
inline constexpr char kHomeErrorsChange[] = "001F-120";
inline constexpr char kHomeHitChange[] = "001F-121";
inline constexpr char kHomeScoreChange[] = "001F-122";
inline constexpr char kIP[] = "001F-138";
inline constexpr char kAddVisPitcher[] = "001F-139";
inline constexpr char kAddHomePitcher[] = "001F-140";
inline constexpr char kCalcIPFinal[] = "001F-141";
inline constexpr char kVisHitChange[] = "001F-142";
inline constexpr char kVisitorErrorsChange[] = "001F-143";
inline constexpr char kVisitorScoreChange[] = "001F-144";
inline constexpr char kRBI[] = "001F-137";
inline constexpr char kRunScores[] = "001F-157";
inline constexpr char kVisitorAtBat[] = "001F-158";
inline constexpr char kHomeAtBat[] = "001F-159";
inline constexpr char kEndOfGame[] = "001F-161";
inline constexpr char kInningStatusChange[] = "001F-175";
inline constexpr char kSacBuntRemoveAtBat[] = "001F-210";
inline constexpr char kXBoxScore[] = "001F-X_BoxScore";
}  // namespace codes

}  // namespace stats
