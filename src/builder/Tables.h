// The team builder's fixed tables and texts: the random team's draws, the grids' layouts and
// formats, the saved teams' columns, its questions, notices and messages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/forms/Types.h"
#include "reports/Tables.h"

namespace builder {

using reports::ColumnWidth;

// --- The random team ------------------------------------------------------------------------------
// The random batters are drawn position by position, in this order; each draw takes its rows apart
// from the others, so the two catchers' draws may meet on one season (and lose one to the repeat).
struct BatterDraw {
    int rows;
    std::string_view position;
};
inline constexpr std::array<BatterDraw, 9> kRandomBatterDraws = {{
    {1, "C"},
    {1, "C"},
    {2, "1B"},
    {2, "2B"},
    {2, "3B"},
    {2, "SS"},
    {2, "LF"},
    {2, "CF"},
    {2, "RF"},
}};
inline constexpr int kRandomPitchers = 12;
// The pool of the random pitchers in the statistics database's draw table; the batters' pools are
// named by their position.
inline constexpr std::string_view kPitcherPool = "pitchers";

// --- The grids -----------------------------------------------------------------------------------
// The builder grid's columns: a random team's twenty fields end in column 22, and column 23 is
// always emptied.
inline constexpr int kBuilderCols = 24;
inline constexpr int kEmptiedCol = 23;
// The column FINALIZE formats: a rate in every player row but a season's pitchers' (strikeouts).
inline constexpr int kFinalizeRateCol = 19;
// A builder row whose position reads this (exactly) is saved as a pitcher.
inline constexpr std::string_view kPitcherPosition = "P";
// A pitcher in a season's batting order.
inline constexpr std::string_view kPitcherBats = "Pi";
// The rows RESET leaves in each grid.
inline constexpr int kResetRows = 9;

// A number format applied to one column of every data row, in the table's order on each row.
struct ColumnFormat {
    int col;
    std::string_view pattern;
};

// A season's build grids.
inline constexpr auto kSeasonBattingWidths = std::to_array<ColumnWidth>({{3, 16, 450}});
inline constexpr auto kSeasonBattingFormats =
    std::to_array<ColumnFormat>({{17, ".000"}, {18, ".000"}, {19, ".000"}, {20, ".000"}});
inline constexpr auto kSeasonPitchingWidths = std::to_array<ColumnWidth>({{0, 0, 220},
                                                                          {1, 1, 1520},
                                                                          {2, 2, 800},
                                                                          {3, 3, 400},
                                                                          {4, 4, 450},
                                                                          {5, 5, 530},
                                                                          {6, 11, 450},
                                                                          {12, 12, 580},
                                                                          {13, 18, 450},
                                                                          {19, 20, 590}});
inline constexpr auto kSeasonPitchingFormats =
    std::to_array<ColumnFormat>({{4, ".000"}, {5, ".00"}, {12, ".00"}, {17, ".000"}, {20, ".000"}});

// The random build grids.
inline constexpr auto kRandomBattingWidths = std::to_array<ColumnWidth>(
    {{0, 0, 220}, {1, 2, 90}, {3, 3, 1475}, {4, 4, 800}, {5, 19, 450}, {20, 22, 550}, {23, 27, 90}});
inline constexpr auto kRandomBattingFormats =
    std::to_array<ColumnFormat>({{19, ".000"}, {20, ".000"}, {21, ".000"}, {22, ".000"}});
inline constexpr auto kRandomPitchingWidths = std::to_array<ColumnWidth>({{0, 0, 220},
                                                                          {1, 2, 0},
                                                                          {3, 3, 1475},
                                                                          {4, 4, 800},
                                                                          {5, 13, 450},
                                                                          {14, 14, 600},
                                                                          {15, 21, 400},
                                                                          {22, 22, 550}});
inline constexpr auto kRandomPitchingFormats =
    std::to_array<ColumnFormat>({{6, ".000"}, {7, ".00"}, {14, ".00"}, {22, ".000"}});
inline constexpr std::string_view kRandomGridFont = "Calibri";
inline constexpr float kRandomGridFontSize = 8;

// The builder grid after FINALIZE.
inline constexpr auto kSeasonBuilderWidths = std::to_array<ColumnWidth>({{0, 0, 200},
                                                                         {1, 1, 1450},
                                                                         {2, 2, 700},
                                                                         {3, 11, 450},
                                                                         {12, 12, 580},
                                                                         {13, 18, 450},
                                                                         {19, 19, 650},
                                                                         {20, 20, 500},
                                                                         {21, 23, 0}});
inline constexpr auto kRandomBuilderWidths = std::to_array<ColumnWidth>(
    {{0, 0, 250}, {1, 2, 0}, {3, 3, 1450}, {4, 4, 900}, {5, 22, 450}, {23, 23, 0}});

// "Team Options": a saved team's rows.
inline constexpr auto kRosterBattingWidths = std::to_array<ColumnWidth>(
    {{0, 0, 225}, {1, 1, 1500}, {2, 2, 795}, {3, 16, 400}, {17, 20, 550}, {21, 21, 0}});
inline constexpr auto kRosterBattingFormats =
    std::to_array<ColumnFormat>({{17, ".000"}, {18, ".000"}, {19, ".000"}, {20, ".000"}});
inline constexpr auto kRosterPitchingWidths = std::to_array<ColumnWidth>({{0, 0, 225},
                                                                          {1, 1, 1500},
                                                                          {2, 2, 795},
                                                                          {3, 8, 400},
                                                                          {9, 9, 450},
                                                                          {10, 11, 400},
                                                                          {12, 12, 600},
                                                                          {13, 16, 400},
                                                                          {17, 17, 450},
                                                                          {18, 18, 400},
                                                                          {19, 20, 550}});
inline constexpr auto kRosterPitchingFormats =
    std::to_array<ColumnFormat>({{4, ".000"}, {5, ".00"}, {12, ".00"}, {17, ".000"}, {20, ".000"}});
// grd_LogoColorData: TeamName, LogoFile, HBackColor, HFontColor from column 1.
inline constexpr int kLooksNameCol = 1;
inline constexpr int kLooksLogoCol = 2;
inline constexpr int kLooksBackCol = 3;
inline constexpr int kLooksFontCol = 4;

// --- Saved teams ---------------------------------------------------------------------------------
// A game starts with a batting order of nine and a pitcher on each side.
inline constexpr int kBattersNeeded = 9;
inline constexpr int kPitchersNeeded = 1;
// The longest team name the game shows whole. The narrowest place that shows one on a single line
// is the scoreboard's team row: 129 pixels of Arial 9.75 bold, which shrinks to four fifths at
// most, after the "*" of the team at bat. An ordinary name takes some 6.8 pixels a character at
// full size (the sample teams' names), so 23 characters fill the row. The rosters window's team
// label is wider; the team loading dialog and the data cards fit their font to the name, and the
// drop-down lists open as wide as their longest name.
inline constexpr int kLongestTeamName = 23;

// --- Controls' texts and colours -----------------------------------------------------------------
inline constexpr std::string_view kYearPlaceholder = "Year";
inline constexpr std::string_view kTeamPlaceholder = "Team";
inline constexpr std::string_view kTeamNamePlaceholder = "Team Name";
inline constexpr std::string_view kTeamsPlaceholder = "Teams";
inline constexpr std::string_view kRowCount = "Row Count = ";
// The colours of a team whose colours were never chosen: the desktop's own menu text on its menu
// bar, which it keeps readable in every theme.
inline constexpr forms::Color kDefaultBackLooks = forms::kSysMenuBar;
inline constexpr forms::Color kDefaultFontLooks = forms::kSysMenuText;
// A back colour at least this bright (0 to 255) takes black text, a darker one white.
inline constexpr int kMidBrightness = 128;
inline constexpr forms::Color kChooserStart = 255;    // the colour dialog opens on red
inline constexpr std::int32_t kColourCancelled = -1;  // the colour dialog's answer to Cancel
inline constexpr forms::Color kFrameGrey = 0x808080;
inline constexpr forms::Color kLineupsGrey = 0xC0C0C0;

// --- Dialogs -------------------------------------------------------------------------------------
inline constexpr std::string_view kBuilderLogoFilter = "Graphic Files (*.jpg;*.jpg)|*.jpg;*.jpg";
inline constexpr std::string_view kOptionsLogoFilter = "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg";
inline constexpr std::string_view kLogoDialogTitle = "Open Image";

// --- Questions and notices -----------------------------------------------------------------------
inline constexpr std::string_view kBothRequired = "Batting & Pitching data both required";
inline constexpr std::string_view kNameFirst =
    "Enter a name in 'Team Name' box first, then choose team colors & logo";
inline constexpr std::string_view kAskLineupDone =
    "Have you finished setting your lineup in the grid?\r\n[If not, do that first.]";
inline constexpr std::string_view kAskLooksSet =
    "Have you set the logo and team colors?\r\n[If not, do that first.]";
inline constexpr std::string_view kTeamSaved = "Team created and saved.";
inline constexpr std::string_view kSelectTeamFirst = "Select a team and get options data first.";

// --- What goes wrong, said plainly ---------------------------------------------------------------
inline constexpr std::string_view kStatisticsUnreadable =
    "The statistics database (teams/LDB.db) could not be read, so no team can be built:";
inline constexpr std::string_view kYearNotWhole = "The year must be a whole number, such as 1954.";
inline constexpr std::string_view kNoSeasonStart = "The statistics database has no season of team \"";
inline constexpr std::string_view kNoSeasonYear = "\" in ";
inline constexpr std::string_view kNameTakenStart = "A team named \"";
inline constexpr std::string_view kNameTakenEnd =
    "\" is saved already, so this team was not saved. Every saved team needs a name of its own.";
inline constexpr std::string_view kNoBatters = "The statistics database has no batters of team \"";
inline constexpr std::string_view kNoPitchers = "The statistics database has no pitchers of team \"";
inline constexpr std::string_view kNoTeamFromSeason = ", so no team can be built from that season.";
inline constexpr std::string_view kNoRandomBatters =
    "The statistics database has no batters to draw from, so no random team can be built.";
inline constexpr std::string_view kNoRandomPitchers =
    "The statistics database has no pitchers to draw from, so no random team can be built.";

// SAVE TEAM's refusals: each says what is wrong and that nothing was stored.
inline constexpr std::string_view kNotSaved = "\r\n\r\nNothing was saved: correct it, then save again.";
inline constexpr std::string_view kTeamNameBlank =
    "The team name is blank. Type the team's name into its box.";
inline constexpr std::string_view kTeamNameIs = "The team name \"";
inline constexpr std::string_view kTeamNameHas = "\" has ";
inline constexpr std::string_view kTeamNameTooLong = " characters, and a team name may have at most ";
inline constexpr std::string_view kTeamNameShownWhole =
    ", so that the scoreboard, the team lists and the rosters window show it whole.";
inline constexpr std::string_view kTeamNameHolds = "\" holds \"";
inline constexpr std::string_view kUnmappableEnd =
    "\", a character the game's saved games and other files cannot hold. Use the letters of Western "
    "European languages, digits and common punctuation.";
inline constexpr std::string_view kControlEnd =
    "\" holds a control character (such as Enter or Tab), which a saved team cannot keep.";
inline constexpr std::string_view kTooFewPlayers = "This team cannot start a game, which needs at least ";
inline constexpr std::string_view kGridHolds = ": the grid holds ";
inline constexpr std::string_view kMissing = ", so it lacks ";
inline constexpr std::string_view kPitcherRows =
    " (a row whose POS reads P is a pitcher, any other a batter).";
inline constexpr std::string_view kCellRow = "Row ";
inline constexpr std::string_view kCellColumn = ", column ";
inline constexpr std::string_view kCellEmpty = "the cell is empty, and the game reads it.";
inline constexpr std::string_view kCellNotCount = " is not a count: a count is a whole number from 0 to ";
inline constexpr std::string_view kCellNotRate =
    " is not an average or a percentage: it must be a number from 0 to 1, such as .350.";
inline constexpr std::string_view kCellNotNumber = " is not a number from 0 to ";
inline constexpr std::string_view kCellNumberExample = ", such as 3.46.";
inline constexpr std::string_view kCellControl =
    "the cell holds a control character (such as Enter or Tab), which a saved team cannot keep.";
inline constexpr std::string_view kCellUnholdable = "the game's saved games cannot hold ";
inline constexpr std::string_view kCellColumns = ", columns ";
inline constexpr std::string_view kCellNotPosition =
    " is not a position the game fields: a batter's is one of ";
inline constexpr std::string_view kCellPitcherPosition = ", and P makes the row a pitcher's.";
// A row whose position says it is a pitcher's (a batter's) while it stands among the batters (the
// pitchers) and holds a line of that place.
inline constexpr std::string_view kPositionAmongBatters =
    "\"P\" makes the row a pitcher's, but it stands among the batters, above the pitchers' header row, "
    "and holds a batter's line: a batter's position is one of ";
inline constexpr std::string_view kPositionAmongPitchers =
    " makes the row a batter's, but it stands among the pitchers, below the pitchers' header row, and "
    "holds a pitcher's line: a pitcher's row reads P.";
// "H is 150 and AB 100: ..."
inline constexpr std::string_view kIs = " is ";
inline constexpr std::string_view kAnd = " and ";
inline constexpr std::string_view kHitsBeyondAtBats =
    ": a batter's hits are among his at-bats, so H can be at most AB.";
inline constexpr std::string_view kAddUpTo = " add up to ";
inline constexpr std::string_view kAndIs = ", and ";
inline constexpr std::string_view kExtraBaseBeyondHits =
    ": doubles, triples and home runs are hits, so together they can be at most H.";
inline constexpr std::string_view kFor = " for ";
inline constexpr std::string_view kCardThousandths =
    ": the player's card counts walks and strikeouts in thousandths of the ";
inline constexpr std::string_view kCardZeroCounts = " (0 counts as 1)";
inline constexpr std::string_view kCardWholeNumbers =
    ", and the game keeps those in whole numbers up to 32767.";
inline constexpr std::string_view kCardTooLarge =
    "figures too large for the player's card, which keeps them "
    "in whole numbers up to 32767.";
inline constexpr std::string_view kRowsStart = "Rows ";
inline constexpr std::string_view kRowsHoldOneName = " hold one name, \"";
inline constexpr std::string_view kRowsEachNeeds =
    "\": the game finds a player by his name (whatever its letter case), so each ";
inline constexpr std::string_view kRowsOwnName = " needs a name of his own. Change one of them.";
inline constexpr std::string_view kColoursEqual =
    "The team's font color is its back color, so its name would not show on the scoreboard or in the "
    "rosters window. Choose another with \"Team Font Color\".";
inline constexpr std::string_view kOptionsColoursEqual =
    "The team's font color and back color would be the same, so its name would not show on the "
    "scoreboard or in the rosters window. The team keeps its colors: choose another.";
inline constexpr std::string_view kSaveFailed = "The team could not be saved, and nothing of it was stored:";
inline constexpr std::string_view kSaveRetry = "The grid is kept for another try.";
inline constexpr std::string_view kLooksFailed = "The team's colors and logo could not be saved:";
// After the saved-team table or column the game database lacks is named.
inline constexpr std::string_view kRostersNotShown =
    "\r\n\r\nThe team's players are shown once the game database is mended.";
inline constexpr std::string_view kLogoRefusedStart = "The picture \"";
inline constexpr std::string_view kLogoUnloadableEnd = "\" could not be loaded; the logo stays as it was.";
inline constexpr std::string_view kLogoNameUnholdable =
    "\" cannot be the team's logo: a saved game cannot hold ";
inline constexpr std::string_view kLogoNameUnholdableEnd =
    " of its name. Choose a picture whose name uses the letters of Western European languages, digits "
    "and common punctuation (or rename the file); the logo stays as it was.";

// --- Error tags ----------------------------------------------------------------------------------
// Each user-started procedure's own identifier in the window's error box, for what nothing else
// catches.
namespace tags {
inline constexpr char kCommand23[] = "[Qm3vTz8KcW1rYh6NpB0d]";
inline constexpr char kCommand24[] = "[Lx7RgF2sVa9JkE4uMn5c]";
inline constexpr char kCommand22[] = "[Hd5WqP1tXo8ZiC3bGe7y]";
inline constexpr char kMoveRow[] = "[Tn2KfU6mRj0SvA9hYw4q]";
inline constexpr char kLooks[] = "[Pz4BcN7eLg1XsQ8dVk3r]";
inline constexpr char kCommand40[] = "[Wf6JyM0aHt3UoD9nKb2s]";
inline constexpr char kOptionsLooks[] = "[Ec8RvZ5iGp2LqT7wXm1j]";
}  // namespace tags

}  // namespace builder
