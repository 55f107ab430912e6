/*
 * Turns layout text into checked values and builds the names and message text that go with it.
 * ParseLayout splits the text on CR LF, keeps the first seven values as raw distance text and
 * converts every later value with ParsePosition, refusing the whole text on one bad position.
 * Distances are checked apart by FirstBadWallDistance through WallDistance, so the caller can name
 * the refused zone. PhotoNameFor uses IsBareFileName to keep the photo name a single file name;
 * reading and writing go through platform::TextFile.
 */
#include "ballpark/LayoutFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ballpark/Tables.h"
#include "platform/TextFile.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Strings.h"

namespace ballpark {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// How much of a refused value a message shows: enough to recognise it, never a screenful.
constexpr std::size_t kShownValueLength = 20;

// Only spaces and tabs are trimmed: "  0.25\t" gives "0.25", and all-blank text gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> ParsePosition(std::string_view text) {
    std::string number(Trimmed(text));
    if (number.empty()) return std::nullopt;
    // A file written where the decimal separator is a comma holds "0,25".
    const std::size_t comma = number.find(',');
    if (comma != std::string::npos) {
        // A comma is taken as the decimal separator only when it is the sole separator: "0,25"
        // reads as 0.25, while "1,000.5" and "1,2,3" are refused.
        if (number.find('.') != std::string::npos || number.find(',', comma + 1) != std::string::npos)
            return std::nullopt;
        number[comma] = '.';
    }
    // Only plain decimal numbers: no radix prefixes or type suffixes.
    for (const char c : number) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return std::nullopt;
    }
    double value = 0;
    try {
        // Text that passes the character check but cannot be converted raises basic::Error, which
        // becomes std::nullopt here.
        value = basic::CDbl(number);
    } catch (const basic::Error&) {
        return std::nullopt;
    }
    // Either sign is allowed within the bound: -0.5 passes, 150 does not.
    if (!std::isfinite(value) || std::fabs(value) > kMaxFraction) return std::nullopt;
    return value;
}

std::optional<double> WallDistance(std::string_view text) {
    const std::string_view number = Trimmed(text);
    // Digits with at most one decimal point, so the number the results ticker reads from the box
    // is exactly the one checked here.
    bool digits = false;
    bool point = false;
    // Any blank inside the number, a sign or a second point refuses it: "3 30", "-330" and "3.3.0"
    // all fail. "330." and ".5" pass the scan.
    for (const char c : number) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // At most four digits before the point can be in range, and the fraction does not matter.
    const std::size_t whole = number.find('.');
    // More than four whole digits is refused before conversion, so "12345" never reaches Val.
    if (!digits || (whole == std::string_view::npos ? number.size() : whole) > 4) return std::nullopt;
    const double feet = basic::Val(std::string(number.substr(0, std::min<std::size_t>(number.size(), 32))));
    // The range test decides the rest: "99.5" and "1000" are refused, "330" gives 330.
    if (feet < kMinWallFeet || feet > kMaxWallFeet) return std::nullopt;
    return feet;
}

std::optional<int> FirstBadWallDistance(const std::array<std::string, kDistanceCount>& distances) {
    for (int z = 0; z < kDistanceCount; ++z) {
        const std::string& text = distances[static_cast<std::size_t>(z)];
        // An empty box passes; any other text must be a wall distance.
        if (!text.empty() && !WallDistance(text)) return z;
    }
    return std::nullopt;
}

std::string BadWallDistanceText(int zone, std::string_view value) {
    std::string shown(basic::WholeCharacters(value, kShownValueLength));
    // The cut keeps 20 whole characters, and the dots are added only when something was cut.
    if (shown.size() < value.size()) shown += "...";
    const std::string_view name =
        zone >= 0 && zone < kDistanceCount ? kWallZoneNames[static_cast<std::size_t>(zone)] : "?";
    return "The wall distance \"" + shown + "\" of zone " + std::string(name) +
           " is not a number of feet from " + basic::CStr(kMinWallFeet) + " to " + basic::CStr(kMaxWallFeet) +
           ".";
}

std::optional<LayoutRecord> ParseLayout(std::string_view text) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    // Splitting stops at the 115th value. Because start may equal the text's length, a text ending
    // in CR LF yields one more, empty value.
    while (values.size() < static_cast<std::size_t>(kValueCount) && start <= text.size()) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == std::string_view::npos) {
            values.push_back(text.substr(start));
            break;
        }
        values.push_back(text.substr(start, end - start));
        start = end + kLineEnd.size();
    }
    // A short text is refused whole, before any value is converted.
    if (values.size() < static_cast<std::size_t>(kValueCount)) return std::nullopt;

    LayoutRecord record;
    for (int z = 0; z < kDistanceCount; ++z) record.distances[z] = std::string(values[z]);
    for (int i = 0; i < kPositionCount; ++i) {
        const std::optional<double> value = ParsePosition(values[kDistanceCount + i]);
        if (!value) return std::nullopt;
        record.positions[i] = *value;
    }
    return record;
}

std::string PositionText(float fraction) { return basic::CStr(fraction); }

bool IsBareFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

std::optional<std::string> PhotoNameFor(const std::string& layoutFileName) {
    const int length = basic::Len(layoutFileName);
    // The last four characters go whatever they are: "park.bpk" gives "park.bmp", and "parkfile"
    // gives "park.bmp".
    if (length < 4 || !IsBareFileName(layoutFileName)) return std::nullopt;
    std::string photo = basic::Left(layoutFileName, length - 4) + std::string(kPhotoExtension);
    // The built name is checked again, after the cut and the new extension.
    if (!IsBareFileName(photo)) return std::nullopt;
    return photo;
}

std::string ReadLayoutText(const std::filesystem::path& file) { return platform::TextFile::ReadText(file); }

void WriteLayoutFile(const std::filesystem::path& file, const std::array<std::string, kValueCount>& values) {
    platform::TextFile::ReplaceLines(file, std::vector<std::string>(values.begin(), values.end()));
}

}  // namespace ballpark
