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
// The name column of the pitching build grid's header row, copied into the builder grid.
inline constexpr std::string_view kPitchingHeaderName = "Player";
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
// A roster row of the saved-team tables: player, team, position and seventeen statistics.
inline constexpr int kRosterColumns = 20;

// --- Controls' texts and colours -----------------------------------------------------------------
inline constexpr std::string_view kYearPlaceholder = "Year";
inline constexpr std::string_view kTeamPlaceholder = "Team";
inline constexpr std::string_view kTeamNamePlaceholder = "Team Name";
inline constexpr std::string_view kTeamsPlaceholder = "Teams";
inline constexpr std::string_view kRowCount = "Row Count = ";
inline constexpr forms::Color kDefaultLooks = forms::kSysMenuBar;  // a colour never chosen
inline constexpr forms::Color kChooserStart = 255;                 // the colour dialog opens on red
inline constexpr std::int32_t kColourCancelled = -1;               // the colour dialog's answer to Cancel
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
inline constexpr std::string_view kNoPlayers = "The grid holds no player, so there is no team to save.";
inline constexpr std::string_view kControlInTeamName = "The team name \"";
inline constexpr std::string_view kControlInPlayerName = "The name \"";
inline constexpr std::string_view kControlInRow = "\" in row ";
inline constexpr std::string_view kControlEnd =
    " holds a control character (such as Enter or Tab), which a saved team cannot keep. Remove it, then "
    "save again.";
inline constexpr std::string_view kSaveFailed = "The team could not be saved, and nothing of it was stored:";
inline constexpr std::string_view kSaveRetry = "The grid is kept for another try.";
inline constexpr std::string_view kLooksFailed = "The team's colors and logo could not be saved:";
inline constexpr std::string_view kLogoUnloadableStart = "The picture \"";
inline constexpr std::string_view kLogoUnloadableEnd = "\" could not be loaded; the logo stays as it was.";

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
