// The shell's fixed texts and tables: captions, messages, settings names and the window
// placement list.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/forms/Types.h"

namespace shell {

// --- The program's version information ---
inline constexpr std::string_view kProgramTitle = "Kelvane Baseball";
inline constexpr std::string_view kFileDescription = "Build 230--- BETA TEST ---";
// Read as major, minor and revision, this is version 2.3.0.
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 3;
inline constexpr int kVersionRevision = 0;

// --- Start-up ---
inline constexpr std::string_view kGettingStartedText =
    "Getting started: \r\n"
    "[1] RE-SIZE game window to desired size .... \r\n"
    "[2] Click 'Load Ballpark Layout' and load a ballpark \r\n"
    "[3] Choose 'Game Setup' on file menu and .... \r\n"
    "[4] Choose 'New Game' or 'Load Game' to load a saved game\r\n";
// ScreenResolution's warning compares the screen width with this value; the text below names 1280
// x 1024, but no constant here holds the height.
inline constexpr int kMinimumScreenWidth = 1280;
inline constexpr std::string_view kScreenResolutionTitle = "Screen Resolution setting is incompatible.";
inline constexpr std::string_view kScreenResolutionText =
    "Your screen resolution must be set to the minimum requirement of 1280 x 1024";
// Where start-up puts the game screen, in twips.
inline constexpr float kStartLeft = 10;
// At 15 twips a pixel (96 dots an inch) this height is 768 pixels and kStartWidth is 1280 pixels,
// the same width as kMinimumScreenWidth.
inline constexpr float kStartHeight = 11520;
inline constexpr float kStartWidth = 19200;
// Out of sight: left of a label that is not on the field.
inline constexpr float kOffField = 30000;
inline constexpr forms::Color kTickerColour = 4128704;
// 16777215 is 2^24 - 1, the largest 24-bit colour number.
inline constexpr forms::Color kWhiteDecimal = 16777215;

// --- Exit ---
inline constexpr std::string_view kExitTitle = "EXIT program?";
inline constexpr std::string_view kExitQuestion =
    "Don't forget to go to the Stats Form and save all stats using 'SAVE to DB'.\r\n\r\n"
    "Do you still want to EXIT?";

// --- Compact and backup ---
inline constexpr std::string_view kBackupSection = "Menu Editor";
// With kBackupSection it names the settings entry that ReadBackupFlag reads as the pending-backup
// flag.
inline constexpr std::string_view kBackupKey = "mnu_Backup";
inline constexpr std::string_view kBackupSuffix = "_BAK_";
inline constexpr std::string_view kTemporaryPrefix = "DBT_";
inline constexpr std::string_view kBackupQuestionTitle = "Question";
inline constexpr std::string_view kBackupQuestion =
    "Would you like to compact/repair and backup the database?";
// As its text says, the compact and backup wait for a restart; kBackupDone reports them done.
inline constexpr std::string_view kBackupRequested =
    "Database will compact/repair and backup on program restart.";
inline constexpr std::string_view kBackupDone = "Database has been compacted/repaired and backed up.";
// A stored flag that is neither True nor False: the pieces around the flag's name, its section
// and the value found (cut to kBadSettingShownLength characters).
inline constexpr std::string_view kBadSettingStart = "The setting \"";
inline constexpr std::string_view kBadSettingSection = "\" in section \"";
inline constexpr std::string_view kBadSettingValue = "\" holds \"";
// The pieces go around the flag's name, its section and the value, in that order: key mnu_Backup
// in section Menu Editor holding yes reads The setting "mnu_Backup" in section "Menu Editor" holds
// "yes", which is neither True nor False, then a blank line and the reset notice.
inline constexpr std::string_view kBadSettingEnd =
    "\", which is neither True nor False.\r\n\r\n"
    "It has been reset to False: no database backup is pending.";
// A stored value of 100 characters shows only its first 40; a shorter value shows in full.
inline constexpr std::size_t kBadSettingShownLength = 40;

// --- Single copy ---
inline constexpr std::string_view kLockUnavailableText =
    "The game could not make sure that no other copy of it is running on this game database, and "
    "starts anyway. Two copies running at once can lose game statistics.\r\n\r\n";

// --- Menus ---
inline constexpr std::string_view kExitRequiredTitle = "EXIT required";
// Both texts go under kExitRequiredTitle; the first is for a game still in progress, and the
// second also offers loading a saved game.
inline constexpr std::string_view kGameInProgressText =
    "Game in progress. You must EXIT the program; then setup a new game.";
inline constexpr std::string_view kGameOverText =
    "You must EXIT the program; then setup a new game, or load an existing game.";
inline constexpr std::string_view kHelpPage = "HELP.htm";
// Both texts end in a blank line, so the help page's path can follow.
inline constexpr std::string_view kHelpMissingText = "The help page was not found:\r\n\r\n";
inline constexpr std::string_view kHelpUnopenedText =
    "No program to show the help page was found. Open this file in a web browser:\r\n\r\n";

// --- Message box ---
inline constexpr float kNoticeTopRaised = 480;

// --- About box ---
inline constexpr std::string_view kWebAddress = "https://kelvane-baseball.example";
inline constexpr std::string_view kStatisticsSite = "www.retrosheet.org";
// Read in order, kDescription1 to kDescription3 form one sentence; the third ends in "such as ",
// so a site name completes it.
inline constexpr std::string_view kDescription1 =
    "Kelvane is a statistics-based baseball simulation game that uses ";
inline constexpr std::string_view kDescription2 =
    "most of the common statistics found on the back of bubble-gum cards to generate results. This means "
    "that YOU can ";
inline constexpr std::string_view kDescription3 =
    "design and create your own teams for FREE using the freely available statistics at internet sites such "
    "as ";
// frmAbout's lblDisclaimer shows this text.
inline constexpr std::string_view kDisclaimer =
    "This game is provided as is, without warranty of any kind. Player statistics serve the simulation only.";
inline constexpr std::string_view kSysInfoUnavailable =
    "[ErrKLVfrmAbout-004]System Information Is Unavailable At This Time";

// --- Game screen controls ---
inline constexpr std::string_view kLoadBallparkFirst = "Please load a ballpark layout.";
inline constexpr std::string_view kDiceSound = "media/DiceRoll.wav";
// Description and pattern pairs split by '|', the form CommonDialog::Filter takes; here one pair
// offers .bmp and .jpg files.
inline constexpr std::string_view kLogoFilter = "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg";
inline constexpr std::string_view kLogoDialogTitle = "Open Image";
// The colour of a lit out light; unlit, out lights take IdleColour.
inline constexpr forms::Color kOutLit = 255;
// The system's hand cursor, as the label buttons ask for it.
inline constexpr int kHandCursor = 32649;

// --- Window placement ---
// The secondary windows in the order they are placed, each with its divisor of the spare height.
struct PlacementEntry {
    // CenterAllForms pairs each entry with its window by index in kWindows.
    std::string_view name;
    // Top = main top + (main height - window height) / divisor: with a game screen 11520 high and
    // frmAbout 3645 high, divisor 2 puts it 3937.5 below the top, divisor 4 puts a window a
    // quarter of the spare height down, and 1.15 puts one near the bottom.
    double divisor;
};
// The 19 entries line up with kWindows in WindowPlacement.cpp, which takes its size from this
// list; an entry added here needs its window at the same index there.
inline constexpr std::array<PlacementEntry, 19> kPlacementList{{
    {"BBForm", 4},
    {"Bunt", 4},
    {"HitNRun", 4},
    {"SqueezeBunt", 4},
    {"StatsForm", 2},
    {"StealForm", 4},
    {"LoadTeamsForm", 2},
    {"CustMsgBox", 4},
    {"CustMsgBoxBinary", 2},
    {"CustMsgBoxStretch", 4},
    {"CustMsgBoxStretch2B", 4},
    {"CustMsgBoxStretch3B", 4},
    {"frmAbout", 2},
    {"PlayerDataForm", 2},
    {"PopData", 2},
    {"BoxRpt", 2},
    {"Main_ctrls", 2},
    {"FlyOut", 1.15},
    {"CustMsgBoxSwitchHit", 2},
}};

// --- Error codes of the shell's procedures ---
namespace codes {
inline constexpr std::string_view kForm_Unload = "001F-108";
inline constexpr std::string_view kMnuAbout = "001F-146";
inline constexpr std::string_view kMnuExit = "001F-147";
inline constexpr std::string_view kMnuLoadTeams = "001F-148";
inline constexpr std::string_view kEndProgram = "001F-165";
inline constexpr std::string_view kMnuHelp = "001F-172";
inline constexpr std::string_view kPbxControlsMouseMove = "001F-173";
inline constexpr std::string_view kTmrPlayBall = "001F-187";
inline constexpr std::string_view kResultsTickerChange = "001F-192";
inline constexpr std::string_view kExitGame = "001F-211";
inline constexpr std::string_view kBinaryBackgroundMove = "014F-001";
inline constexpr std::string_view kBinaryNo = "014F-002";
inline constexpr std::string_view kBinaryNoMove = "014F-003";
inline constexpr std::string_view kBinaryYes = "014F-005";
inline constexpr std::string_view kBinaryYesMove = "014F-006";
}  // namespace codes

}  // namespace shell
