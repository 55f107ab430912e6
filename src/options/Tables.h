// The options panel's fixed tables and texts: list items, wall-distance defaults, the colours that
// group the check boxes, the nudge step and the error codes of its procedures.
#pragma once

#include <array>
#include <string_view>

#include "platform/forms/Types.h"

namespace options {

// --- Autoplay ------------------------------------------------------------------------------------
// The half innings at whose start continuous autoplay switches itself off. The top of the first
// inning has no item: autoplay cannot stop before it has played anything.
inline constexpr std::array<std::string_view, 18> kStopInnings = {
    "EndOfGame", "Top 9", "Bottom 9", "Top 8", "Bottom 8", "Top 7",
    "Bottom 7",  "Top 6", "Bottom 6", "Top 5", "Bottom 5", "Top 4",
    "Bottom 4",  "Top 3", "Bottom 3", "Top 2", "Bottom 2", "Bottom 1"};
inline constexpr std::string_view kStopInningPrompt = "Select inning";

// The autoplay wait in milliseconds: 1 fast ... 10 slow. The speed box holds nothing else.
inline constexpr int kSlowestSpeed = 10;
inline constexpr int kFastestSpeed = 1;

// --- Outfield walls ------------------------------------------------------------------------------
// One entry per outfield zone, from the left-field line: the zone label above the box, the box's
// tooltip and its default wall distance in feet.
struct WallZone {
    std::string_view label;
    std::string_view tooltip;
    std::string_view defaultFeet;
};
inline constexpr float kFirstWallBoxLeft = 1725;
inline constexpr float kWallBoxStep = 630;
inline constexpr std::array<WallZone, 7> kWallZones = {{
    {"xLF_B", "xLF", "330"},
    {"LF_B", "LF", "355"},
    {"LC_B", "LC", "385"},
    {"CF_B", "CFL", "400"},
    {"RC_B", "CFR", "385"},
    {"RF_B", "RF", "355"},
    {"xRF_B", "xRF", "330"},
}};

// After a refused distance's own sentence, then the distance the box keeps and kWallKeptEnd.
inline constexpr std::string_view kWallKeptStart = "\r\n\r\nThe box keeps ";
inline constexpr std::string_view kWallKeptEnd = ".";

// --- Colours -------------------------------------------------------------------------------------
inline constexpr forms::Color kPanelGrey = 0x00808080;
inline constexpr forms::Color kCaptionGrey = 0x00404040;  // behind the caption labels and colour boxes
inline constexpr forms::Color kColourBoxText = 0x00E0E0E0;
// The text colours that group the check boxes.
inline constexpr forms::Color kDisplayGroup = 0x0000FFFF;    // yellow: markers and animation
inline constexpr forms::Color kPanelsGroup = 0x00C0C0FF;     // light red: tracker and photos
inline constexpr forms::Color kResultBoxGroup = 0x00FFFF00;  // cyan: the on-field result box
inline constexpr forms::Color kEffectsGroup = 0x00FFC0FF;    // pink: bat, glove and dice sounds
inline constexpr forms::Color kCrowdGroup = 0x0080FF80;      // light green: crowd and announcer
inline constexpr forms::Color kAlertGroup = 0x0080C0FF;      // orange: the switch-hitter alert
inline constexpr forms::Color kZoneLabelRed = 0x000000FF;
inline constexpr forms::Color kPhotoPathBlue = 0x00FF0000;
// The team text colour the panel shows before any team is loaded (a pale ivory).
inline constexpr std::string_view kDefaultTeamFontColour = "15794175";
inline constexpr forms::Color kDefaultTeamFontColourNumber = 15794175;
// The colour the colour dialog opens with.
inline constexpr forms::Color kColourDialogStart = 255;

// --- Field markers -------------------------------------------------------------------------------
// One press of a nudge button moves every marker and player label this far, in twips.
inline constexpr float kNudgeTwips = 50;

// --- Tooltips ------------------------------------------------------------------------------------
inline constexpr std::string_view kMovableTip =
    "Makes controls such as the scoreboard, results ticker moveable";

// --- Settings ------------------------------------------------------------------------------------
inline constexpr char kPhotoPathSection[] = "labels";
inline constexpr char kPhotoPathKey[] = "lbl_PhotoPath";

// --- Error codes of the panel's procedures -------------------------------------------------------
inline constexpr char kErrCheck1_DoStuff[] = "006F-001";
inline constexpr char kErrCheck1_Click[] = "006F-002";
inline constexpr char kErrCheck2_DoStuff[] = "006F-003";
inline constexpr char kErrCheck2_Click[] = "006F-004";
inline constexpr char kErrForm_Load[] = "006F-010";
inline constexpr char kErrCloseOptions[] = "006F-012";
inline constexpr char kErrCheck4_Click[] = "006F-017";

}  // namespace options
