// The shape of a ballpark on the ground: diamond, walls, foul territory and what covers each spot.
#pragma once

#include <array>
#include <vector>

#include "Camera.h"
#include "ParkSpec.h"

namespace parks {

// What covers the ground at a point.
enum class Surface {
    Outside,       // beyond the walls and the stands
    Grass,         // outfield and foul grass
    InfieldGrass,  // the grass inside the base paths
    Dirt,          // the skinned infield, base paths and the circle round home
    Mound,
    Track,  // the warning track before every wall
};

class ParkGeometry {
  public:
    // The angle of each outfield zone from the centre-field line in degrees, negative towards left:
    // the wall distances of the layout are measured along these, and the zone markers stand on them.
    static constexpr std::array<double, 7> kZoneAngle = {-41, -29, -16, 0, 16, 29, 41};
    static constexpr double kFoulLineAngle = 45;
    static constexpr double kBasePath = 90;
    static constexpr double kRubberDistance = 60.5;
    static constexpr double kTrackWidth = 15;
    static constexpr double kSideWallHeight = 5;

    explicit ParkGeometry(const ParkSpec& spec);

    // The wall's distance from home and its height at an angle (degrees, clamped to the foul lines).
    double WallDistance(double angle) const;
    double WallHeight(double angle) const;

    // A point on the field at an angle from the centre-field line and a distance from home.
    static Vec3 Polar(double angle, double distance, double z = 0);
    // The bases: 0 home plate, 1 first, 2 second, 3 third.
    static Vec3 Base(int base);

    // Foul territory on one side (-1 third-base side, 1 first-base side): how far the side wall
    // stands from the foul line at a distance along it, and the length of the line to the pole.
    double FoulWidth(double along) const;
    double LineLength(int side) const;
    // A point given by its distance along a foul line and out from it into foul territory.
    Vec3 AlongLine(int side, double along, double out, double z = 0) const;
    static constexpr double kBackstop = -60;  // the wall behind home plate, y in feet

    Surface SurfaceAt(double x, double y) const;
    // How far a point inside the park stands from the nearest wall, in feet.
    double WallGap(double x, double y) const;

  private:
    std::array<double, 9> m_angle;
    std::array<double, 9> m_distance;
    std::array<double, 9> m_slope;
    std::vector<WallHeightPoint> m_height;
};

}  // namespace parks
