// The ball in play's fixed tables and texts: zones, flight targets and launch values, the hit
// comments, the flight's time steps, the rolls' fielders and the fielding error sentences.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace play {

// --- Zones ---
// The outfield zones by OutfieldZone 0..6.
inline constexpr std::array<std::string_view, 7> kOutfieldZones = {"xLF", "LF", "LC", "CFL",
                                                                   "CFR", "RF", "xRF"};
// Joins a zone onto the play text. Hit_Loc, Flyout_Loc and the ground single put it before the
// zone, so a play text "X" with zone "LC" becomes "X-LC".
inline constexpr std::string_view kZoneSeparator = "-";
// Follows the zone in a flyout's play text and in a pop-up's comment, ahead of the batter text
// taken from Text1[0], giving "-LF....." and then that text.
inline constexpr std::string_view kFlyoutNameDots = ".....";

// --- Flight targets and launch values ---
// Which field dimension marker array a flight aims at.
enum class Marker { TopWall, BottomWall, HomerLoc, NormPosOF, ShortPosOF, InfPO };

// One zone's launch row. LaunchExtraBaseHit picks the row by ZoneIndex, finds the label with
// MarkerOf(marker, index) and passes raise, angle and velocity on to Launch.
struct Target {
    Marker marker;
    // Index into the chosen marker's label array. It need not equal the zone, as the double
    // table's CFL row shows.
    int index;
    float angle;
    int velocity;
    int raise;  // twips above the marker
};

// Home runs: kind rolls 1..7 a "Homer" to the top of the wall, 8..10 a "Monster Homer" beyond it.
inline constexpr int kHomerRollTop = 7;
// Angle and velocity of an ordinary homer, launched at lbl_TopWall of its zone with no raise.
inline constexpr float kHomerAngle = 78;
inline constexpr int kHomerVelocity = 500;
// A monster homer aims at lbl_HomerLoc of its zone. After that launch, Coordinates_Homer stops
// Timer1 and hides Shape2.
inline constexpr float kMonsterAngle = 0;
inline constexpr int kMonsterVelocity = 108;

// Triples and doubles by zone: the bottom of the wall, raised.
inline constexpr std::array<Target, 7> kTripleTargets = {{{Marker::BottomWall, 0, 79, 525, 175},
                                                          {Marker::BottomWall, 1, 80, 510, 175},
                                                          {Marker::BottomWall, 2, 80, 505, 125},
                                                          {Marker::BottomWall, 3, 80, 505, 125},
                                                          {Marker::BottomWall, 4, 80, 505, 125},
                                                          {Marker::BottomWall, 5, 80, 510, 175},
                                                          {Marker::BottomWall, 6, 79, 525, 175}}};
// A double to "CFL" aims at the "LC" marker.
inline constexpr std::array<Target, 7> kDoubleTargets = {{{Marker::BottomWall, 0, 80, 525, 175},
                                                          {Marker::BottomWall, 1, 80, 510, 175},
                                                          {Marker::BottomWall, 2, 80, 535, 175},
                                                          {Marker::BottomWall, 2, 80, 535, 175},
                                                          {Marker::BottomWall, 4, 80, 535, 175},
                                                          {Marker::BottomWall, 5, 80, 510, 175},
                                                          {Marker::BottomWall, 6, 80, 525, 175}}};
// A single in the air aims at lbl_ShortPosOF of its zone with no raise. A ground single instead
// rolls through single_GroundLocation and Timer6.
inline constexpr float kSingleAngle = 80;
inline constexpr int kSingleVelocity = 455;

// Fly-ball outs: kind rolls 1..4 deep (the bottom of the wall, "CFL" at the "LC" marker), 5..8
// normal, 9..10 shallow.
inline constexpr int kDeepFlyRollTop = 4;
// Coordinates_Flyout draws 1..10. Rolls 1..4 are deep (DeepFly 1), 5..8 normal and 9..10 shallow
// (DeepFly 2 for both). For example, a roll of 6 aims at lbl_NormPosOF with velocity 98. All three
// launch at angle 0.
inline constexpr int kNormalFlyRollTop = 8;
inline constexpr int kDeepFlyVelocity = 100;
inline constexpr int kNormalFlyVelocity = 98;
inline constexpr int kShallowFlyVelocity = 90;
// Positions in kOutfieldZones: 3 is "CFL" and 2 is "LC". A deep fly drawn to CFL therefore aims at
// lbl_BottomWall[2], and reordering the zones would break this.
inline constexpr int kCflZone = 3;
inline constexpr int kLcZone = 2;

