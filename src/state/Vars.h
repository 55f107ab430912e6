// The shared variables every part of the game reads and writes, and the colours the game's panels
// share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/Types.h"

// The unlit dark grey of card labels, base lights and out lights (red, green and blue 64 each).
inline constexpr forms::Color IdleColour = 4210752;
// The back colour that marks the card (batter's or pitcher's) that resolved the plate appearance.
inline constexpr forms::Color CardUsedColour = 16746012;

// Plain data with no procedures: each subsystem adds the variables it owns. Integers keep the
// 16-bit width the game's arithmetic was written for.
struct Vars {
    // --- Game flow ---
    // 1 while the visitors bat, 2 while the home team bats.
    std::int16_t TeamAtBat = 0;
    // The batting team's lineup items ("name=POS"), element 0 the player at the head of the list.
    std::array<std::string, 9> BattingOrder{};
    // The innings played so far, (inning - 1) + outs / 3 with two decimals (3.33: one out in the
    // fourth).
    double InningsElapsed = 0;

    // --- Play-by-play ---
    // The whole play-by-play text of the game; lines end with CR LF.
    std::string TickerText;

    // --- Options kept outside the options panel ---
    // The tracer colour as decimal text.
    std::string TracerColour;
    // True while the crowd loop plays.
    bool CrowdNoiseOn = false;

    // --- Team store ---
    // Counted up by each team load (kept with a saved game); nothing in the loading reads it.
    std::int16_t TeamsLoadedCount = 0;
};
