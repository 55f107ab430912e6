// What a cell of the statistics window holds once the player has edited it. The window stores any
// text he types; a saved game keeps each cell as one line of Windows-1252 text, and the game adds
// to a count with the number its text starts with. One rule serves the edit box and Load Game, so
// a game whose cells the player corrected saves and loads as it stands; Load Game's bound on a
// count is wider only by what the game itself adds on.
#pragma once

#include <string>

#include "stats/Tables.h"

namespace stats {

// The grids whose cells the player edits: the two team stats grids and the line score.
enum class StatGrid { Team, LineScore };

// Every cell below the heading row and right of column 0: the heading row and column 0 never
// become the grid's current cell, so no edit reaches them.
constexpr bool EditableCell(int row, int col) { return row >= 1 && col >= 1; }

// Whether a cell holds a count the game adds to, rather than a player's name.
constexpr bool CountCell(StatGrid grid, int col) {
    return grid == StatGrid::LineScore || (col != kBatterNameCol && col != kPitcherNameCol);
}

// How large a count may be either way. Typed into the edit box: what a whole-number column of the
// game database stores, so "SAVE to DB" takes every count typed. Kept in a saved game: the game adds
// to a typed count as the plays go on, so any count it still adds one to exactly.
enum class CountLimit { Typed, Counted };

// Why `text` cannot stand in an edited cell (a count cell when `count`), in the player's words:
// "a line break, which a saved game cannot keep" (the saved game's character rule),
// "a number too large for a count"...; "" when it can.
std::string CellFault(const std::string& text, bool count, CountLimit limit);

// What an edited cell holds, in words, for a message that names a cell that does not.
std::string CellHolds(bool count, CountLimit limit);

}  // namespace stats
