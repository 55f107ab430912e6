// What "SAVE TEAM" makes sure of before it stores anything: a name that every screen, list and file
// of the game can carry, players enough to start a game, each with a name of his own, every cell the
// game reads in a form it can read, each player's line one a season can hold and his card can
// build, and a name that shows in the team's colours. Each check gives the message that says what
// is wrong, or "" when all is well.
#pragma once

#include <string>
#include <string_view>

#include "builder/BuilderGrid.h"
#include "platform/forms/Types.h"

namespace forms {
class FlexGrid;
}

namespace builder {

// The name a team is saved under: the typed text without the blanks around it (every blank of the
// game's character set, the no-break space too).
std::string TeamNameOf(std::string_view typed);
// What keeps `name` (already trimmed) from being a team's name: blank, too long to show whole, or a
// character a saved game cannot hold.
std::string TeamNameProblem(std::string_view name);

// What keeps the team from starting a game: fewer batters or pitchers than a game needs.
std::string PlayersProblem(const NewTeam& team);

// The first player row of the builder grid (every row from row 1 but `headerRow`) with a cell the
// game could not read (by the card box rule: a cell the game reads left empty, a figure that is no
// number or out of its column's range), a batter's position the game does not field, or a line no
// season can hold (more hits than at-bats, more extra-base hits than hits) or his card cannot (more
// walks and strikeouts than its figures hold for his at-bats or batters faced), named by its row,
// its player and its columns as the grid shows them. A row whose position disagrees with its place
// (a "P" among the batters, another among the pitchers) while its line is one of its place is named
// by its position. The line is held as it is stored, under the team's name `team`.
std::string CellsProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow,
                         const std::string& team);

// The first two batters, or pitchers, with one name (letter case aside), named by their rows.
std::string NamesProblem(const forms::FlexGrid& grid, const Layout& layout, int headerRow);

// Back and font colours alike would hide the team's name wherever it shows in them.
std::string ColoursProblem(forms::Color back, forms::Color font);

// Whether a text holds a control character (a line break, a tab...), which a saved game's file of
// one value per line cannot carry.
bool HasControlCharacter(std::string_view text);
// The text with each control character left out, to name it in a message.
std::string Printable(std::string_view text);

}  // namespace builder
