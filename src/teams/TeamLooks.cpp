/*
 * Turns a stored looks cell into the text the game wears, which is the stored text when usable and
 * otherwise the cell's design value.
 */
#include "teams/TeamLooks.h"

#include "savegame/SavedGameFile.h"
#include "state/Colours.h"
#include "teams/Tables.h"

namespace teams {

std::string WornLooks(LooksCell cell, const std::string& stored) {
    if (cell == LooksCell::Logo) {
        const bool worn = !stored.empty() && !savegame::UnholdableCharacter(stored);
        return worn ? stored : std::string(kDefaultLogo);
    }
    // A colour cell is kept only when ColourFromText accepts its text.
    if (!stored.empty() && ColourFromText(stored)) return stored;
    return std::string(cell == LooksCell::BackColour ? kDefaultBackColour : kDefaultForeColour);
}

forms::Color WornColour(LooksCell cell, const std::string& stored) {
    // Both design values name a colour.
    return *ColourFromText(WornLooks(cell, stored));
}

}  // namespace teams
