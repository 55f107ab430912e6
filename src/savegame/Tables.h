// Saved games' fixed values: the reloaded grids' column widths and number formats, and the
// error codes of the team reloads.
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

namespace codes {
inline constexpr char kReLoadVisitor[] = "001F-171";
inline constexpr char kReLoadHome[] = "001F-170";
}  // namespace codes

}  // namespace savegame
