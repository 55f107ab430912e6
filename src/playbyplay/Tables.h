// The play-by-play's fixed texts: ticker lines and banners, the on-field result box's cases, the
// replay file's rows, the sound clips and the announcer's clips.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace playbyplay {

inline constexpr std::string_view kCrLf = "\r\n";

// --- Results ticker ---
inline constexpr std::string_view kPlayLineStart = "* ";
inline constexpr std::string_view kPlayLineEnd = "   ";
inline constexpr std::string_view kStealLineStart = "*";
inline constexpr std::string_view kHalfInningBanner = "******************************** [";
inline constexpr std::string_view kShortBanner = "******************** [";  // steals and the replay file
inline constexpr std::string_view kBannerEnd = "End ";
inline constexpr std::string_view kSummaryStart = "_____ After ";
inline constexpr std::string_view kSummaryScore = " Score:   ";
inline constexpr std::string_view kScoreGap = "    ";
inline constexpr std::string_view kAfterTop = ",     ";
inline constexpr std::string_view kAfterBottom = ",      ";
inline constexpr int kSummaryHyphens = 54;
// The ticker box hides play lines that hold neither comment nor play text.
inline constexpr std::string_view kEmptyPlayLine = "\r\n*    ";

// The outfield zones, in the order of the wall distances and the outfield markers.
inline constexpr std::array<std::string_view, 7> kOutfieldZones = {"xLF", "LF", "LC", "CFL",
                                                                   "CFR", "RF", "xRF"};

// A home run's distance: the wall times a factor of base + r x spread, r in [0, 1).
struct HomerFactor {
    std::string_view ballKind;
    double spread;
    double base;
};
inline constexpr std::array<HomerFactor, 2> kHomerFactors = {{
    {"Homer", 0.05, 105.0 / 100},
    {"Monster Homer", 0.09, 115.0 / 100},
}};

// The stretch offers: a hit with nobody on base is offered one time in this many.
inline constexpr int kStretchOfferDraw = 10;

// --- On-field result box ---
inline constexpr forms::Color kOutColour = 0xFF;
inline constexpr forms::Color kWalkColour = 0x8000;

enum class Anchor { OutfieldMarker, FlightTarget, Pitcher, Catcher, First, Second, Third, Short };

// One case of the box: where it goes (anchor plus offsets, the horizontal one in widths of the
// hidden card grid) and what it says. `zoneTexts` holds the eight outfield texts by kBoxZones;
// `text` the one text of an infield case.
struct BoxCase {
    Anchor anchor;
    double widths;
    float down;
    forms::Color colour;  // kNoColour: the colours in force stay
    std::array<std::string_view, 8> zoneTexts;
    std::string_view text;
};
inline constexpr forms::Color kNoColour = -1;

// The outfield cases' zones: the seven outfield zones and the ground singles' "CF".
inline constexpr std::array<std::string_view, 8> kBoxZones = {"xLF", "LF",  "LC", "CFL",
                                                              "CF",  "CFR", "RF", "xRF"};
// The outfield marker of each of those zones: "CF" stands under the CFL marker.
inline constexpr std::array<int, 8> kBoxZoneMarker = {0, 1, 2, 3, 3, 4, 5, 6};

inline constexpr BoxCase kSingleCase{
    Anchor::OutfieldMarker,
    0,
    2200,
    kNoColour,
    {" singled to xLF", " singled to LF", " singled to LCF", " singled to CFL", " singled to CF",
     " singled to CFR", " singled to RF", " singled to xRF"},
    {}};
inline constexpr BoxCase kDoubleCase{
    Anchor::FlightTarget,
    0,
    1500,
    kNoColour,
    {" doubled to xLF", " doubled to LF", " doubled to LCF", " doubled to CFL", " doubled to CF",
     " doubled to CFR", " doubled to RF", " doubled to xRF"},
    {}};
inline constexpr BoxCase kTripleCase{
    Anchor::FlightTarget,
    0,
    1500,
    kNoColour,
    {" tripled to xLF", " tripled to LF", " tripled to LCF", " tripled to CFL", " tripled to CF",
     " tripled to CFR", " tripled to RF", " tripled to xRF"},
    {}};
inline constexpr BoxCase kHomerCase{
    Anchor::FlightTarget,
    0,
    1500,
    kNoColour,
    {" HOMERED to xLF. ", " HOMERED to LF. ", " HOMERED to LCF. ", " HOMERED to CFL. ", " HOMERED to CF. ",
     " HOMERED to CFR. ", " HOMERED to RF. ", " HOMERED to xRF. "},
    {}};
inline constexpr BoxCase kMonsterHomerCase{
    Anchor::FlightTarget,
    0,
    1500,
    kNoColour,
    {" hit a MONSTER HOMER to xLF. ", " hit a MONSTER HOMER to LF. ", " hit a MONSTER HOMER to LCF. ",
     " hit a MONSTER HOMER to CFL. ", " hit a MONSTER HOMER to CF. ", " hit a MONSTER HOMER to CFR. ",
     " hit a MONSTER HOMER to RF. ", " hit a MONSTER HOMER to xRF. "},
    {}};
inline constexpr BoxCase kDeepFlyoutCase{
    Anchor::FlightTarget,
    0,
    1500,
    kOutColour,
    {" flied out to deep xLF", " flied out to deep LF", " flied out to deep LCF", " flied out to deep CFL",
     " flied out to deep CF", " flied out to deep CFR", " flied out to deep RF", " flied out to deep xRF"},
    {}};
