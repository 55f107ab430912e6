// A team's looks as the game wears them: the logo and the two colours of its stored looks row,
// each cell the game cannot wear given its design value. New Game and "Team Options" show a team by
// the same rule.
#pragma once

#include <string>

#include "platform/forms/Types.h"

namespace teams {

// The cells of a looks row the game wears.
enum class LooksCell { Logo, BackColour, ForeColour };

// The text the team store keeps for a stored cell: the cell as stored, or the design value
// ("no_logo.jpg", "&H80000005&", "0") for an empty cell, a colour cell that names no colour the
// game can show and save (a word, a fraction, a number past the colours) and a logo name a saved
// game cannot hold. The colour dialogs and the logo dialogs store neither, and kept as stored
// either would stop every Save Game of the game (the colours also the change of sides, which
// copies them as numbers).
std::string WornLooks(LooksCell cell, const std::string& stored);

// A colour cell as the game wears it.
forms::Color WornColour(LooksCell cell, const std::string& stored);

}  // namespace teams