// Pop-ups: one roll of 1..14 picks a spot; the first seven launch slower.
struct PopupSpot {
    // Becomes both HitZone and the text of tb_Popout_Loc. tmr_HitLoc_Timer blinks the infielder
    // whose zone text matches it.
    std::string_view code;
    int marker;  // index of lbl_InfPO
};
// Indexed by (roll - 1) % 7 for a roll of 1..14, so two rolls reach each row. For example, roll 9
// gives row 1, "SS" at lbl_InfPO[1], and since 9 > 7 it launches fast. With three of the seven
// rows, SS is the likeliest spot.
inline constexpr std::array<PopupSpot, 7> kPopupSpots = {
    {{"3B", 0}, {"SS", 1}, {"SS", 1}, {"SS", 1}, {"2B", 2}, {"2B", 2}, {"1B", 3}}};
// Twice the seven spots, so each row is reached once by a slow roll (1..7) and once by a fast roll
// (8..14).
inline constexpr int kPopupRolls = 14;
inline constexpr int kPopupSlowVelocity = 90;
inline constexpr int kPopupFastVelocity = 99;

// --- Hit bar texts ---
inline constexpr std::string_view kHomerBar = "HOMERUN!";
// HitBarText is a prefix plus HitZone, so "Triple  " and "LC" give "Triple  LC". kHomerBar alone
// stays when the zone is not an outfield zone, because the homer then returns before its prefix is
// set.
inline constexpr std::string_view kHomerBarPrefix = "HOMERUN!  ";
inline constexpr std::string_view kMonsterBarPrefix = "MONSTER HOMERUN!  ";
inline constexpr std::string_view kTripleBarPrefix = "Triple  ";
inline constexpr std::string_view kDoubleBarPrefix = "Double  ";
// Serves as the bar text of the air single and, in Timer6, of the ground single, in both cases
// with no zone appended.
inline constexpr std::string_view kSingleBar = "Single";
inline constexpr std::string_view kDeepFlyBarPrefix = "Flyball deep  ";
inline constexpr std::string_view kFlyBarPrefix = "Flyball  ";
inline constexpr std::string_view kShallowFlyBarPrefix = "Flyball shallow  ";
inline constexpr std::string_view kPopupBarPrefix = "Popup  ";
// While a grounder rolls, Timer2 writes this to both HitBarText and BallKind.
inline constexpr std::string_view kGroundball = "Groundball";
// Coordinates_Popout appends this, the zone, kFlyoutNameDots and the Text1[0] text to
// PopupComment. It does so only when tb_HitNRun does not hold the hit-and-run code.
inline constexpr std::string_view kPopupCommentPrefix = "Popup-";

// --- Ball kinds ---
inline constexpr std::string_view kHomer = "Homer";
// Each Coordinates_ method stores its kind in BallKind before checking the zone, so the kind is
// set even when no launch follows.
inline constexpr std::string_view kMonsterHomer = "Monster Homer";
inline constexpr std::string_view kTriple = "Triple";
inline constexpr std::string_view kDouble = "Double";
inline constexpr std::string_view kSingle = "Single";
inline constexpr std::string_view kFlyout = "Flyout";
inline constexpr std::string_view kPopout = "Popout";

// --- Hit comments: the text before the batter's name and the text after it ---
struct Comment {
    // SetComment joins before, the Text1[0] text and after. Rows with an empty before therefore
    // start the sentence with that text.
    std::string_view before;
    std::string_view after;
};
using CommentTable = std::array<Comment, 15>;

