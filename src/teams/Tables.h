// The team store's fixed tables and texts: grid columns and headers, column colours and widths,
// design values of the looks fields, the loading messages and the error codes.
#pragma once

#include <array>
#include <string_view>

#include "lineups/Tables.h"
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

// --- Saved teams' roster rows ---------------------------------------------------------------------
// A roster row of the saved-team tables is twenty columns: the player, the team, the position and
// seventeen statistics. What the game reads out of each:
enum class RosterField {
    Name,      // the player, in lineup and staff entries "name=POS"
    Team,      // the team's name
    Position,  // a position code; "P" makes a pitcher's row
    Hand,      // batting side or throwing arm
    Count,     // a whole number
    Rate,      // an average or a percentage
    Number,    // an ERA or innings
};
// Who reads a column's value in a game (the data card box of the same place included), beyond the
// checks that a box holds something, the copies into the data cards and the saved games. A column
// no one reads may stay empty; one that is read must hold something where it is read.
enum Reader : unsigned {
    kReadNowhere = 0,
    kReadAsName = 1u << 0,     // the lookups, lists, runner queue, statistics rows and play-by-play
    kReadAsPlace = 1u << 1,    // the lineups, the bench and the staff, the field's positions
    kReadByCard = 1u << 2,     // the range card's build
    kReadByHitTest = 1u << 3,  // the hand that picks an average, the average that sets the hit limit
    kReadInField = 1u << 4,    // the fielding test
    kReadForCalls = 1u << 5,   // the odds of a steal, a bunt and a squeeze
    kReadOnPopUp = 1u << 6,    // the player's pop-up card
};
// One column: its title in the team grids' header row (columns 1-20), what it holds in the game's
// words, how the game reads it and who does.
struct RosterColumn {
    std::string_view title;
    std::string_view holds;
    RosterField kind;
    unsigned readers;
};
constexpr bool IsRead(const RosterColumn& column) { return column.readers != kReadNowhere; }
inline constexpr int kRosterColumns = 20;
inline constexpr std::array<RosterColumn, kRosterColumns> kBattingColumns = {{
    {"Player", "name", RosterField::Name, kReadAsName},
    {"Team", "team", RosterField::Team, kReadAsName},
    {"POS", "position", RosterField::Position, kReadAsPlace},
    {"G", "games", RosterField::Count, kReadNowhere},
    {"AB", "at-bats", RosterField::Count, kReadByCard | kReadAsPlace},  // the lineup: the nine with most
    {"R", "runs", RosterField::Count, kReadNowhere},
    {"H", "hits", RosterField::Count, kReadByCard},
    {"2B", "doubles", RosterField::Count, kReadByCard},
    {"3B", "triples", RosterField::Count, kReadByCard},
    {"HR", "home runs", RosterField::Count, kReadByCard | kReadOnPopUp},
    {"RBI", "runs batted in", RosterField::Count, kReadOnPopUp},
    {"BATS", "side he bats from", RosterField::Hand, kReadByHitTest | kReadOnPopUp},
    {"BB", "walks", RosterField::Count, kReadByCard},
    {"SO", "strikeouts", RosterField::Count, kReadByCard},
    {"SB", "stolen bases", RosterField::Count, kReadForCalls | kReadOnPopUp},
    {"CS", "times caught stealing", RosterField::Count, kReadForCalls},
    {"OBP", "on-base average", RosterField::Rate, kReadOnPopUp},
    {"vs-L", "average against left-handers", RosterField::Rate, kReadByHitTest | kReadOnPopUp},
    {"vs-R", "average against right-handers", RosterField::Rate,
     kReadByCard | kReadByHitTest | kReadForCalls | kReadOnPopUp},
    {"FPCT", "fielding percentage", RosterField::Rate, kReadInField | kReadForCalls | kReadOnPopUp},
}};
inline constexpr std::array<RosterColumn, kRosterColumns> kPitchingColumns = {{
    {"Pitcher", "name", RosterField::Name, kReadAsName},
    {"Team", "team", RosterField::Team, kReadAsName},
    {"POS", "position", RosterField::Position, kReadAsPlace},
    {"vs-R", "average against right-handers", RosterField::Rate,
     kReadByHitTest | kReadForCalls | kReadOnPopUp},
    {"ERA", "earned run average", RosterField::Number, kReadOnPopUp},
    {"G", "games", RosterField::Count, kReadNowhere},
    {"GS", "games started", RosterField::Count, kReadNowhere},
    {"CG", "complete games", RosterField::Count, kReadOnPopUp},
    {"ARM", "arm he throws with", RosterField::Hand, kReadByHitTest | kReadOnPopUp},
    {"SAV", "saves", RosterField::Count, kReadNowhere},
    {"PA", "batters faced", RosterField::Count, kReadByCard | kReadOnPopUp},
    {"IP", "innings", RosterField::Number, kReadAsPlace | kReadOnPopUp},  // the staff: most innings first
    {"H", "hits", RosterField::Count, kReadNowhere},
    {"R", "runs", RosterField::Count, kReadNowhere},
    {"ER", "earned runs", RosterField::Count, kReadNowhere},
    {"HR", "home runs", RosterField::Count, kReadOnPopUp},
    {"vs-L", "average against left-handers", RosterField::Rate, kReadByHitTest},
    {"BB", "walks", RosterField::Count, kReadByCard},
    {"SO", "strikeouts", RosterField::Count, kReadByCard},
    {"FPCT", "fielding percentage", RosterField::Rate, kReadInField | kReadOnPopUp},
}};
// The same twenty columns as the saved-team tables name them: the team builder stores a team's
// rows under these names and the team load reads them by them, in the order above.
inline constexpr std::array<std::string_view, kRosterColumns> kBattingStoredNames = {
    "Player", "Team", "POS", "G",  "AB", "R",  "h",   "DO",   "TR",   "HR",
    "RBI",    "BATS", "BB",  "SO", "SB", "CS", "OBP", "VS-L", "vs-R", "FPCT"};
