// The shared variables every part of the game reads and writes.
#pragma once

#include <array>
#include <string>

#include "platform/basic/Types.h"

// Plain data with no procedures, one group per subsystem that owns the variables. `Vars` inherits
// every group, so the variables keep their flat names (`vars.TeamAtBat`) and a whole group starts
// over at once: `static_cast<FlowVars&>(vars) = {};`. The grouping says nothing about the order of
// a saved game's fields.
//
// Integer and Boolean keep the 16-bit width and the True = -1 the game's arithmetic was written for.

// The ballpark layout's variables.
struct BallparkVars {
    // The loaded layout's photo: the program folder's ballparks folder and the photo's file name.
    std::string BallparkPhotoPath;
};

// The game flow: who bats and in what order.
struct FlowVars {
    // 1 while the visitors bat, 2 while the home team bats.
    basic::Integer TeamAtBat = 0;
    // The batting team's lineup items ("name=POS"), element 0 the player at the head of the list.
    std::array<std::string, 9> BattingOrder{};
};

// The play-by-play.
struct PlayByPlayVars {
    // The whole play-by-play text of the game; lines end with CR LF.
    std::string TickerText;
};

// Options kept outside the options panel.
struct OptionVars {
    // The tracer colour as decimal text.
    std::string TracerColour;
    // True while the crowd loop plays.
    basic::Boolean CrowdNoiseOn;
};

// The team store.
struct TeamStoreVars {
    // Counted up by each team load (kept with a saved game); nothing in the loading reads it.
    basic::Integer TeamsLoadedCount = 0;
};

struct Vars : FlowVars, PlayByPlayVars, OptionVars, TeamStoreVars, BallparkVars {};
