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
