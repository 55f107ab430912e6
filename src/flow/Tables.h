// The plate appearance flow's fixed tables and texts: the base-out clips, the base-state codes,
// the fatigue factor, the autoplay-through choices, the messages and the error codes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/forms/Types.h"

namespace flow {

// --- Colours -------------------------------------------------------------------------------------
inline constexpr forms::Color kBaseOccupied = 65280;    // vbGreen
inline constexpr forms::Color kBaseEmpty = 16777215;    // vbWhite
inline constexpr forms::Color kResultGreen = 32768;     // the on-field result's dark green
inline constexpr forms::Color kNextUpGrey = 0x808080;   // "Next Up..." at rest
inline constexpr forms::Color kNextUpHover = 0xC0C0C0;  // ... under the pointer
inline constexpr forms::Color kHitAndRunIdle = 2197334;
inline constexpr forms::Color kCyan = 0xFFFF00;
inline constexpr forms::Color kYellow = 0x00FFFF;
inline constexpr forms::Color kGrey = 0x808080;

// --- "Next Up..." --------------------------------------------------------------------------------
// Past this many twips between the catcher and the centre-field wall base the park is deep.
inline constexpr float kDeepParkTwips = 6150;
inline constexpr std::array<std::string_view, 7> kWallDefaults = {"330", "355", "385", "400",
                                                                  "385", "355", "330"};
inline constexpr int kFlightInterval = 66;
inline constexpr int kPitchSetupInterval = 30;
inline constexpr float kTargetLeft = 9120;
inline constexpr float kTargetTop = 5760;
inline constexpr float kPlayBallWidth = 4815;
inline constexpr int kExtraInningWidth = 350;
inline constexpr int kFirstExtraInning = 10;
inline constexpr int kLastExtraInning = 20;
inline constexpr std::string_view kGameUnderWay = "1";
inline constexpr std::string_view kGameStarting = "999";

inline constexpr std::string_view kLoadBallpark = "Please load a ballpark layout.";
inline constexpr std::string_view kPitchersNotLoaded =
    "An error has occurred. Pitchers have not loaded. Restart the program and try again.";
inline constexpr std::string_view kCloseForm = "Please close the form that is currently open.";
inline constexpr std::string_view kPositionTitle = "Position extension error";
inline constexpr std::string_view kPositionText =
    "Duplicate, improper, or missing player extension detected in one of your lineups.\r\n\r\n"
    "Make sure you drag/drop to assign each outfielder to LF, CF, or RF. The extension OF is not valid.";
inline constexpr std::string_view kLineupSizeText = "Each lineup must have 9 players";
inline constexpr std::string_view kLineupSizeTitle = "9-player lineup";
inline constexpr std::string_view kPitchersMissingTitle = "Pitchers missing";
inline constexpr std::string_view kStartersMissingTitle = "Starting pitchers";
inline constexpr std::string_view kStartersMissingText =
    "Both teams need a starting pitcher before the game can begin.\r\n\r\n"
    "Open \"Lineups/Rosters\" and drag a pitcher of each team onto \"P\" on the field diagram.";
inline constexpr std::string_view kPitchersMissingText =
    "Both teams need a current pitcher before the game can go on.";

// --- Base lights and the base-out clip -----------------------------------------------------------
// The clip a base state and an out count call for: the procedure's name and its file. The clips
// know only runners on first, first and second, and bases loaded, so a lone runner on second or
// third hears the runner-on-first clip and any two runners the first-and-second clip.
struct BaseOutClip {
    std::string_view procedure;
    std::string_view file;
};
inline constexpr std::array<std::array<BaseOutClip, 3>, 4> kBaseOutClips = {{
    {{{"Play0on0out", "Bases_0000.mp3"},
      {"Play0on1out", "Bases_1000.mp3"},
      {"Play0on2out", "Bases_2000.mp3"}}},
    {{{"Play1on0out", "Bases_0100.mp3"},
      {"Play1on1out", "Bases_1100.mp3"},
      {"Play1on2out", "Bases_2100.mp3"}}},
    {{{"Play2on0out", "Bases_0110.mp3"},
      {"Play2on1out", "Bases_1110.mp3"},
      {"Play2on2out", "Bases_2110.mp3"}}},
    {{{"Play3on0out", "Bases_0111.mp3"},
      {"Play3on1out", "Bases_1111.mp3"},
      {"Play3on2out", "Bases_2111.mp3"}}},
}};
// `first`, `second`, `third`: the lit bases; std::nullopt for an out count other than 0 to 2.
constexpr std::optional<BaseOutClip> ClipFor(bool first, bool second, bool third, int outs) {
    if (outs < 0 || outs > 2) return std::nullopt;
    const int runners = (first ? 1 : 0) + (second ? 1 : 0) + (third ? 1 : 0);
    return kBaseOutClips[static_cast<std::size_t>(runners)][static_cast<std::size_t>(outs)];
}

// --- Base-state log ------------------------------------------------------------------------------
// The code of the runners on base; always written with "." decimals, whatever the locale.
constexpr std::string_view BaseStateCode(bool first, bool second, bool third) {
    if (first && second && third) return "3.99";
    if (second && third) return "2.99";
    if (first && third) return "2.66";
    if (first && second) return "2.33";
    if (third) return "1.66";
    if (second) return "1.33";
    if (first) return "1";
    return "0";
}
inline constexpr std::string_view kGameDataFolder = "gamedata";
inline constexpr std::string_view kBaseStateFile = "BaseStateData.csv";

// --- Pitcher fatigue -----------------------------------------------------------------------------
// The factor of fatigue counter c, computed in the order the hit test was tuned with.
constexpr double FatigueFactor(double c) { return 1 - ((c - 1) / (3.33 - (10 - (c - 0.1)) / 10)) / 10; }

// --- Autoplay stop -------------------------------------------------------------------------------
// The half inning an autoplay-through choice names: inning and side at bat (1 top, 2 bottom);
// std::nullopt for "EndOfGame", "Select inning" and any other text.
struct HalfInning {
    int inning;
    int teamAtBat;
};
constexpr std::optional<HalfInning> StopChoice(std::string_view text) {
    constexpr std::string_view top = "Top ";
    constexpr std::string_view bottom = "Bottom ";
    int side = 0;
    std::string_view rest;
    if (text.substr(0, top.size()) == top) {
        side = 1;
        rest = text.substr(top.size());
    } else if (text.substr(0, bottom.size()) == bottom) {
        side = 2;
        rest = text.substr(bottom.size());
    } else {
        return std::nullopt;
    }
    if (rest.size() != 1 || rest[0] < '1' || rest[0] > '9') return std::nullopt;
    const int inning = rest[0] - '0';
    if (side == 1 && inning == 1) return std::nullopt;  // the list has no top of the 1st
    return HalfInning{inning, side};
}

// --- Error codes ---------------------------------------------------------------------------------
namespace codes {
inline constexpr std::string_view kIntentionalWalk = "001F-094";
inline constexpr std::string_view kResetFielderNumber = "001F-096";
inline constexpr std::string_view kWhosAtBat = "001F-098";
inline constexpr std::string_view kLineupAtBat = "001F-101";
inline constexpr std::string_view kNextUp = "001F-102";
inline constexpr std::string_view kNextUpMouseMove = "001F-104";
inline constexpr std::string_view kHomeDefense = "001F-132";
inline constexpr std::string_view kVisitorDefense = "001F-133";
inline constexpr std::string_view kClearDefense = "001F-134";
inline constexpr std::string_view kNextUpMouseDown = "001F-135";
inline constexpr std::string_view kNextUpMouseUp = "001F-136";
inline constexpr std::string_view kWatchTimer = "001F-181";
inline constexpr std::string_view kExtraInnings = "001F-202";
inline constexpr std::string_view kInningChange = "001F-206";
inline constexpr std::string_view kFormIsOpen = "001F-212";
}  // namespace codes

}  // namespace flow
