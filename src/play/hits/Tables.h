// The fixed tables of the base advancement: the base states, the hit groups with their moves and
// replay codes, the batter-safe-on-error rows, the texts and the error codes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace play {

// The men on base as the three base lights show them: bit 1 first, bit 2 second, bit 4 third.
enum class BaseState : std::uint8_t {
    BasesEmpty = 0,
    FirstOccupied = 1,
    SecondOccupied = 2,
    FirstSecondOccupied = 3,
    ThirdOccupied = 4,
    FirstThirdOccupied = 5,
    SecondThirdOccupied = 6,
    BasesLoaded = 7,
};

inline constexpr int kBaseStates = 8;
inline constexpr std::uint8_t kFirstBase = 1;
inline constexpr std::uint8_t kSecondBase = 2;
inline constexpr std::uint8_t kThirdBase = 4;

constexpr int Index(BaseState state) { return static_cast<int>(state); }
constexpr bool Occupied(BaseState state, std::uint8_t base) {
    return (static_cast<std::uint8_t>(state) & base) != 0;
}

namespace hits {

// An empty base in the runner queue and on the runner labels.
inline constexpr std::string_view kEmptyBase = ".";

// The hit groups, in the order the flags are tested.
enum class HitGroup : std::uint8_t { SingleGreen, SingleBlue, DoubleGreen, DoubleYellow, Triple, HomeRun };
inline constexpr int kHitGroups = 6;

// The flag kinds of one side, and the value each group looks for.
enum class HitFlag : std::uint8_t { Single, Double, Triple, Homer };
struct GroupFlag {
    HitFlag flag;
    std::string_view value;
};
inline constexpr std::array<GroupFlag, kHitGroups> kGroupFlags = {{
    {HitFlag::Single, "Green"},
    {HitFlag::Single, "Blue"},
    {HitFlag::Double, "Green"},
    {HitFlag::Double, "Yellow"},
    {HitFlag::Triple, "Green"},
    {HitFlag::Homer, "Green"},
}};

// The replay move codes of a group: the runners from first, second and third, and the batter's
// (written only when the bases were empty).
struct GroupCodes {
    std::array<std::string_view, 3> runners;
    std::string_view batter;
};
inline constexpr std::array<GroupCodes, kHitGroups> kGroupCodes = {{
    {{"1_2", "2_3", "3_H"}, "b_1"},
    {{"1_3", "2_H", "3_H"}, "b_1"},
    {{"1_3", "2_H", "3_H"}, "b_2"},
    {{"1_H", "2_H", "3_H"}, "b_2"},
    {{"1_H", "2_H", "3_H"}, "b_3"},
    {{"1_H", "2_H", "3_H"}, "b_H"},
}};

// Where a hit leaves the men on base, and how many score.
struct HitRow {
    BaseState after;
    std::int8_t runs;
};
using S = BaseState;
// Rows: the base state before the hit; columns: the hit groups in their order.
inline constexpr std::array<std::array<HitRow, kHitGroups>, kBaseStates> kHitTransitions = {{
    // bases empty
    {{{S::FirstOccupied, 0},
      {S::FirstOccupied, 0},
      {S::SecondOccupied, 0},
      {S::SecondOccupied, 0},
      {S::ThirdOccupied, 0},
      {S::BasesEmpty, 1}}},
    // FirstOccupied
    {{{S::FirstSecondOccupied, 0},
      {S::FirstThirdOccupied, 0},
      {S::SecondThirdOccupied, 0},
      {S::SecondOccupied, 1},
      {S::ThirdOccupied, 1},
      {S::BasesEmpty, 2}}},
    // SecondOccupied
    {{{S::FirstThirdOccupied, 0},
      {S::FirstOccupied, 1},
      {S::SecondOccupied, 1},
      {S::SecondOccupied, 1},
      {S::ThirdOccupied, 1},
      {S::BasesEmpty, 2}}},
    // FirstSecondOccupied
    {{{S::BasesLoaded, 0},
      {S::FirstThirdOccupied, 1},
      {S::SecondThirdOccupied, 1},
      {S::SecondOccupied, 2},
      {S::ThirdOccupied, 2},
      {S::BasesEmpty, 3}}},
    // ThirdOccupied
    {{{S::FirstOccupied, 1},
      {S::FirstOccupied, 1},
      {S::SecondOccupied, 1},
      {S::SecondOccupied, 1},
      {S::ThirdOccupied, 1},
      {S::BasesEmpty, 2}}},
    // FirstThirdOccupied
    {{{S::FirstSecondOccupied, 1},
      {S::FirstThirdOccupied, 1},
      {S::SecondThirdOccupied, 1},
      {S::SecondOccupied, 2},
      {S::ThirdOccupied, 2},
      {S::BasesEmpty, 3}}},
    // SecondThirdOccupied
    {{{S::FirstThirdOccupied, 1},
      {S::FirstOccupied, 2},
      {S::SecondOccupied, 2},
      {S::SecondOccupied, 2},
      {S::ThirdOccupied, 2},
      {S::BasesEmpty, 3}}},
    // BasesLoaded
    {{{S::BasesLoaded, 1},
      {S::FirstThirdOccupied, 2},
      {S::SecondThirdOccupied, 2},
      {S::SecondOccupied, 3},
      {S::ThirdOccupied, 3},
      {S::BasesEmpty, 4}}},
}};

inline constexpr std::string_view kGrandSlamBanner = "***** IT'S A GRAND SLAM!!! *****";

// The batter safe on a ground-ball error: the batter takes first and the forced runners move up.
// `removed` is the runner queue item taken out before the batter is appended.
struct ErrorRow {
    BaseState after;
    int removed;
    // The runners from first, second and third who move ("" for one who stays).
    std::array<std::string_view, 3> runners;
};
inline constexpr std::string_view kBatterSafeOnErrorCode = "b_0E1";
inline constexpr std::array<ErrorRow, kBaseStates> kErrorMoves = {{
    {S::FirstOccupied, 0, {"", "", ""}},           // bases empty
    {S::FirstSecondOccupied, 0, {"1_2", "", ""}},  // FirstOccupied
    {S::FirstSecondOccupied, 3, {"", "", ""}},     // SecondOccupied
    {S::BasesLoaded, 0, {"1_2", "2_3", ""}},       // FirstSecondOccupied
    {S::FirstThirdOccupied, 3, {"", "", ""}},      // ThirdOccupied
    {S::BasesLoaded, 2, {"1_2", "", ""}},          // FirstThirdOccupied
    {S::BasesLoaded, 3, {"", "", ""}},             // SecondThirdOccupied
    {S::BasesLoaded, 0, {"1_2", "2_3", "3_H"}},    // BasesLoaded: the runner from third scores
}};

// The error colour a ground-ball error paints on the error banner, as decimal text.
inline constexpr std::string_view kErrorLabelRed = "255";

// The hit kinds the stretch result reads.
inline constexpr std::string_view kRawSingle = "Single";
inline constexpr std::string_view kRawDouble = "Double";
inline constexpr std::string_view kRawTriple = "Triple";
inline constexpr std::string_view kRawOut = "OUT";

namespace codes {
inline constexpr std::string_view kBaseMoveBatter = "001F-042";
inline constexpr std::string_view kBaseMovePitcher = "001F-043";
inline constexpr std::string_view kTimer7 = "001F-185";
inline constexpr std::string_view kResetBases = "001F-186";
inline constexpr std::string_view kBatterSafe = "001F-209";
}  // namespace codes

}  // namespace hits
}  // namespace play
