// The player cards' fixed tables and texts: the range card layout, the fixed splits, the die and
// number animations, the messages and the error codes of the at-bat procedures.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace atbat {

// --- Range cards ---------------------------------------------------------------------------------
// The eight ranges of a card, in the order the resolution tests them within each half.
enum class Range { Single, Double, Triple, Homer, Walk, Strikeout, Groundout, Flyout };

// Where a range sits on its card: its row, its label cell's column and its low end's column (the
// high end is the next column).
struct RangeCell {
    int row;
    int labelCol;
    int lowCol;
};
constexpr RangeCell CellOf(Range range) {
    const int i = static_cast<int>(range);
    return i < 4 ? RangeCell{i + 1, 0, 1} : RangeCell{i - 3, 4, 5};
}

inline constexpr int kCardRows = 6;
inline constexpr int kCardCols = 7;
inline constexpr std::array<std::string_view, 4> kHitLabels = {"Si", "DO", "TR", "HR"};
inline constexpr std::array<std::string_view, 4> kNoHitLabels = {"BB", "K", "GO", "FO"};

// Lows and highs of one half of a card, rows 1 to 4.
using HalfCard = std::array<std::array<int, 2>, 4>;
// A pitcher batting in the game shows these splits on his card (his own line decides at
// resolution); every pitcher's card has the same hit half.
inline constexpr HalfCard kBattingPitcherHits = {{{0, 820}, {821, 961}, {962, 971}, {972, 1000}}};
inline constexpr HalfCard kBattingPitcherNoHits = {{{0, 600}, {601, 800}, {801, 900}, {901, 1000}}};
inline constexpr HalfCard kPitcherCardHits = {{{0, 650}, {651, 850}, {851, 881}, {882, 1000}}};
// The share of each hit type when a batter has no hits at all.
inline constexpr float kNoHitsShare = 0.1f;
inline constexpr int kCardTop = 1000;

// Layout at start-up, in twips.
inline constexpr int kCardRowHeight = 200;
inline constexpr int kCardColWidth = 520;
inline constexpr int kCardSpacerWidth = 100;
inline constexpr float kCardGridWidth = 3290;
inline constexpr float kCardGridHeight = 1000;
inline constexpr float kCardPictureWidth = 3330;
inline constexpr float kCardPictureHeight = 3220;
inline constexpr float kCardFrameWidth = 3480;
inline constexpr float kCardFrameHeight = 3475;
inline constexpr float kCardFontSize = 8;
inline constexpr forms::Color kCardNumberColour = 12632256;  // light grey
inline constexpr forms::Color kCardLabelColour = forms::vbWhite;
inline constexpr forms::Color kCardBackColour = forms::vbBlack;
inline constexpr forms::Color kCardLineColour = 8421504;
// A lit label: hits and walks in the card-used colour, outs in red.
inline constexpr forms::Color kHighlightOut = forms::vbRed;

