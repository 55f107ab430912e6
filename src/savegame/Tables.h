// Saved games' fixed values: the texts of Save Game and Load Game, the reloaded grids' column
// widths and number formats, and the error codes.
#pragma once

#include <array>
#include <string_view>

namespace savegame {

// Column widths of a reloaded grid, in twips.
inline constexpr float kRowNumberWidth = 300;
inline constexpr float kStatWidth = 500;
inline constexpr float kInningsWidth = 700;  // "IP" of both pitching grids
inline constexpr int kFirstStatCol = 3;
inline constexpr int kLastStatCol = 20;
inline constexpr int kInningsCol = 12;

struct ColumnFormat {
    int col;
    std::string_view pattern;
};
inline constexpr std::array<ColumnFormat, 4> kBattingFormats = {
    {{17, ".000"}, {18, ".000"}, {19, ".000"}, {20, ".000"}}};
inline constexpr std::array<ColumnFormat, 5> kPitchingFormats = {
    {{4, ".000"}, {17, ".000"}, {20, ".000"}, {5, ".00"}, {12, ".00"}}};

// --- Save Game and Load Game ---
inline constexpr std::string_view kFolder = "gamedata";
inline constexpr std::string_view kFilter = "KLV (*.klv)|*.klv";
inline constexpr std::string_view kExtension = "klv";
inline constexpr int kSaveFlags = 8194;  // the create prompt (8192) and the overwrite prompt (2)
inline constexpr std::string_view kLogosPrefix = "\\logos\\";
inline constexpr std::string_view kDefaultPhoto = "Default.jpg";
inline constexpr std::string_view kPhotoExtension = ".jpg";

inline constexpr std::string_view kNextUpEnabledText =
    "SAVE cannot complete if [Next Up...] is enabled.\r\n\r\nClick [Next Up...] then SAVE the game.";
// A loaded game resumes with the card die waiting: a save made once the at-bat has started would
// play that plate appearance again over what it has already changed.
inline constexpr std::string_view kPlayUnderWayText =
    "SAVE cannot complete while a play is under way.\r\n\r\n"
    "When the play is over, click [Next Up...] then SAVE the game.";
inline constexpr std::string_view kBackToBackTitle = "Do something";
inline constexpr std::string_view kBackToBackText =
    "Cannot save exact state of interface back-to-back; something must change.";
inline constexpr std::string_view kSavedTitle = "Game saved";
inline constexpr std::string_view kSavedText = "Game has been saved.";
// A game whose file Load Game would refuse is not written.
inline constexpr std::string_view kNotSavedTitle = "Game not saved";
inline constexpr std::string_view kNotSavedStart =
    "The game cannot be saved: Load Game would refuse its file.\r\n\r\n";
inline constexpr std::string_view kNotSavedEnd =
    ".\r\n\r\nNo file was written; a saved game of that name stays as it was.";
// The rosters window waits out of sight while its lists are walked for the file.
inline constexpr float kRostersParkedLeft = 99000;

inline constexpr std::string_view kLoadBallparkFirst = "Please load a ballpark first.";
inline constexpr std::string_view kExitRequiredTitle = "EXIT required";
inline constexpr std::string_view kGameUnderWayText =
    "You must EXIT the current game before loading a new game.";
inline constexpr std::string_view kGameOverText = "You must EXIT this game before loading a new game.";
// Said after the error of a restore that failed and was undone.
inline constexpr std::string_view kLoadUndone =
    ". The saved game could not be loaded: the game is as it was before Load Game.";
// Where a loaded game puts the base tracker, in twips.
inline constexpr float kBaseTrackerLeft = 11736;
inline constexpr float kBaseTrackerTop = 1620;

namespace codes {
inline constexpr char kMnuSaveGame[] = "001F-166";
inline constexpr char kSaveSettings[] = "001F-167";
inline constexpr char kMnuLoadGame[] = "001F-168";
inline constexpr char kLoadSavedGame[] = "001F-169";
inline constexpr char kReLoadVisitor[] = "001F-171";
inline constexpr char kReLoadHome[] = "001F-170";
}  // namespace codes

}  // namespace savegame