inline constexpr std::array<std::string_view, kRosterColumns> kPitchingStoredNames = {
    "Pitcher", "Team", "POS", "vs-R", "ERA", "G",  "GS",   "CG", "ARM", "SAV",
    "PA",      "IP",   "h",   "R",    "ER",  "HR", "VS-L", "BB", "SO",  "FPCT"};
// The batting columns a season's figures tie together, from 0 in the row.
inline constexpr int kAtBatsField = 4;
inline constexpr int kHitsField = 6;
inline constexpr int kDoublesField = 7;
inline constexpr int kTriplesField = 8;
inline constexpr int kHomersField = 9;

// The numbers a column of each kind takes: the game keeps counts in its 16-bit whole numbers, and
// ERAs and innings within the same bound; averages and percentages run from 0 to 1.
struct RosterRange {
    bool whole;
    double most;
};
inline constexpr double kLargestCount = 32767;
inline constexpr double kLargestRate = 1;
constexpr RosterRange RangeOf(RosterField kind) {
    switch (kind) {
        case RosterField::Count:
            return {true, kLargestCount};
        case RosterField::Rate:
            return {false, kLargestRate};
        default:
            return {false, kLargestCount};
    }
}

// Position codes: a pitcher in the pitching table, and a pitcher in the batting table.
inline constexpr std::string_view kPitcherCode = "P";
inline constexpr std::string_view kPitcherBatsCode = "Pi";
// The positions a batter's row holds, as the lineups, the field and the saved games read them: the
// eight fielders' (the drops of the field diagram), the designated hitter and a pitcher who bats.
inline constexpr std::array<std::string_view, 10> kBatterPositions = {
    "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", lineups::kDesignatedHitter, kPitcherBatsCode};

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
// After the saved-team table or column the game database lacks is named.
inline constexpr std::string_view kNoTeamLoads =
    "\r\n\r\nNo team can be loaded until the game database is mended.";
// A stored team the game cannot play, named with what keeps it from playing.
inline constexpr std::string_view kTeamCannotPlayStart = "The team \"";
inline constexpr std::string_view kTeamCannotPlay = "\" cannot play: ";
inline constexpr std::string_view kHasOnly = "it has ";
inline constexpr std::string_view kLineupTakes = " (a name that repeats counts once), and a lineup takes ";
inline constexpr std::string_view kNoPitcher =
    "it has no pitcher (a row of its pitching table whose POS reads P).";
inline constexpr std::string_view kLineOf = "the line of its ";
inline constexpr std::string_view kLineCannot = " cannot be used: ";
inline constexpr std::string_view kNotFielded = ", which is not a position the game fields (";
inline constexpr std::string_view kLineEmpty = " holds nothing, where the game reads the ";
inline constexpr std::string_view kLineNoNumber = ", which is no number: the column takes ";
inline constexpr std::string_view kLineOutOfRange = ": the column takes ";
inline constexpr std::string_view kLineTooLarge =
    ", figures too large for his card, which keeps them in whole numbers up to 32767.";
inline constexpr std::string_view kCardFiguresHeld = ", in whole numbers up to 32767";
inline constexpr std::string_view kLineUnholdable = ", and a saved game cannot hold ";
inline constexpr std::string_view kTeamSpeltOtherwise =
    ", where the game knows the team only as its first pitching row (that of \"";
inline constexpr std::string_view kTeamSpeltBy = "\") spells it, \"";
inline constexpr std::string_view kTeamSpeltExactly = "\", letter case included.";
inline constexpr std::string_view kChooseAnotherTeam = "\r\n\r\nChoose another team.";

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