// Draw(15) - 1 picks a row 0..14. Repeated rows, such as the four "Single for " rows, are drawn
// more often than the rest.
inline constexpr CommentTable kSingleComments = {{
    {"That's a base hit for ", "---"},
    {"", " got just enough wood on that one... it's a hit---"},
    {"", " had to go low to get that one...base hit---"},
    {"Base hit for ", "...textbook hitting---"},
    {"It's a solid base hit for ", "---"},
    {"Right on the money; that's a single for ", "---"},
    {"Nice piece of hitting by ", "...that's a single---"},
    {"", " stuck with it...base hit on a full count---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Single for ", "---"},
    {"Base hit for ", "---"},
    {"Base hit for ", "---"},
    {"Base hit for ", "---"},
}};

inline constexpr CommentTable kDoubleComments = {{
    {"He got ahold of that one--DOUBLE for ", "---"},
    {"", " put plenty of wood on that one... it's a DOUBLE---"},
    {"", " had to use a 5-iron to get that one...DOUBLE---"},
    {"TWO BASES on that one for ", "...nice hitting---"},
    {"It's a DOUBLE for ", "---"},
    {"There's one into no-man's-land; DOUBLE for ", "---"},
    {"Heavy smack by ", "...that'll get to the fence..it's a DOUBLE---"},
    {"", " had to slap at that pitch but he nailed it...DOUBLE on a full count---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DOUBLE ", "---"},
    {"DEUCE!---two bases for ", "---"},
    {"TWO BAGS ", "---"},
    {"DOUBLE BAGGER for ", "---"},
}};

inline constexpr CommentTable kTripleComments = {{
    {"All the way to the wall; it's a TRIPLE for ", "---"},
    {"That's an easy triple for ", "---"},
    {"It's a triple onto the warning track for ", "---"},
    {"It's gonna roll forever.... a stand up triple for ", "---"},
    {"Straight towards the wall; that's a triple for ", "---"},
    {"Three bases on that one....stand up triple for ", "---"},
    {"Its a deep shot...that's gonna be a triple for ", "---"},
    {"That one might be out of here.... three bags for ", "---"},
    {"", " hits one deep and long...it's a triple all the way to the warning track---"},
    {"TRIPLE ", "---"},
    {"TRIPLE ", "---"},
    {"STAND-UP TRIPLE ", "---"},
    {"THREE BAGGER!---3 bases for ", "---"},
    {"3 BAGS for ", "---"},
    {"TRIPLE BAGGER for ", "---"},
}};

inline constexpr CommentTable kHomerComments = {{
    {"WOW! He nailed that one--HOMER for ", "---"},
    {"", " good wood on that one... it's a HOMER!---"},
    {"", " gets all of it! Looked like he used 1-wood to get that one...HOMER---"},
    {"ROUND TRIPPER for ", "...DING-CITY!---"},
    {"Looks like a DINGER!  HOME RUN for ", "---"},
    {"Off to no-man's-land; HOMER for ", "---"},
    {"Thunder shot by ", "...that'll top the fence..it's a HOMER---"},
    {"", " That one's a goner...HOMER with a 3-2 count---"},
    {"HOMER for ", "---"},
    {"HOMER for ", "---"},
    {"HOMER ", "---"},
    {"DINGER for ", "---"},
    {"ROUND TRIP ", "---"},
    {"ROUND TRIPPER ", "---"},
    {"HOMER! 4 BAGS for ", "---"},
}};

// --- Launch and flight ---
inline constexpr float kPiSingle = 3.1415927f;
// Flight values. The pitch and the rolls read none of these; BallInPlay::Atan2 uses kPiRoll
// instead.
inline constexpr double kGravity = 9.8;
inline constexpr double kShallowCurve = 4.9;
inline constexpr double kDeepCurve = 4.2;
inline constexpr double kDriftDivisor = 270;
inline constexpr double kPopupDriftShare = 0.8;
inline constexpr double kSingleDriftShare = 1.25;
inline constexpr double kZeroClockGuard = 0.01;
inline constexpr double kPopupStep = 0.25;
inline constexpr int kLowLaunchPixels = 255;
// Equals the value named in kBlankVelocityText, so a change to one calls for the same change to
// the other.
inline constexpr int kDefaultVelocity = 100;
inline constexpr int kFlightInterval = 66;
inline constexpr int kDeepFlyoutInterval = 38;
inline constexpr int kTracerInterval = 1;
inline constexpr int kHitLocInterval = 333;
inline constexpr float kTracerWidthShare = 0.8f;
inline constexpr int kTracerDrawStyle = 2;
inline constexpr forms::Color kIdleMark = forms::vbCyan;
inline constexpr forms::Color kDescendingMark = forms::vbYellow;
inline constexpr std::string_view kBlankVelocityText =
    "BLANK start velocity was received. It has been set to default value of 100";
