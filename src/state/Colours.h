// The colours the game's panels share, and which colour texts name a colour.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/Types.h"

// The unlit dark grey of card labels, base lights and out lights (red, green and blue 64 each).
inline constexpr forms::Color IdleColour = 4210752;
// The back colour that marks the card (batter's or pitcher's) that resolved the plate appearance.
inline constexpr forms::Color CardUsedColour = 16746012;

// The colour a colour text names: the whole text one whole number, decimal or "&H...&", that is a
// colour of 24 bits (what the colour dialogs give) or one of the system's colours (the team store's
// design "&H80000005&"). std::nullopt for any other text (a word, a fraction, a number past the
// colours), which the game can neither show as it reads it nor keep in a saved game: the team
// store's colour boxes, a saved game's colour fields and the options panel's colour boxes all
// hold to it.
std::optional<forms::Color> ColourFromText(const std::string& text);
