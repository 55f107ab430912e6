// The ballpark layout file: seven wall distances, then the places of the field's labels as
// fractions of the window's outer size, one value a line, Windows-1252 with CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ballpark {

inline constexpr int kDistanceCount = 7;
inline constexpr int kPositionCount = 108;
inline constexpr int kValueCount = kDistanceCount + kPositionCount;
// A place further than this many window sizes off the window is no layout but a damaged file.
inline constexpr double kMaxFraction = 100;
// The outfield walls a ballpark can have, in feet: a home run's distance is the wall's times at most
// 1.24, and anything outside this is a damaged value rather than a ballpark.
inline constexpr double kMinWallFeet = 100;
inline constexpr double kMaxWallFeet = 999;
// The zones of the seven wall distances, from the left-field line, as the options panel names them.
inline constexpr std::array<std::string_view, kDistanceCount> kWallZoneNames = {"xLF", "LF", "LC", "CFL",
                                                                                "CFR", "RF", "xRF"};

struct LayoutRecord {
    // The wall distances as the options panel shows them, unchecked.
    std::array<std::string, kDistanceCount> distances{};
    // Values 7 to 114 in file order: Top values are fractions of the outer height, Left values
    // of the outer width.
    std::array<double, kPositionCount> positions{};
};

// The record a layout text holds; std::nullopt when it has fewer than 115 values or a position
// that is not a number. Values are separated by CR LF only; values after the 115th are ignored.
std::optional<LayoutRecord> ParseLayout(std::string_view text);
// A position value: blanks around it allowed, "." or "," as the decimal separator, an exponent
// allowed; std::nullopt for anything else, for a value that is not finite and for one beyond
// kMaxFraction either way.
std::optional<double> ParsePosition(std::string_view text);
// The feet a wall distance text holds: a plain decimal number ("330", "330.5", blanks around it
// allowed) from kMinWallFeet to kMaxWallFeet; std::nullopt for anything else, the empty text
// included.
std::optional<double> WallDistance(std::string_view text);
// The first of the distances that is neither empty nor a wall distance; std::nullopt when every
// one will do. An empty distance passes: "Next Up..." puts the seven defaults back for it.
std::optional<int> FirstBadWallDistance(const std::array<std::string, kDistanceCount>& distances);
// What the player reads about a refused wall distance: the zone, the value (a long one cut
// short) and what a distance must be.
std::string BadWallDistanceText(int zone, std::string_view value);
// A position as the file stores it: the single-precision value in at most seven significant
// digits, always with ".", so a layout reads the same in every locale.
std::string PositionText(float fraction);

// The photo that goes with a layout file name: the name without its last four characters, then
// ".bmp". std::nullopt for a name shorter than four characters or one that is not a bare file name.
std::optional<std::string> PhotoNameFor(const std::string& layoutFileName);
// True for a file name that names a file in its folder: no separator, not "." or "..".
bool IsBareFileName(const std::string& name);

// Reads a layout file; raises basic::Error when the file cannot be read.
std::string ReadLayoutText(const std::filesystem::path& file);
// Writes the record as the file's whole content. The file is replaced only once the new content is
// complete, so a failed save leaves the old layout whole. Raises basic::Error on failure.
void WriteLayoutFile(const std::filesystem::path& file, const std::array<std::string, kValueCount>& values);

}  // namespace ballpark
