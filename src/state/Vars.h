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

// The player cards and the resolution of a plate appearance (subsystem 4). Until the game has a
// Boolean type of its own, its flags are 16-bit integers holding -1 (True) or 0 (False).
struct AtBatVars {
    // --- Card inputs, set from the data cards before each build ---
    double BatterVsRight = 0;
    double BatterVsLeft = 0;
    double PitcherVsRight = 0;
    double PitcherVsLeft = 0;
    std::int16_t BatterHits = 0;
    std::int16_t BatterDoubles = 0;
    std::int16_t BatterTriples = 0;
    std::int16_t BatterHomers = 0;
    // Only a saved game sets it; a term of the pitcher card's out rate.
    double PitcherHitRate = 0;

    // --- The batter's card ---
    float BatterAverage = 0;
    float BatterDoubleShare = 0;
    float BatterTripleShare = 0;
    float BatterHomerShare = 0;
    float BatterSingleShare = 0;
    std::int16_t BatterDoublePermille = 0;
    std::int16_t BatterTriplePermille = 0;
    std::int16_t BatterHomerPermille = 0;
    std::int16_t BatterSinglePermille = 0;
    double BatterStrikeoutRate = 0;
    double BatterWalkRate = 0;
    double BatterOutRate = 0;
    std::int16_t BatterStrikeoutPermille = 0;
    std::int16_t BatterWalkPermille = 0;
    std::int16_t BatterOutPermille = 0;

    // --- The pitcher's card ---
    double PitcherStrikeoutRate = 0;
    double PitcherWalkRate = 0;
    double PitcherOutRate = 0;
    std::int16_t PitcherStrikeoutPermille = 0;
    std::int16_t PitcherWalkPermille = 0;
    std::int16_t PitcherOutPermille = 0;

    // --- The resolution; most of these are only kept for the saved game ---
    std::int16_t BatterHitRoll = 0;  // the test number of the batter's card
    std::int16_t PitcherHitRoll = 0;
    std::int16_t BatterHitLimit = 0;
    std::int16_t PitcherHitLimit = 0;
    std::int16_t BatterRangeRoll = 0;
    std::int16_t PitcherRangeRoll = 0;
    std::int16_t BatterDoubleTop = 0;
    std::int16_t BatterTripleTop = 0;
    std::int16_t BatterHomerTop = 0;
    std::int16_t BatterSingleTop = 0;
    std::int16_t BatterWalkStrikeoutTop = 0;  // set by a failed hit-and-run only
    std::int16_t PitcherWalkStrikeoutTop = 0;
    std::int16_t BatterNoHitTop = 0;
    std::int16_t BatterNoHitRoll = 0;
    std::int16_t PitcherNoHitTop = 0;
    std::int16_t PitcherNoHitRoll = 0;
    // The result class on each card: "Gray" before the roll and after a strikeout or walk, "Green"
    // a hit, "Yellow" no hit.
    std::string ResultColour = "Gray";
    std::string PitcherResultColour = "Gray";
    // The hit flags the base advancement reads: "White" none, "Green" the first advance variant,
    // "Blue" (single) or "Yellow" (double) the second. The pitcher's triple flag also marks a walk.
    std::string BatterSingleFlag = "White";
    std::string BatterDoubleFlag = "White";
    std::string BatterTripleFlag = "White";
    std::string BatterHomerFlag = "White";
    std::string PitcherSingleFlag = "White";
    std::string PitcherDoubleFlag = "White";
    std::string PitcherTripleFlag = "White";
    std::string PitcherHomerFlag = "White";
    // Once per play: the out in play has started.
    std::int16_t OutInPlayDone = 0;
};

// The current play, which the ball in play, the outs and the play-by-play go on with.
struct PlayVars {
    std::string PlayText;
    std::string PlayResult;  // the bare result word
    std::string PopupComment;
    std::string HitBarText;
    std::string BallKind;
    std::string HitZone;
    std::string ErrorLabelColour;
    // "Blue" after a ground ball placed with an error; the batter's card also marks a walk with it.
    std::string GroundoutFlag = "White";
    std::int16_t OutKind = 0;  // 1 or 2 fly ball, 3 to 5 ground ball, 6 pop-up
    std::int16_t FielderNumber = 0;
    std::int16_t DeepFly = 0;
    std::int16_t GroundoutPathCode = 0;
    std::int16_t FlightPresetValue = 0;
    std::int16_t GroundBallTarget = 0;
};

// Plain data with no procedures: each subsystem adds the variables it owns. Integers keep the
// 16-bit width the game's arithmetic was written for.
struct Vars : AtBatVars, PlayVars {
    // --- Game flow ---
    // 1 while the visitors bat, 2 while the home team bats.
    std::int16_t TeamAtBat = 0;
    // The batting team's lineup items ("name=POS"), element 0 the player at the head of the list.
    std::array<std::string, 9> BattingOrder{};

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
