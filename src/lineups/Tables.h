// Lineup editing's fixed texts and codes: the list codes of a drag, the messages of the bench drop
// and the lineup check, and the error codes of the rosters window's editing procedures.
#pragma once

#include <string_view>

namespace lineups {

// Which player list a drag came from (the text of tb_Player_LB_Selected).
inline constexpr int kVisitorBench = 1;
inline constexpr int kVisitorLineup = 2;
inline constexpr int kHomeLineup = 3;
inline constexpr int kHomeBench = 4;
// Which staff list a pitcher drag came from (the text of tb_Pitcher_LB_Selected).
inline constexpr int kVisitorStaff = 1;
inline constexpr int kHomeStaff = 2;

// The game state code of Main_ctrls.tb_GameInProgress.
inline constexpr int kNoGame = 0;
inline constexpr int kGameUnderWay = 1;
inline constexpr int kFirstPlatePrepared = 999;

// A batting order holds exactly this many players.
inline constexpr int kLineupSize = 9;

// Position codes with a meaning of their own.
inline constexpr std::string_view kStaffCode = "P";
inline constexpr std::string_view kDesignatedHitter = "DH";

// The substitute photo in the program folder.
inline constexpr std::string_view kNoPhoto = "NoPhoto.jpg";
inline constexpr std::string_view kPhotoExtension = ".jpg";

// The marked pitching-grid row of a replaced pitcher.
inline constexpr int kReplacedPitcherColour = 255;
inline constexpr std::string_view kFreshFatigue = "1.000";

// A window parked here is out of sight.
inline constexpr float kOffScreenLeft = 55000;

inline constexpr std::string_view kBenchRules =
    "1) Cannot move current lineup players to bench once game starts.\r\n"
    "2) Cannot move bench players to the bench.\r\n\r\n"
    "Drag-Drop a player from roster onto the field position you wish to replace";
inline constexpr std::string_view kVisitorLineupShort =
    "Visitor lineup does not have 9 players.\r\n\r\n"
    "Remove any duplicate positon player(s) to bench, and/or add missing position player(s)";
inline constexpr std::string_view kHomeLineupShort =
    "Remove any duplicate positon player(s) to bench, and/or add missing position player(s)";
inline constexpr std::string_view kTwoPitchers = "You must select 2 pitchers.";

// --- Error codes ----------------------------------------------------------------------------------
namespace codes {
inline constexpr char kVisitorBenchPress[] = "008F-041";
inline constexpr char kVisitorBenchStartDrag[] = "008F-042";
inline constexpr char kVisitorLineupPress[] = "008F-044";
inline constexpr char kVisitorLineupStartDrag[] = "008F-045";
inline constexpr char kHomeBenchPress[] = "008F-051";
inline constexpr char kHomeBenchStartDrag[] = "008F-052";
inline constexpr char kHomeLineupPress[] = "008F-054";
inline constexpr char kHomeLineupStartDrag[] = "008F-055";
inline constexpr char kDropC[] = "008F-007";
inline constexpr char kDrop1B[] = "008F-008";
inline constexpr char kDrop2B[] = "008F-009";
inline constexpr char kDrop3B[] = "008F-010";
inline constexpr char kDropSS[] = "008F-012";
inline constexpr char kDropLF[] = "008F-013";
inline constexpr char kDropCF[] = "008F-014";
inline constexpr char kDropRF[] = "008F-015";
inline constexpr char kDropDH[] = "008F-088";
inline constexpr char kDoUpdate[] = "008F-093";
inline constexpr char kBenchUpkeep[] = "008F-087";
inline constexpr char kCheckLineups[] = "008F-037";
inline constexpr char kVisitorMoveUp[] = "008F-048";
inline constexpr char kVisitorMoveDown[] = "008F-047";
inline constexpr char kHomeMoveUp[] = "008F-058";
inline constexpr char kHomeMoveDown[] = "008F-057";
inline constexpr char kHomeStaffPress[] = "008F-003";
inline constexpr char kVisitorStaffPress[] = "008F-005";
inline constexpr char kDropP[] = "008F-016";
inline constexpr char kSetPitcher[] = "008F-060";
inline constexpr char kPlayerDataFormStuff[] = "008F-022";
inline constexpr char kHomePitcherClick[] = "008F-011";
inline constexpr char kVisPitcherMouseDown[] = "008F-078";
}  // namespace codes

}  // namespace lineups