inline constexpr std::string_view kLowLaunchText =
    "ERR: A low-velocity or low-angle launch error has occurred";

// The clock's step per flight tick, by the first matching row: (shallow park, deep park).
struct FlightStep {
    // Each flight kind has one row, and the flight takes its shallow or deep member by the park.
    double shallow;
    double deep;
};
inline constexpr FlightStep kSingleStep = {0.4, 0.5};
inline constexpr FlightStep kHomerStep = {0.22, 0.32};
inline constexpr FlightStep kExtraBaseStep = {0.33, 0.43};
inline constexpr FlightStep kFlyoutStep = {0.25, 0.19};

// --- Pitch and rolls ---
inline constexpr float kStepTwips = 100;
// A roll aims at the middle of the fielder label's width, this far above its top. For example,
// Left 1000, Width 600 and Top 3000 give the point (1300, 2745). StepBetween turns the direction
// to that point into one kStepTwips step. MaxSteps caps a roll at (Picture2 width + height) /
// kStepTwips + 1, so 6000 and 4000 twips allow 101 steps.
inline constexpr float kAimAboveTwips = 255;
// BallInPlay::Atan2 subtracts this when x < 0 and returns plus or minus half of it when x is 0.
inline constexpr float kPiRoll = 3.141592f;
// A grounder to the catcher ends once the ball's top is above the catcher label's top minus 5
// twips. The pitcher and the other infielders end at their label's bottom edge (Top + Height).
inline constexpr float kCatcherArrivalTwips = 5;
// A ground single stops once the ball's top is above the outfielder label's top plus 500 twips, so
// it ends short of the label.
inline constexpr float kGroundSingleArrivalTwips = 500;
inline constexpr int kPitchInterval = 25;
// Timer2 uses this interval for FielderNumber 1 or 2. Fielders 3 to 6 keep
// kInfieldGrounderInterval.
inline constexpr int kBatteryGrounderInterval = 15;  // to the pitcher or the catcher
inline constexpr int kInfieldGrounderInterval = 25;
// Timer6 sets this interval again on every tick that names an outfielder.
inline constexpr int kGroundSingleInterval = 25;
inline constexpr int kGrounderDesignInterval = 150;
// single_GroundLocation stores Draw(3) in tb_single_GroundLoc. Timer6 reads the 1, 2 or 3 back,
// switches on it and, less one, uses it as the index into kGroundSingleZones.
inline constexpr int kGroundSingleOutfielders = 3;
// Written to tb_single_GroundLoc when a ground single ends. Read back as 0 it falls to the
// switch's default, so a later Timer6 tick names no fielder and ends at once.
inline constexpr std::string_view kNoGroundSingle = "0";
// Ground singles: "1" right field, "2" centre field, "3" left field.
inline constexpr std::array<std::string_view, 3> kGroundSingleZones = {"RF", "CF", "LF"};

// --- Fielding ---
inline constexpr int kFieldingRolls = 1000;
// These equal the positions of LF, CF and RF in Fielder. Timer2 also relies on the Fielder order:
// it indexes FielderStep by FielderNumber - 1 (1 pitcher through 6 shortstop), so reordering the
// enum sends grounders toward the wrong fielder.
inline constexpr int kLeftFielder = 6;
inline constexpr int kCenterFielder = 7;
inline constexpr int kRightFielder = 8;

// --- Fielding errors ---
enum class Fielder { P, C, First, Second, Third, SS, LF, CF, RF };

// Each row ties a spot to the fielder charged with the error and to the two texts of the error
// line.
struct ErrorSentence {
    std::string_view spot;  // the hit zone or the pop-up spot
    std::string_view prefix;
    Fielder fielder;
    std::string_view text;
};

