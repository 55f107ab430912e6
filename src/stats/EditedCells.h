// What a cell of the statistics window holds once the player has edited it. The window stores
// what he types at its edit box, and "SAVE to DB" stores the cell as it stands, so one rule serves
// both: a count is blank or a number a whole-number column of the game database holds, and every
// cell is one line of Windows-1252 text, as a saved game keeps it. Load Game takes a cell by the
// rule the plays count by (a count that does not start with a number counts as none), which takes
// every text the box takes and what earlier games kept; its bound on a count is wider only by what
// the game itself adds on.
#pragma once

#include <string>
#include <vector>

#include "platform/basic/FunctionRef.h"
#include "stats/Tables.h"

namespace forms {
class FlexGrid;
}

namespace stats {

class StatsForm;

// The grids whose cells the player edits: the two team stats grids and the line score.
enum class StatGrid { Team, LineScore };

// Every cell below the heading row and right of column 0: the heading row and column 0 never
// become the grid's current cell, so no edit reaches them.
constexpr bool EditableCell(int row, int col) { return row >= 1 && col >= 1; }

// Whether a cell holds a count the game adds to, rather than a player's name.
constexpr bool CountCell(StatGrid grid, int col) {
    return grid == StatGrid::LineScore || (col != kBatterNameCol && col != kPitcherNameCol);
}

// Which door a cell's text comes through. Typed: the edit box, and "SAVE to DB", which stores what
// the box took: a count is blank or a number, at most what a whole-number column of the game
// database stores. Kept in a saved game: the game adds to a typed count as the plays go on, so any
// count it still adds one to exactly, a text that does not start with a number counting as none.
enum class CountLimit { Typed, Counted };

// Why `text` cannot stand in an edited cell (a count cell when `count`), in the player's words:
// "a line break, which a saved game cannot keep" (the saved game's character rule),
// "\"abc\", which is not a number", "a number too large for a count"...; "" when it can.
std::string CellFault(const std::string& text, bool count, CountLimit limit);

// What an edited cell holds, in words, for a message that names a cell that does not.
std::string CellHolds(bool count, CountLimit limit);

// Whether the statistics window's cell holds a count, and where it stands as a message names it:
// in column "1B" of the visitors' row 3, in column "7" of the line score's row 2.
bool CountCell(const StatsForm& form, const forms::FlexGrid& grid, int col);
std::string CellPlace(const StatsForm& form, const forms::FlexGrid& grid, int row, int col);

// The refusal of a text the statistics window's cell cannot hold, "The cell in column ... cannot
// hold ..." (no full stop); "" when the cell takes it, at the edit box and at "SAVE to DB" alike.
std::string CellRefusal(const StatsForm& form, const forms::FlexGrid& grid, int row, int col,
                        const std::string& text);

// The team grid cells the player has changed since "Game Stats" last opened the statistics window,
// each with the text the game had left in it. "Game Stats" readies a finished game's grids before
// he edits them; a window opened while the game went on is readied at "SAVE to DB" or PRINT after
// GAME OVER, under what he has set, and comes out the same.
class PlayerCells {
  public:
    // The player's text into the grid's current cell.
    void Set(forms::FlexGrid& grid, const std::string& text);
    // Runs `ready` over the cells as the game left them, then lays what the player set back over
    // them. A cell the game has written since he set it is the game's again.
    void Beneath(basic::FunctionRef<void()> ready);
    void Forget() { m_cells.clear(); }

  private:
    struct Cell {
        forms::FlexGrid* grid;
        int row;
        int col;
        std::string game;
        std::string player;
    };
    std::vector<Cell> m_cells;
};

}  // namespace stats
