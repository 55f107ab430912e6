// What makes one sample ballpark what it is: its walls, its grass and its colours.
#pragma once

#include <QColor>
#include <array>
#include <string>
#include <vector>

namespace parks {

// How the grounds crew mowed the grass.
enum class Mowing { Bands, Diamonds };
// What stands behind the outfield seats: a city beside a lake (the lake from this angle to the
// right-field side), or wooded hills.
enum class Backdrop { Skyline, Hills };
constexpr double kLakeAngle = 6;

// The wall height in feet at an angle from the centre-field line (negative towards left field).
struct WallHeightPoint {
    double angle;
    double feet;
};

struct ParkSpec {
    std::string fileName;     // base name of the layout and its picture
    std::string displayName;  // shown on the scoreboard
    // Wall distances in feet of the seven outfield zones, left-field line to right-field line.
    std::array<int, 7> wallDistance;
    std::vector<WallHeightPoint> wallHeight;  // by rising angle, -45 to 45
    QColor wall;
    QColor wallNumbers;
    QColor seats;
    QColor grassLight;
    QColor grassDark;
    QColor dirt;
    Mowing mowing;
    bool ivy;
    Backdrop backdrop;
    unsigned seed;  // the crowd and the textures
};

// The sample parks: a cosy one and a deep one.
const std::vector<ParkSpec>& SampleParks();

}  // namespace parks