// One row per outfield zone, in kOutfieldZones order, so a row's index equals ZoneIndex for its
// spot.
inline constexpr std::array<ErrorSentence, 7> kFlyErrors = {{
    {"xLF", "ERR7--", Fielder::LF, " couldn't keep the glove on it! 2 base error!"},
    {"LF", "ERR7--", Fielder::LF, " drops the ball! 2 base error!"},
    {"LC", "ERR7--", Fielder::LF, " gets turned around on the play! 2 base error!"},
    {"CFL", "ERR8--", Fielder::CF, " can't hang on to it! 2 base error!"},
    {"CFR", "ERR8--", Fielder::CF, " can't get the handle on it! 2 base error!"},
    {"RF", "ERR9--", Fielder::RF, " MUFFS the play! 2 base error!"},
    {"xRF", "ERR9--", Fielder::RF, " misjudges the ball! 2 base error!"},
}};

// One row per distinct pop-up code of kPopupSpots. SS appears once here, although three spot rows
// lead to it.
inline constexpr std::array<ErrorSentence, 4> kPopupErrors = {{
    {"3B", "ERR5--Popup to 3B---", Fielder::Third, " misses the catch! 1 base error!"},
    {"SS", "ERR6--Popup to SS---", Fielder::SS, " drops the ball! 1 base error!"},
    {"2B", "ERR4--Popup to 2B---", Fielder::Second, " stumbles on the play! 1 base error!"},
    {"1B", "ERR3--Popup to 1B---", Fielder::First, " takes his eyes of the ball! 1 base error!"},
}};

// The pop-up spots' fielders by position index of the fielding percentages.
struct SpotFielder {
    std::string_view spot;
    int position;
};
// The positions equal the spots' Fielder values: First 2, Second 3, Third 4 and SS 5.
inline constexpr std::array<SpotFielder, 4> kPopupFielders = {{{"3B", 4}, {"SS", 5}, {"2B", 3}, {"1B", 2}}};

inline constexpr std::string_view kErrorLampRed = "255";
inline constexpr forms::Color kHitAndRunRed = 255;
inline constexpr forms::Color kHitAndRunBlue = 0xFF0000;

// Bases as a mask: 1 first, 2 second, 4 third.
inline constexpr int kFirst = 1;
// Runners are summed, so first and third is kFirst + kThird = 5, and each base is one bit of the
// sum.
inline constexpr int kSecond = 2;
inline constexpr int kThird = 4;

// --- Error box codes ---
namespace codes {
// Each code is handed to basic::Trap, together with the error report, by the method whose body it
// guards; for example, Timer4_Timer uses kTimer4.
inline constexpr std::string_view kCoordinatesHomer = "001F-074";
inline constexpr std::string_view kCoordinatesTriple = "001F-075";
inline constexpr std::string_view kCoordinatesDouble = "001F-076";
inline constexpr std::string_view kCoordinatesFlyout = "001F-077";
inline constexpr std::string_view kCoordinatesSingle = "001F-078";
inline constexpr std::string_view kCommentSingle = "001F-080";
inline constexpr std::string_view kCommentDouble = "001F-081";
inline constexpr std::string_view kCommentTriple = "001F-082";
inline constexpr std::string_view kCommentHomer = "001F-083";
inline constexpr std::string_view kHitLoc = "001F-086";
inline constexpr std::string_view kFlyoutLoc = "001F-087";
inline constexpr std::string_view kCoordinatesPopout = "001F-091";
inline constexpr std::string_view kErrBaseMove = "001F-150";
inline constexpr std::string_view kErrBaseMove2 = "001F-151";
inline constexpr std::string_view kErrFlyout = "001F-152";
inline constexpr std::string_view kMotionEnd = "001F-153";
inline constexpr std::string_view kErrPopout = "001F-154";
inline constexpr std::string_view kTimer2 = "001F-179";
inline constexpr std::string_view kTallyOut = "001F-180";
inline constexpr std::string_view kTimer4 = "001F-182";
inline constexpr std::string_view kSingleGroundLocation = "001F-183";
inline constexpr std::string_view kTimer6 = "001F-184";
inline constexpr std::string_view kHitNRunPopoutAltResult = "001F-204";
inline constexpr std::string_view kErrFlyoutHitNRun = "001F-205";
}  // namespace codes

}  // namespace play
