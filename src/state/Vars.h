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
    // The innings played so far, (inning - 1) + outs / 3 with two decimals (3.33: one out in the
    // fourth).
    double InningsElapsed = 0;
    // The row of the current batter in the batting team's table; kept between plate appearances.
    basic::Integer BatterGridRow = 0;
    // The park depth, from the catcher's distance to the centre-field wall base.
    basic::Boolean ShallowPark;
    basic::Boolean DeepPark;
    double WallSlope = 0;
    // The pending line of the base-state log.
    std::string BaseStateLine;
};

// The play-by-play.
struct PlayByPlayVars {
    // The whole play-by-play text of the game; lines end with CR LF.
    std::string TickerText;
    // Once per play: the play has been told. "Next Up..." clears it.
    basic::Boolean TickerDone;
    // True while the finishing step of a play runs, so a nested call returns at once.
    basic::Boolean FinalizeRunning;
    // Once per plate appearance: its replay row has been written. "Next Up..." clears it.
    basic::Boolean ReplayRowDone;
    // Once per game: its FINAL row has been written, whichever of the plays' finishes and the
    // game's watch saw the end first. New Game clears it.
    basic::Boolean FinalRowDone;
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

// The player cards and the resolution of a plate appearance.
struct AtBatVars {
    // --- Card inputs, set from the data cards before each build ---
    double BatterVsRight = 0;
    double BatterVsLeft = 0;
    double PitcherVsRight = 0;
    double PitcherVsLeft = 0;
    basic::Integer BatterHits = 0;
    basic::Integer BatterDoubles = 0;
    basic::Integer BatterTriples = 0;
    basic::Integer BatterHomers = 0;
    // Only a saved game sets it; a term of the pitcher card's out rate.
    double PitcherHitRate = 0;

    // --- The batter's card ---
    float BatterAverage = 0;
    float BatterDoubleShare = 0;
    float BatterTripleShare = 0;
    float BatterHomerShare = 0;
    float BatterSingleShare = 0;
    basic::Integer BatterDoublePermille = 0;
    basic::Integer BatterTriplePermille = 0;
    basic::Integer BatterHomerPermille = 0;
    basic::Integer BatterSinglePermille = 0;
    double BatterStrikeoutRate = 0;
    double BatterWalkRate = 0;
    double BatterOutRate = 0;
    basic::Integer BatterStrikeoutPermille = 0;
    basic::Integer BatterWalkPermille = 0;
    basic::Integer BatterOutPermille = 0;

    // --- The pitcher's card ---
    double PitcherStrikeoutRate = 0;
    double PitcherWalkRate = 0;
    double PitcherOutRate = 0;
    basic::Integer PitcherStrikeoutPermille = 0;
    basic::Integer PitcherWalkPermille = 0;
    basic::Integer PitcherOutPermille = 0;
    // Nothing sets or reads them but the saved game, which keeps them.
    double PitcherSpareRate1 = 0, PitcherSpareRate2 = 0, PitcherSpareRate3 = 0, PitcherSpareRate4 = 0;
    basic::Integer PitcherSpareValue1 = 0, PitcherSpareValue2 = 0, PitcherSpareValue3 = 0,
                   PitcherSpareValue4 = 0;
    basic::Integer PitcherSpareValue5 = 0, PitcherSpareValue6 = 0, PitcherSpareValue7 = 0,
                   PitcherSpareValue8 = 0;

    // --- The resolution; most of these are only kept for the saved game ---
    basic::Integer BatterHitRoll = 0;  // the test number of the batter's card
    basic::Integer PitcherHitRoll = 0;
    basic::Integer BatterHitLimit = 0;
    basic::Integer PitcherHitLimit = 0;
    basic::Integer BatterRangeRoll = 0;
    basic::Integer PitcherRangeRoll = 0;
    basic::Integer BatterDoubleTop = 0;
    basic::Integer BatterTripleTop = 0;
    basic::Integer BatterHomerTop = 0;
    basic::Integer BatterSingleTop = 0;
    basic::Integer BatterWalkStrikeoutTop = 0;  // set by a failed hit-and-run only
    basic::Integer PitcherWalkStrikeoutTop = 0;
    basic::Integer BatterNoHitTop = 0;
    basic::Integer BatterNoHitRoll = 0;
    basic::Integer PitcherNoHitTop = 0;
    basic::Integer PitcherNoHitRoll = 0;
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
    basic::Boolean OutInPlayDone;
    // The plate appearance's numbers were drawn on continuous autoplay: the pitch draws its card die
    // and hit roll when it ends, as autoplay does, even once "[ STOP ]" has ended autoplay meanwhile.
    bool AutoplayRoll = false;
};

// The base advancement on hits.
struct AdvancementVars {
    // Once per play: the hit's base move of the batter's card, and of the pitcher's card, has had
    // its turn. "Next Up..." clears both.
    basic::Boolean BatterMoveDone;
    basic::Boolean PitcherMoveDone;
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
    basic::Integer OutKind = 0;  // 1 or 2 fly ball, 3 to 5 ground ball, 6 pop-up
    basic::Integer FielderNumber = 0;
    basic::Integer DeepFly = 0;
    basic::Integer GroundoutPathCode = 0;
    basic::Integer FlightPresetValue = 0;
    basic::Integer GroundBallTarget = 0;
};

// The score and the game statistics.
struct ScoringVars {
    // The runs, hits and errors of the half inning being played, for its summary line.
    basic::Integer HalfInningRuns = 0;
    basic::Integer HalfInningHits = 0;
    basic::Integer HalfInningErrors = 0;
    // True once the finished game's totals rows are in the statistics grids.
    basic::Boolean TotalsDone;
};

// Ground-ball and fly-ball outs.
struct OutsVars {
    // The ground ball's text: the play text of a clean play, the error text of a misplay.
    std::string GroundErrorText;
    // The error text the results ticker puts before the play's line.
    std::string GroundErrorLine;
    // 1 from a misplayed ground ball until the results ticker has finished the play.
    basic::Integer GroundErrorPending = 0;
};

// The ball in play: the fielding error of the play.
struct BallInPlayVars {
    // The error sentence of the play, waiting for the finish of the play-by-play while
    // FlyErrorPending is 1.
    std::string ErrorPlayText;
    basic::Integer FlyErrorPending = 0;
    // True once this play's error is charged: one error per play.
    basic::Boolean ErrorRecorded;
};

struct Vars : FlowVars,
              PlayByPlayVars,
              OptionVars,
              TeamStoreVars,
              BallparkVars,
              AtBatVars,
              PlayVars,
              AdvancementVars,
              ScoringVars,
              OutsVars,
              BallInPlayVars {};