inline constexpr BoxCase kFlyoutCase{
    Anchor::FlightTarget,
    0,
    1200,
    kOutColour,
    {" flied out to xLF", " flied out to LF", " flied out to LCF", " flied out to CFL", " flied out to CF",
     " flied out to CFR", " flied out to RF", " flied out to xRF"},
    {}};

// The ground-ball outs by fielder number 1 to 6.
inline constexpr std::array<BoxCase, 6> kGroundoutCases = {{
    {Anchor::Pitcher, -0.25, 1000, kOutColour, {}, " grounded out to the pitcher"},
    {Anchor::Catcher, -1, 1100, kOutColour, {}, " grounded out to the catcher"},
    {Anchor::First, 0.25, 1100, kOutColour, {}, " grounded out to first"},
    {Anchor::Second, -0.25, 1100, kOutColour, {}, " grounded out to second"},
    {Anchor::Third, -0.75, 1100, kOutColour, {}, " grounded out to third"},
    {Anchor::Short, -0.25, 1100, kOutColour, {}, " grounded out to short"},
}};
inline constexpr BoxCase kWalkCase{Anchor::Catcher, -1, 1100, kWalkColour, {}, " draws the WALK"};
inline constexpr BoxCase kStrikeoutCase{Anchor::Catcher, -1, 1100, kOutColour, {}, " STRIKES OUT"};

// The pop-ups by infield zone.
struct PopupCase {
    std::string_view zone;
    BoxCase box;
};
inline constexpr std::array<PopupCase, 4> kPopupCases = {{
    {"1B", {Anchor::First, -0.25, 1100, kOutColour, {}, " popped out to first"}},
    {"2B", {Anchor::Second, -0.25, 1100, kOutColour, {}, " popped out to second"}},
    {"3B", {Anchor::Third, -0.75, 1100, kOutColour, {}, " popped out to third"}},
    {"SS", {Anchor::Short, -0.25, 1100, kOutColour, {}, " popped out to short"}},
}};

// --- Game replay file ---
inline constexpr std::string_view kReplayFolder = "gamedata";
inline constexpr std::string_view kReplayJoin = "_at_";
inline constexpr std::string_view kReplayExtension = ".csv";
// A pairing whose file name the file system cannot take: the visitor's name, the home team's, and
// the shortened name the replay is recorded under.
inline constexpr std::string_view kLongReplayNameStart = "The team names \"";
inline constexpr std::string_view kLongReplayNameAnd = "\" and \"";
inline constexpr std::string_view kLongReplayNameMiddle =
    "\" make a replay file name too long for the file system, so this game's replay is recorded in "
    "the gamedata folder as ";
inline constexpr std::string_view kLongReplayNameEnd = ".";
inline constexpr std::string_view kFinalWord = "FINAL";

// --- Sounds, relative to the program folder ---
inline constexpr std::string_view kStrikeWav = "\\media\\Strike.wav";
inline constexpr std::string_view kWalkWav = "\\media\\Walk.wav";
inline constexpr std::string_view kDiceWav = "\\media\\DiceRoll.wav";
inline constexpr std::string_view kMittClip = "\\media\\BallHitsMitt.mp3";
inline constexpr std::string_view kBatClip = "\\media\\CrackOfBat.mp3";
inline constexpr std::string_view kChimeClip = "\\media\\Windows Notify.mp3";
inline constexpr std::string_view kCrowdClip = "\\media\\Crowd.mp3";
inline constexpr std::string_view kVisitorHitClip = "\\media\\Hit_Vis.mp3";
inline constexpr std::string_view kSingleClip = "\\media\\Single.mp3";
inline constexpr std::string_view kDoubleClip = "\\media\\Double.mp3";
inline constexpr std::string_view kTripleClip = "\\media\\Triple.mp3";
inline constexpr std::string_view kHomeRunClip = "\\media\\HomeRun.mp3";
inline constexpr int kCrowdVolume = 30;
inline constexpr int kHitReactionVolume = 80;
// The multimedia clips set no volume: they play at full volume.
inline constexpr int kFullVolume = 100;

// --- Announcer ---
inline constexpr std::string_view kMediaFolder = "\\media\\";
// The base-out clips by runners on base (0 to 3) and outs (0 to 2).
inline constexpr std::array<std::array<std::string_view, 3>, 4> kBaseOutClips = {{
    {"\\media\\Bases_0000.mp3", "\\media\\Bases_1000.mp3", "\\media\\Bases_2000.mp3"},
    {"\\media\\Bases_0100.mp3", "\\media\\Bases_1100.mp3", "\\media\\Bases_2100.mp3"},
    {"\\media\\Bases_0110.mp3", "\\media\\Bases_1110.mp3", "\\media\\Bases_2110.mp3"},
    {"\\media\\Bases_0111.mp3", "\\media\\Bases_1111.mp3", "\\media\\Bases_2111.mp3"},
}};
// The pause before an inning is announced.
inline constexpr int kInningPauseMs = 1500;
// Total outs with a clip of their own: 0, 3, ... 48 every half inning; 51 only while the home team
// does not lead.
inline constexpr int kLastRegularTotalOuts = 48;
inline constexpr int kBottomOfNinthTotalOuts = 51;

namespace codes {
inline constexpr std::string_view kResultsTicker = "001F-156";
inline constexpr std::string_view kStolenBase = "001F-160";
inline constexpr std::string_view kReplayHeader = "001F-102";
}  // namespace codes

}  // namespace playbyplay
