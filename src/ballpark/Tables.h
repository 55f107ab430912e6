// The ballpark layout's fixed numbers and texts.
#pragma once

#include <string_view>

namespace ballpark {

// --- Layout file ---
inline constexpr std::string_view kLayoutFolder = "ballparks";
inline constexpr std::string_view kPhotoExtension = ".bmp";
inline constexpr std::string_view kOpenTitle = "Open Layout";
inline constexpr std::string_view kOpenFilter = "BPK Files (*.bpk)|*.bpk";
inline constexpr std::string_view kSaveFilter = "BPK (*.bpk)|*.bpk";
inline constexpr std::string_view kSaveExtension = "bpk";
// Ask before replacing a file (2) and before creating a new one (8192).
inline constexpr int kSaveFlags = 8194;
inline constexpr std::string_view kCaptionPrefix = "CURRENT BALLPARK:  ";

// --- Messages ---
inline constexpr std::string_view kLoadFailedText = "Ballpark photo not found or not a .BMP file.";
// After the refused wall distance's own sentence, then the layout's file name and kNotLoadedEnd.
inline constexpr std::string_view kNotLoadedStart = "\r\n\r\nThe layout ";
inline constexpr std::string_view kNotLoadedEnd = " was not loaded.";
inline constexpr std::string_view kSavedTitle = "Layout saved";
inline constexpr std::string_view kSavedText = "Your layout changes have been saved.";
inline constexpr std::string_view kLayoutStateText = "ChangeParkLayout = ";

// --- Layout state ---
inline constexpr int kLayoutLoaded = 777;

// --- Window resize ---
inline constexpr double kCardColumnShare = 0.16;
inline constexpr double kCardRowShare = 0.19;
inline constexpr int kCardSpacerColumn = 3;
inline constexpr int kCardGridColumns = 7;
inline constexpr int kCardGridRows = 6;
inline constexpr float kPanelDrop = 175;  // control panel below the lineup panel's top
inline constexpr float kPanelLeft = 50;
inline constexpr float kGameOverTop = 4900;
// The base tracker's place after a layout load, in the window.
inline constexpr float kBaseTrackerLeft = 11736;
inline constexpr float kBaseTrackerTop = 1620;

// --- Dragging: only the left button alone moves a marker ---
inline constexpr int kLeftButtonOnly = 1;

// Error codes of the handlers that report their own errors.
namespace codes {
inline constexpr std::string_view kSaveLayout = "001F-216";
inline constexpr std::string_view kBottomWallMove = "001F-219";
inline constexpr std::string_view kLpoleMove = "001F-220";
inline constexpr std::string_view kRpoleMove = "001F-215";
inline constexpr std::string_view kHomeToCFMove = "001F-222";
}  // namespace codes

}  // namespace ballpark
