// What "SAVE TEAM" makes sure of before it stores anything: a name that every screen, list and file
// of the game can carry, players enough to start a game, and every cell the game reads in a form it
// can read. Each check gives the message that says what is wrong, or "" when all is well.
#pragma once

#include <string>
#include <string_view>

#include "builder/BuilderGrid.h"

namespace forms {
class FlexGrid;
}

namespace builder {

// The name a team is saved under: the typed text without the blanks around it.
std::string TeamNameOf(std::string_view typed);
// What keeps `name` (already trimmed) from being a team's name: blank, too long to show whole, or a
// character a saved game cannot hold.
std::string TeamNameProblem(std::string_view name);

// What keeps the team from starting a game: fewer batters or pitchers than a game needs.
std::string PlayersProblem(const NewTeam& team);

// The first cell of the builder grid's player rows (every row from row 1 but `headerRow`) that the
// game could not read, named by its row, its player and its column as the grid shows them.
std::string CellsProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow);

// Whether a text holds a control character (a line break, a tab...), which a saved game's file of
// one value per line cannot carry.
bool HasControlCharacter(std::string_view text);
// The text with each control character left out, to name it in a message.
std::string Printable(std::string_view text);

}  // namespace builder
