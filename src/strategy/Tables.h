// The manager's plays and their decision dialogs: which base states allow each call, the dialogs'
// colours, keys, texts and placement divisors, the steal and stretch odds' constants, and the
// error codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/forms/Types.h"

namespace strategy {

// --- The play calls ------------------------------------------------------------------------------

// The six calls of the control panel.
enum class Call : std::uint8_t { Steal, Hold, HitAndRun, Bunt, Squeeze, IntentionalWalk };
inline constexpr int kCalls = 6;

// The base state as a mask of the base lights: 1 first, 2 second, 4 third.
inline constexpr int kOnFirst = 1;
inline constexpr int kOnSecond = 2;
inline constexpr int kOnThird = 4;
inline constexpr int kBaseStates = 8;

// The base states in which each call may be made, indexed by the mask above. A steal and a
// hit-and-run need exactly one runner, on first or on second; the pitcher holds only a lone runner
// on first; a bunt needs third empty and a squeeze a runner there; an intentional walk needs a
// base to put the batter on.
inline constexpr std::array<std::array<bool, kBaseStates>, kCalls> kAllowedBases{{
    //  empty  1st    2nd    1-2    3rd    1-3    2-3    loaded
    {{false, true, true, false, false, false, false, false}},   // Steal
    {{false, true, false, false, false, false, false, false}},  // Hold
    {{false, true, true, false, false, false, false, false}},   // HitAndRun
    {{true, true, true, true, false, false, false, false}},     // Bunt
    {{false, false, false, false, true, true, true, true}},     // Squeeze
    {{true, true, true, true, true, true, true, false}},        // IntentionalWalk
}};
constexpr bool BasesAllow(Call call, int bases) {
    return kAllowedBases[static_cast<std::size_t>(call)][static_cast<std::size_t>(bases & 7)];
}

// A call stands while its button is yellow.
inline constexpr forms::Color kCallStands = forms::vbYellow;

// The code of the call the pitch plays out, as Main_ctrls.tb_HitNRun holds it: GO of a call's
// dialog sets it and "Next Up..." puts it back to none. A saved game keeps it, so a code never
// changes.
struct CallCode {
    int code;
    std::string_view text;
};
inline constexpr CallCode kNoCallCode{0, "0"};
inline constexpr CallCode kHitAndRunCode{1, "1"};
inline constexpr CallCode kSqueezeCode{555, "555"};
inline constexpr CallCode kBuntCode{777, "777"};
// The calls that stand armed until the pitch, with their codes.
struct ArmedCall {
    Call call;
    CallCode code;
};
inline constexpr std::array<ArmedCall, 3> kArmedCalls{
    {{Call::HitAndRun, kHitAndRunCode}, {Call::Squeeze, kSqueezeCode}, {Call::Bunt, kBuntCode}}};

// The game screen's shortcut keys, in the order the key handler asks for them.
inline constexpr int kEnterKey = 13;
inline constexpr int kControlKey = 17;
inline constexpr int kPanelKey = 88;  // X, with Ctrl
struct CallKey {
    int key;
    Call call;
};
inline constexpr std::array<CallKey, kCalls> kCallKeys{{
    {83, Call::Steal},            // S
    {72, Call::HitAndRun},        // H
    {66, Call::Bunt},             // B
    {90, Call::Squeeze},          // Z
    {87, Call::IntentionalWalk},  // W
    {79, Call::Hold},             // O
}};

// --- The steal odds ------------------------------------------------------------------------------

inline constexpr double kStealNoRecord = 0.5;      // a runner without a stolen base
inline constexpr double kStealLowFloor = 0.5;      // 1 to 19 stolen bases: the rate at least...
inline constexpr double kStealLowCeiling = 0.665;  // ...and at most this
inline constexpr double kStealLowLimit = 20;       // from 20 stolen bases the rate stands as it is
inline constexpr double kStealThirdFactor = 0.75;
inline constexpr double kStealThirdFloor = 0.375;
inline constexpr int kDiceTop = 24;  // the odds value is the chance of the highest four-dice sum
inline constexpr int kHoldPenalty = 5;
inline constexpr std::string_view kOddsStart = "1 to ";
inline constexpr std::string_view kHoldNote = " [HOLD= -5]";

// --- The dialogs' frame ----------------------------------------------------------------------------

inline constexpr forms::Color kDialogColour = 0x404040;
inline constexpr forms::Color kExitCaption = 0xC0;       // dark red
inline constexpr forms::Color kStretchRest = 0x808080;   // a stretch prompt's choices at rest
inline constexpr forms::Color kStretchFresh = 0xE0E0E0;  // ...until the pointer crosses the window
inline constexpr float kChoiceWidth = 2295;
inline constexpr float kChoiceHeight = 375;
inline constexpr float kChoiceFontSize = 14.25f;
inline constexpr int kHandPointer = 32649;
// The letters the dialogs answer to.
inline constexpr int kKeyGo = 71;     // G
inline constexpr int kKeyExit = 69;   // E
inline constexpr int kKeyYes = 89;    // Y
inline constexpr int kKeyLeft = 76;   // L
inline constexpr int kKeyRight = 82;  // R

// --- The four-dice roll ---------------------------------------------------------------------------

inline constexpr int kDieFaces = 6;
inline constexpr int kDiceLastStep = 50;  // the counter must pass it: 26 ticks of two steps
inline constexpr int kStepsPerTick = 2;
inline constexpr int kStealDiceInterval = 25;
inline constexpr int kStretchDiceInterval = 20;
inline constexpr int kFlyoutDiceInterval = 25;
inline constexpr float kDieSize = 435;
inline constexpr float kStealDieSize = 433;  // the steal dialog's load shrinks three of its dice
inline constexpr std::string_view kRollTaken = "R";
inline constexpr std::string_view kRollOpen = "X";
// The face pictures of each die colour in the media folder, "RedDie1.png" to "RedDie6.png"...
inline constexpr std::string_view kRedDie = "media/RedDie";
inline constexpr std::string_view kGreenDie = "media/GreenDie";
inline constexpr std::string_view kWhiteDie = "media/WhiteDie";
inline constexpr std::string_view kBlueDie = "media/BlueDie";
inline constexpr std::string_view kDieFaceSuffix = ".png";

// --- The steal dialog -----------------------------------------------------------------------------

inline constexpr std::string_view kSafeAtSecond = " is SAFE at 2nd with a stolen base!";
inline constexpr std::string_view kSafeAtThird = " is SAFE at 3rd with a stolen base!";
inline constexpr std::string_view kCaughtAtSecond = " is caught stealing 2nd--he's OUT!";
inline constexpr std::string_view kCaughtAtThird = " is caught stealing 3rd--he's OUT!";
inline constexpr std::string_view kSafeTitle = "SAFE!";
inline constexpr std::string_view kOutTitle = "OUT!";
inline constexpr float kStealResultFontSize = 22;
// The replay row of a steal: its result, a blank and the base the runner went for ("SB 2B").
inline constexpr std::string_view kStolenBaseResult = "SB ";
inline constexpr std::string_view kCaughtStealingResult = "CS ";

// --- The stretch of a hit ---------------------------------------------------------------------------

inline constexpr int kStretchDraw = 1000;
inline constexpr int kStretchFloor = 250;
inline constexpr std::string_view kOutsLine = "OUTS = ";
inline constexpr std::string_view kStretchOdds = " has a 4 to ";
struct StretchTexts {
    std::string_view promptEnd;
    std::string_view result;       // PlayResult after a successful stretch
    std::string_view successLine;  // after "*" and the batter's name
    std::string_view successTitle;
    std::string_view failureLine;
    // The replay row: the base the hit put the batter on, the base he runs for, and his code on a
    // success or a failure.
    int fromBase;
    std::string_view baseTried;
    std::string_view extraBaseCode;
    std::string_view outCode;
};
inline constexpr StretchTexts kStretchSingle{" chance to stretch this into a DOUBLE; do you want to attempt?",
                                             "Double",
                                             " stretches it to a DOUBLE!",
                                             "IT'S A DOUBLE!",
                                             " is OUT trying to stretch the single!",
                                             1,
                                             "2B",
                                             "1_2",
                                             "1_0"};
inline constexpr StretchTexts kStretchDouble{" chance to stretch this into a TRIPLE; do you want to attempt?",
                                             "Triple",
                                             " stretches it to a TRIPLE!",
                                             "IT'S A TRIPLE!",
                                             " is OUT trying to stretch the double!",
                                             2,
                                             "3B",
                                             "2_3",
                                             "2_0"};
inline constexpr StretchTexts kStretchTriple{
    " chance to stretch this into a HOME RUN; do you want to attempt?",
    "HOME RUN!",
    " stretches it to a HOMER!",
    "IT'S A HOME RUN!",
    " is OUT trying to stretch the triple!",
    3,
    "H",
    "3_H",
    "3_0"};
inline constexpr float kStretchResultFontSize = 28;
// The replay row of the batter's run for the extra base, after his hit's own row: a result no hit
// row has, so a reader counting results counts the hit once ("XB 2B" made it, "XO 2B" out).
inline constexpr std::string_view kExtraBaseResult = "XB ";
inline constexpr std::string_view kOutStretchingResult = "XO ";
// The half-inning lines of a stretch that makes the third out.
inline constexpr std::string_view kStretchBanner = "******************** [End ";
inline constexpr std::string_view kSummaryStart = "_____ After ";
inline constexpr std::string_view kComingUp = "_____ Coming Up for ";
inline constexpr std::string_view kScoreStart = " Score:   ";
inline constexpr std::string_view kScoreGap = "    ";
inline constexpr std::string_view kTopScoreComma = ",     ";
inline constexpr std::string_view kBottomScoreComma = ",      ";
inline constexpr std::string_view kSummaryEnd = "      ";
inline constexpr int kStretchRuleLength = 53;

// --- The tag-up dialog ------------------------------------------------------------------------------

inline constexpr std::string_view kFlyoutDeclined = "9999";
inline constexpr std::string_view kFlyoutRolled = "Click [EXIT] to view result";
inline constexpr float kFlyoutRolledFontSize = 14;

// --- Error codes ------------------------------------------------------------------------------------
namespace codes {
// The game screen's procedures.
inline constexpr std::string_view kStretchSingleOffer = "001F-004";
inline constexpr std::string_view kStretchDoubleOffer = "001F-005";
inline constexpr std::string_view kStretchTripleOffer = "001F-006";
inline constexpr std::string_view kBaseMoveStretchSingle = "001F-007";
inline constexpr std::string_view kBaseMoveStretchDouble = "001F-008";
inline constexpr std::string_view kBaseMoveStretchTriple = "001F-009";
inline constexpr std::string_view kIntentionalWalkButton = "001F-012";
inline constexpr std::string_view kStealButton = "001F-021";
inline constexpr std::string_view kHoldButton = "001F-022";
inline constexpr std::string_view kIntentBB = "001F-093";
inline constexpr std::string_view kHitAndRunButton = "001F-189";
inline constexpr std::string_view kBuntButton = "001F-189";
inline constexpr std::string_view kSqueezeButton = "001F-190";
inline constexpr std::string_view kBuntFail = "001F-192";
inline constexpr std::string_view kSqueezeSuccess = "001F-193";
inline constexpr std::string_view kSqueezeFail = "001F-194";
inline constexpr std::string_view kHitAndRunStealSecond = "001F-197";
inline constexpr std::string_view kHitAndRunStealThird = "001F-198";
inline constexpr std::string_view kErrorDuringHitAndRun = "001F-199";
inline constexpr std::string_view kBaseMoveHitAndRun = "001F-200";
inline constexpr std::string_view kBaseMoveHitAndRunGroundout = "001F-201";
// The failed hit-and-run's report carries no code.
inline constexpr std::string_view kNegativeHitAndRun = "";
}  // namespace codes

// The numbered procedures of one decision dialog's frame; "" where the procedure has no number.
struct FrameCodes {
    std::string_view formMouseMove;
    std::string_view goMouseDown;
    std::string_view goMouseMove;
    std::string_view goMouseUp;
    std::string_view exitMouseDown;
    std::string_view exitMouseMove;
    std::string_view exitMouseUp;
};

namespace codes {
// The steal dialog (form 007); 003 is the game screen's steal odds.
inline constexpr std::string_view kStealLoad = "007F-002";
inline constexpr std::string_view kStealOdds = "007F-003";
inline constexpr std::string_view kStealGo = "007F-005";
inline constexpr std::string_view kStealSecond = "007F-006";
inline constexpr std::string_view kStealThird = "007F-007";
inline constexpr std::string_view kStealExit = "007F-012";
inline constexpr FrameCodes kStealFrame{"007F-004", "007F-009", "007F-010", "007F-011",
                                        "007F-013", "007F-014", "007F-015"};
// The intentional walk dialog (form 009).
inline constexpr std::string_view kWalkLoad = "009F-001";
inline constexpr std::string_view kWalkExit = "009F-003";
inline constexpr std::string_view kWalkGo = "009F-007";
inline constexpr FrameCodes kWalkFrame{"009F-002", "009F-008", "009F-009", "009F-010",
                                       "009F-004", "009F-005", "009F-006"};
// The bunt dialog (form 010).
inline constexpr std::string_view kBuntLoad = "010F-001";
inline constexpr std::string_view kBuntUnload = "010F-003";
inline constexpr std::string_view kBuntExit = "010F-004";
inline constexpr FrameCodes kBuntFrame{"010F-002", "010F-008", "010F-009", "010F-010",
                                       "010F-005", "010F-006", "010F-007"};
// The hit-and-run dialog (form 011); 003 is the game screen's hit-and-run odds.
inline constexpr std::string_view kHitAndRunLoad = "011F-001";
inline constexpr std::string_view kHitAndRunValue = "011F-002";
inline constexpr std::string_view kHitAndRunOdds = "011F-003";
inline constexpr std::string_view kHitAndRunUnload = "011F-005";
inline constexpr std::string_view kHitAndRunExit = "011F-006";
inline constexpr FrameCodes kHitAndRunFrame{"011F-004", "011F-010", "011F-011", "011F-012",
                                            "011F-007", "011F-008", "011F-009"};
// The squeeze bunt dialog (form 012); its GO is the mouse-down of the GO label.
inline constexpr std::string_view kSqueezeLoad = "012F-001";
inline constexpr std::string_view kSqueezeRunning = "012F-002";
inline constexpr std::string_view kSqueezeUnload = "012F-004";
inline constexpr std::string_view kSqueezeExit = "012F-005";
inline constexpr FrameCodes kSqueezeFrame{"012F-003", "012F-009", "012F-010", "012F-011",
                                          "012F-006", "012F-007", "012F-008"};
// The stretch prompts (forms 016, 017, 018): the same five procedures in each.
struct StretchCodes {
    std::string_view formMouseMove;
    std::string_view noClick;
    std::string_view noMouseMove;
    std::string_view yesClick;
    std::string_view yesMouseMove;
};
inline constexpr StretchCodes kStretchSingleCodes{"016F-001", "016F-002", "016F-003", "016F-004", "016F-005"};
inline constexpr StretchCodes kStretchDoubleCodes{"017F-001", "017F-002", "017F-003", "017F-004", "017F-005"};
inline constexpr StretchCodes kStretchTripleCodes{"018F-001", "018F-002", "018F-003", "018F-004", "018F-005"};
}  // namespace codes

}  // namespace strategy
