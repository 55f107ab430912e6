// The fixed tables of the player pop-up card: its two layouts (which column of a team store row
// each line shows, under which title, by which text rule), where the card stands beside a label,
// and the error codes of the hovers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace popups {

// The nine fielders' labels on the field: lbl_Pitch, lbl_Catch, lbl_1st, lbl_2nd, lbl_3rd, lbl_SS,
// lbl_LF, lbl_CF, lbl_RF.
enum class Fielder : std::uint8_t { Pitch, Catch, First, Second, Third, Short, Left, Center, Right };
inline constexpr int kFielders = 9;

// How a team store cell becomes the text of a card line. To read a cell as a number is to take
// its leading number, 0 for an empty or non-numeric text.
enum class CardRule : std::uint8_t {
    Copy,           // the cell as it stands
    Rate,           // the number with ".000": .285, .000 for nothing, a perfect 1.000 whole
    FieldingLine,   // "FPCT = " and the number of the last five characters with "0.000"
    CountTwo,       // the number with "00", then its last four characters
    CutCountThree,  // the number of the last four characters with "000"
};

struct CardLine {
    std::string_view title;
    int column;
    CardRule rule;
};

// The seven title lines, top to bottom: the card's lbl_PopBats, lbl_PopSLUG, lbl_PopAVG,
// lbl_PopHR, lbl_PopRBI, lbl_PopSB, lbl_PopOBP and their value labels.
inline constexpr int kCardLines = 7;
using CardLayout = std::array<CardLine, kCardLines>;

// A batter's row of a batting table. The rates were once shown by their last four characters,
// which made a perfect 1.000 read .000; each rate now shows its whole value.
inline constexpr CardLayout kBatterLayout = {{
    {"BATS", 12, CardRule::Copy},
    {"vs-L", 18, CardRule::Rate},
    {"vs-R", 19, CardRule::Rate},
    {"HR", 10, CardRule::Copy},
    {"RBI", 11, CardRule::Copy},
    {"SB", 15, CardRule::Copy},
    {"OBP", 17, CardRule::Rate},
}};

// A pitcher's row of a pitching table: his average against right-handed batters stands as OPAVG.
inline constexpr CardLayout kPitcherLayout = {{
    {"ARM", 9, CardRule::Copy},
    {"CG", 8, CardRule::CountTwo},
    {"OPAVG", 4, CardRule::Rate},
    {"HR", 16, CardRule::Copy},
    {"ERA", 5, CardRule::Copy},
    {"IP", 12, CardRule::Copy},
    {"PA", 11, CardRule::CutCountThree},
}};

// The lines in the order a fill writes them, the name, the fielding line and the first line last.
inline constexpr std::array<int, 6> kFillOrder = {2, 3, 4, 5, 6, 1};

inline constexpr int kNameColumn = 1;
inline constexpr int kFieldingColumn = 20;
inline constexpr std::string_view kFieldingTitle = "FPCT = ";
// Only a pitching row with this position is a pitcher's.
inline constexpr std::string_view kPitcherPosition = "P";

// --- Where the card stands: right of the label, its top raised above the label's ---
// By this share of the card's own height (the factor itself, not one third)...
inline constexpr double kCardRise = 0.33;
// ...or, beside the catcher and the batter at home plate, by a fixed distance in twips.
inline constexpr double kHomePlateCardRise = 1700;
// The ball in play waits above the dragged catcher by this share of his label's height.
inline constexpr double kBallAboveCatcher = 0.75;

// The batting list's tenth row holds no player.
inline constexpr int kBattingListSpareRow = 9;

// --- Error codes of the hovers (game screen, form 001) ---
namespace codes {
inline constexpr char kPitchMove[] = "001F-127";
inline constexpr char kCatchMove[] = "001F-118";
inline constexpr char k1stMove[] = "001F-112";
inline constexpr char k2ndMove[] = "001F-114";
inline constexpr char k3rdMove[] = "001F-116";
inline constexpr char kSSMove[] = "001F-131";
inline constexpr char kLFMove[] = "001F-124";
inline constexpr char kCFMove[] = "001F-119";
inline constexpr char kRFMove[] = "001F-129";
inline constexpr char k1BrunnerMove[] = "001F-111";
inline constexpr char k2BrunnerMove[] = "001F-113";
inline constexpr char k3BrunnerMove[] = "001F-115";
inline constexpr char kBatterMove[] = "001F-117";
}  // namespace codes

}  // namespace popups
