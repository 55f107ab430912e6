// The team builder's fixed tables and texts: the random team's draws, the grids' layouts, the saved
// teams' columns, its messages.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace builder {

// --- Files ---------------------------------------------------------------------------------------
inline constexpr std::string_view kStatisticsDatabase = "teams/LDB.db";
inline constexpr std::string_view kNoLogo = "no_logo.jpg";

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
// The name column of the pitching build grid's header row, copied into the builder grid.
inline constexpr std::string_view kPitchingHeaderName = "Player";
// A builder row whose position reads this (exactly) is saved as a pitcher.
inline constexpr std::string_view kPitcherPosition = "P";

// --- Saved teams ---------------------------------------------------------------------------------
// A roster row of the saved-team tables: player, team, position and seventeen statistics.
inline constexpr int kRosterColumns = 20;

}  // namespace builder
