// The team store's fixed tables and texts: grid columns and headers, column colours and widths,
// design values of the looks fields, the loading messages and the error codes.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace teams {

// --- The team grids ------------------------------------------------------------------------------
// Column 0 is the row number, columns 1-20 one saved row, column 21 an empty hidden column.
inline constexpr int kGridCols = 22;
inline constexpr int kNameCol = 1;
inline constexpr int kTeamCol = 2;
inline constexpr int kPosCol = 3;
inline constexpr int kAtBatsCol = 5;
inline constexpr int kHiddenCol = 21;
// The batting order is the first nine batting rows; the bench starts below them.
inline constexpr int kLineupRows = 9;

// Header texts of row 0, columns 1-20 (index 0 is column 1).
inline constexpr std::array<std::string_view, 20> kBattingHeaders = {
    "Player", "Team", "POS", "G",  "AB", "R",  "H",   "2B",   "3B",   "HR",
    "RBI",    "BATS", "BB",  "SO", "SB", "CS", "OBP", "vs-L", "vs-R", "FPCT"};
inline constexpr std::array<std::string_view, 20> kPitchingHeaders = {
    "Pitcher", "Team", "POS", "vs-R", "ERA", "G",  "GS",   "CG", "ARM", "SAV",
    "PA",      "IP",   "H",   "R",    "ER",  "HR", "vs-L", "BB", "SO",  "FPCT"};

// Position codes: a pitcher in the pitching table, and a pitcher in the batting table.
inline constexpr std::string_view kPitcherCode = "P";
inline constexpr std::string_view kPitcherBatsCode = "Pi";

// Columns that carry a colour on every row, the header row included.
struct ColumnColour {
    int col;
    forms::Color colour;
};
inline constexpr std::array<ColumnColour, 3> kBattingColumnColours = {{
    {12, 55295},     // BATS
    {18, 16760576},  // vs-L
    {19, 13959039},  // vs-R
}};
inline constexpr std::array<ColumnColour, 3> kPitchingColumnColours = {{
    {4, 65280},   // vs-R
    {9, 65535},   // ARM
    {17, 33023},  // vs-L
}};

// Rate columns that the colour pass rewrites as ".000".
inline constexpr std::array<int, 4> kBattingRateCols = {17, 18, 19, 20};
inline constexpr std::array<int, 3> kPitchingRateCols = {4, 17, 20};

// Number formats after loading, per column.
struct ColumnFormat {
    int col;
    std::string_view pattern;
};
inline constexpr std::array<ColumnFormat, 4> kBattingFormats = {
    {{17, ".000"}, {18, ".000"}, {19, ".000"}, {20, ".000"}}};
inline constexpr std::array<ColumnFormat, 5> kPitchingFormats = {
    {{4, ".000"}, {5, ".00"}, {12, ".00"}, {17, ".000"}, {20, ".000"}}};

// A pitcher with few at-bats (or a row without any) bats with fixed averages, written as plain
// numbers rather than in the ".000" form.
inline constexpr int kVsLeftCol = 18;
inline constexpr int kVsRightCol = 19;
inline constexpr double kPitcherAtBatsFloor = 50;
inline constexpr std::string_view kPitcherVsLeft = "0.142";
inline constexpr std::string_view kPitcherVsRight = "0.148";

// Column widths in twips.
inline constexpr float kRowNumberWidth = 300;
inline constexpr float kNameWidth = 1250;
inline constexpr float kTeamWidth = 950;
inline constexpr float kStatWidth = 500;
inline constexpr float kWideStatWidth = 700;     // BATS / ARM column when the rows arrive
inline constexpr float kBattingBatsWidth = 600;  // BATS column once the team is finished
inline constexpr int kWideCol = 12;

// Hidden rows and the grids' selection mode.
inline constexpr float kHiddenRowHeight = 0;
inline constexpr int kHighLightWithFocus = 2;

// --- The looks fields ----------------------------------------------------------------------------
inline constexpr std::string_view kDefaultLogo = "no_logo.jpg";
inline constexpr std::string_view kDefaultBackColour = "&H80000005&";
inline constexpr std::string_view kDefaultForeColour = "0";

// --- Team loading ---------------------------------------------------------------------------------
inline constexpr std::string_view kMissingVisitorData = "Missing team data. Unable to continue.";
inline constexpr std::string_view kMissingHomeData = "HOME team data not found.";

// Label buttons: grey at rest, white under the pointer.
inline constexpr forms::Color kButtonGrey = 8421504;
inline constexpr forms::Color kButtonHover = 16777215;

// --- Rosters window ---------------------------------------------------------------------------------
inline constexpr std::string_view kAbortQuestion = "Are you sure you want to ABORT?";
inline constexpr std::string_view kAbortTitle = "Question";
inline constexpr std::string_view kNoTeamCaption = "VISITOR";
// The batting side's name carries this mark.
inline constexpr std::string_view kAtBatMark = "*";
// A window parked here is out of sight.
inline constexpr float kOffScreenLeft = 55000;
inline constexpr std::string_view kPhotoExtension = ".jpg";

// --- Error codes ------------------------------------------------------------------------------------
namespace codes {
inline constexpr char kFlexGridHeaders[] = "001F-023";
inline constexpr char kLoadVisitorPick[] = "003F-005";
inline constexpr char kLoadHomePick[] = "003F-001";
inline constexpr char kLoadVisitor[] = "008F-035";
inline constexpr char kLoadHome[] = "008F-034";
inline constexpr char kFormMouseMove[] = "008F-036";
inline constexpr char kLabel5MouseMove[] = "008F-038";
inline constexpr char kGrid1Click[] = "008F-079";
inline constexpr char kGrid2Click[] = "008F-080";
inline constexpr char kAbortClick[] = "008F-089";
inline constexpr char kAbortMouseDown[] = "008F-090";
inline constexpr char kAbortMouseMove[] = "008F-091";
inline constexpr char kAbortMouseUp[] = "008F-092";
inline constexpr char kVisitorLineupData[] = "001F-035";
inline constexpr char kVisitorRosterData[] = "001F-036";
inline constexpr char kHomeLineupData[] = "001F-037";
inline constexpr char kHomeRosterData[] = "001F-038";
inline constexpr char kCurrentVisPitcher[] = "001F-031";
inline constexpr char kCurrentHomePitcher[] = "001F-032";
inline constexpr char kPositionPlayerData[] = "001F-033";
inline constexpr char kNowBattingMouseDown[] = "001F-025";
inline constexpr char kEnablePitchers[] = "001F-XXX";
inline constexpr char kPitchingChange[] = "001F-018";
inline constexpr char kMoveVisPitcherRowDown[] = "001F-014";
inline constexpr char kMoveHomePitcherRowDown[] = "001F-015";
inline constexpr char kMoveHomePitcherRowUp[] = "001F-016";
inline constexpr char kMoveVisPitcherRowUp[] = "001F-103";
}  // namespace codes

}  // namespace teams
