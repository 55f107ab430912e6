// The ballpark layout reader on any file: what it takes is a layout the game can place, what it
// refuses it can name, and a position it takes is one a save writes back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "ballpark/LayoutFile.h"
#include "platform/TextFile.h"
#include "platform/basic/Format.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        platform::TextFile::FromWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::optional<ballpark::LayoutRecord> record = ballpark::ParseLayout(text);
    if (!record) return 0;

    for (const double position : record->positions) {
        Check(std::isfinite(position) && std::fabs(position) <= ballpark::kMaxFraction);
        // As the save writes it, and read back to the seven digits it keeps.
        const float stored = static_cast<float>(position);
        const std::optional<double> back = ballpark::ParsePosition(ballpark::PositionText(stored));
        Check(back.has_value());
        Check(std::fabs(*back - stored) <= 1e-6 * std::fabs(stored) + 1e-30);
    }

    // A distance taken is one the home-run tag can measure by; one refused gets a short message
    // that is still whole text.
    for (const std::string& distance : record->distances) {
        const std::optional<double> feet = ballpark::WallDistance(distance);
        if (!feet) continue;
        Check(*feet >= ballpark::kMinWallFeet && *feet <= ballpark::kMaxWallFeet);
        Check(!basic::Format(*feet * 1.24, "##").empty());
    }
    if (const std::optional<int> zone = ballpark::FirstBadWallDistance(record->distances)) {
        const std::string message =
            ballpark::BadWallDistanceText(*zone, record->distances[static_cast<std::size_t>(*zone)]);
        Check(message.size() < 200);
        Check(platform::TextFile::FromWindows1252(platform::TextFile::ToWindows1252(message)) == message);
    }
    return 0;
}