// --- Data cards ----------------------------------------------------------------------------------
inline constexpr int kDataCardBoxes = 20;
// The boxes the zero guards turn from 0 into 1. The at-bats box is not among them: a batter
// without at-bats takes the rates below, since a guarded at-bat with a guarded walk would make
// every no-hit of his a walk.
inline constexpr std::array<int, 13> kBatterGuardedBoxes = {6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
// The rates of a batter without at-bats: a pitcher's usual line at the plate, a strikeout in
// about a third of his at-bats and a walk now and then.
inline constexpr double kNoRecordStrikeoutRate = 0.35;
inline constexpr double kNoRecordWalkRate = 0.05;
inline constexpr std::array<int, 14> kPitcherGuardedBoxes = {3,  4,  5,  6,  10, 11, 12,
                                                             13, 14, 15, 16, 17, 18, 19};
// Batter boxes: AB, H, BATS, BB, SO, vs-L, vs-R. Pitcher boxes: vs-R, ERA, ARM, PA, vs-L, BB, SO.
inline constexpr int kBoxName = 0;
inline constexpr int kBoxAtBats = 4;
inline constexpr int kBoxHits = 6;  // then doubles, triples and home runs
inline constexpr int kBoxHomers = 9;
inline constexpr int kBoxBats = 11;
inline constexpr int kBoxWalks = 12;
inline constexpr int kBoxStrikeouts = 13;
inline constexpr int kBoxPitcherArm = 8;
inline constexpr int kBoxPitcherFaced = 10;
inline constexpr int kBoxPitcherWalks = 17;
inline constexpr int kBoxPitcherStrikeouts = 18;
inline constexpr int kBoxVsRight = 18;
inline constexpr int kBoxPitcherVsLeft = 16;
// "Next Up..." shows these averages with three decimals.
inline constexpr std::string_view kCardAveragePattern = ".000";
// The highest hit rate a pitcher's card is built around: a saved game restores one from 0 to 1.
inline constexpr double kHighestHitRate = 1;
// The pattern each formatted box shows.
struct BoxPattern {
    int box;
    std::string_view pattern;
};
inline constexpr std::array<BoxPattern, 4> kBatterBoxPatterns = {
    {{16, "#.000"}, {17, "#.000"}, {18, "#.000"}, {19, "#.000"}}};
inline constexpr std::array<BoxPattern, 3> kPitcherBoxPatterns = {{{3, "#.000"}, {4, "#.00"}, {19, "#.000"}}};
// --- Card die and the two rolls ------------------------------------------------------------------
inline constexpr int kAnimationInterval = 25;  // ms, both animations
inline constexpr int kStepsPerTick = 7;
inline constexpr int kLastStep = 150;  // the animation stops in the step that passes it
inline constexpr int kDieFaces = 6;
inline constexpr int kAutoplayDieFaces = 5;  // on autoplay the batter's card decides three in five
inline constexpr int kRollTop = 1000;
inline constexpr int kAutoplayRollTop = 999;
inline constexpr std::string_view kNotRolled = "0000";
inline constexpr std::string_view kDieNotRolled = "0";
// The die faces are drawn into these files of the media folder, "RedDie1.png" to "RedDie6.png".
inline constexpr std::string_view kDieFacePrefix = "media/RedDie";
inline constexpr std::string_view kDieFaceSuffix = ".png";

// --- At-bat start --------------------------------------------------------------------------------
inline constexpr int kIdleTimerInterval = 30;
inline constexpr int kFlightPreset = 18;
inline constexpr std::string_view kPlaceholderName = "Batter";
inline constexpr std::string_view kMissingDataTitle = "Missing data";
// The plate appearance is called off and "Next Up..." comes back, so the message says so.
inline constexpr std::string_view kMissingDataText =
    "Batter or Pitcher data above contains a blank cell or cells.\r\n\r\n"
    "Blank cells are invalid.\r\n\r\n"
    "Try reloading the teams.\r\n\r\n"
    "This plate appearance is called off: click 'Next Up...' to go on.";
inline constexpr std::string_view kPlaceholderText =
    "One of your players in the batting order is missing a valid extension.\r\n"
    "Fix this error in the database.";
inline constexpr std::string_view kGridMissingTitle = "Gridview data missing";
inline constexpr std::string_view kGridMissingText = "ERR. Team grid is missing data. Team data not found.";
inline constexpr forms::Color kBlankBoxPanelColour = forms::vbRed;
// The pitcher's caption while his card resolves; the die roll paints it the card-used colour after.
inline constexpr forms::Color kPitcherResolving = 0xC00000;

// --- Resolution ----------------------------------------------------------------------------------
inline constexpr std::string_view kGray = "Gray";
inline constexpr std::string_view kGreen = "Green";
inline constexpr std::string_view kYellow = "Yellow";
inline constexpr std::string_view kBlue = "Blue";
inline constexpr std::string_view kWhite = "White";
inline constexpr std::string_view kDots = ".......";
inline constexpr int kOutfieldSingleDraw = 10;  // 1 in 10 singles reaches the outfield
inline constexpr int kTripleDraw = 100;
inline constexpr int kTripleLimit = 45;  // a triple-range roll up to 45 stays a triple
inline constexpr int kAdvanceVariants = 2;
inline constexpr int kHitAndRunVariant = 999;  // forces the second advance variant
inline constexpr int kOutKindDraw = 3;

// The runner queue's moves on a hit: take out its first item, add the batter, or add an empty
// base; the queue is always [scored, 3rd, 2nd, 1st].
enum class QueueOp { Remove, Batter, Empty };
struct QueueMoves {
    int count;
    std::array<QueueOp, 6> ops;
};
inline constexpr QueueMoves kSingleMoves = {2, {QueueOp::Remove, QueueOp::Batter}};
inline constexpr QueueMoves kSingleTwoBaseMoves = {
    4, {QueueOp::Remove, QueueOp::Empty, QueueOp::Remove, QueueOp::Batter}};
inline constexpr QueueMoves kDoubleMoves = {
    4, {QueueOp::Remove, QueueOp::Remove, QueueOp::Batter, QueueOp::Empty}};
inline constexpr QueueMoves kDoubleScoringMoves = {
    6, {QueueOp::Remove, QueueOp::Remove, QueueOp::Remove, QueueOp::Empty, QueueOp::Batter, QueueOp::Empty}};
inline constexpr QueueMoves kTripleMoves = {
    6, {QueueOp::Remove, QueueOp::Remove, QueueOp::Remove, QueueOp::Batter, QueueOp::Empty, QueueOp::Empty}};
// A bunt that works: the batter on first (single, batter safe) or out (sacrifice).
inline constexpr QueueMoves kBuntBatterOnMoves = kSingleMoves;
inline constexpr QueueMoves kSacrificeMoves = {2, {QueueOp::Remove, QueueOp::Empty}};

// Base occupancy as a mask: 1 first, 2 second, 4 third.
inline constexpr int kFirst = 1;
inline constexpr int kSecond = 2;
inline constexpr int kThird = 4;
inline constexpr int kBasesLoaded = 7;

// A walk, by the base state before it: the bases lit, the queue item that gives way to the batter,
// and the replay move codes (batter, from 1st, 2nd, 3rd; "" leaves a code as it is). Only the
// batter's card records a runner who holds his base.
struct WalkMove {
    int lit;
    int removed;
    std::array<std::string_view, 4> batterCard;
    std::array<std::string_view, 4> pitcherCard;
};
inline constexpr std::array<WalkMove, 8> kWalkMoves = {{
    {kFirst, 0, {"b_1", "", "", ""}, {"b_1", "", "", ""}},                          // empty
    {kFirst | kSecond, 0, {"b_1", "1_2", "", ""}, {"b_1", "1_2", "", ""}},          // 1st
    {kFirst | kSecond, 3, {"b_1", "", "2_2", ""}, {"b_1", "", "", ""}},             // 2nd
    {kBasesLoaded, 0, {"b_1", "1_2", "2_3", ""}, {"b_1", "1_2", "2_3", ""}},        // 1st, 2nd
    {kFirst | kThird, 3, {"b_1", "", "", "3_3"}, {"b_1", "", "", ""}},              // 3rd
    {kBasesLoaded, 2, {"b_1", "1_2", "", "3_3"}, {"b_1", "1_2", "", ""}},           // 1st, 3rd
    {kBasesLoaded, 3, {"b_1", "", "2_2", "3_3"}, {"b_1", "", "", ""}},              // 2nd, 3rd
    {kBasesLoaded, 0, {"b_1", "1_2", "2_3", "3_H"}, {"b_1", "1_2", "2_3", "3_H"}},  // loaded
}};

// The bases after a bunt that works, by the bases before it; a state not listed stays as it is.
struct BaseChange {
    int before;
    int after;
};
inline constexpr std::array<BaseChange, 4> kBuntSingleBases = {
    {{0, kFirst}, {kFirst | kSecond, kBasesLoaded}, {kFirst, kFirst | kSecond}, {kSecond, kFirst | kThird}}};
inline constexpr std::array<BaseChange, 4> kSacrificeBases = {
    {{0, kFirst}, {kFirst | kSecond, kSecond | kThird}, {kFirst, kSecond}, {kSecond, kThird}}};

// --- Play calls ----------------------------------------------------------------------------------
inline constexpr int kBuntChanceDraw = 1000;
inline constexpr int kBuntOutcomeDraw = 100;
inline constexpr int kBuntSingleLimit = 9;
inline constexpr std::string_view kHitAndRunLine = "---------- HIT-N-RUN SUCCESS! ----------";
inline constexpr std::string_view kBuntLine = "---------- BUNT SUCCESS! ----------";
inline constexpr std::string_view kBuntSuccessMessage = "Bunt was a success!";
struct BuntTexts {
    std::string_view singleBefore;
    std::string_view singleAfter;
    std::string_view sacrificeBefore;
    std::string_view sacrificeAfter;
};
inline constexpr BuntTexts kBatterBuntTexts = {"The BUNT was on...SUCCESS!  ", " lays down a beauty! ",
                                               "The BUNT was on...SUCCESS! ",
                                               " gets it done...perfect bunt! "};
inline constexpr BuntTexts kPitcherBuntTexts = {"[P1] The BUNT was on...SUCCESS; textbook bunt!  ",
                                                " lays down a beautiful bunt; perfect technique! ",
                                                "[P2] The BUNT was on...SUCCESS! ", " laid down a beauty. "};

// --- Error codes ---------------------------------------------------------------------------------
namespace codes {
inline constexpr std::string_view kBeginAtBat = "001F-039";
inline constexpr std::string_view kStart = "001F-040";
inline constexpr std::string_view kPitcherStats = "001F-041";
inline constexpr std::string_view kDieRoll = "001F-085";
inline constexpr std::string_view kBatterStats = "001F-xxx";
inline constexpr std::string_view kOutInPlay = "001F-090";
inline constexpr std::string_view kPitcherNoHit = "001F-092";
inline constexpr std::string_view kBatterNoHit = "";
inline constexpr std::string_view kText1Change = "001F-207";
inline constexpr std::string_view kText2Change = "001F-208";
}  // namespace codes

}  // namespace atbat
