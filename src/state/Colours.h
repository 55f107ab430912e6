// The colours the game's panels share.
#pragma once

#include "platform/forms/Types.h"

// The unlit dark grey of card labels, base lights and out lights (red, green and blue 64 each).
inline constexpr forms::Color IdleColour = 4210752;
// The back colour that marks the card (batter's or pitcher's) that resolved the plate appearance.
inline constexpr forms::Color CardUsedColour = 16746012;
