// The shape of a ballpark on the ground.
#include "ParkGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parks {

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr double kFoulWidthAtHome = 62;  // side wall distance from the foul line near home
constexpr double kFoulWidthAtPole = 24;  // ... and where it meets the outfield wall
constexpr double kSkinRadius = 95;       // the infield dirt's arc round the pitcher's plate
constexpr double kBaseCutout = 13;       // dirt circles round the bases and home plate
constexpr double kMoundRadius = 9;
constexpr double kMoundCentre = 59;
constexpr double kGrassInset = 3;  // the infield grass starts this far inside the base lines

}  // namespace

// m_height keeps the spec's points as given; WallHeight reads its front and back, so the spec
// needs at least one point, sorted by rising angle.
ParkGeometry::ParkGeometry(const ParkSpec& spec) : m_height(spec.wallHeight) {
    // The wall runs through the seven zone distances and keeps the end distances out to the foul
    // poles; a monotone cubic through them bends without bulging past any of the distances.
    const auto& d = spec.wallDistance;
    // Nine knots: both foul lines and the seven zones. The end knots repeat the outermost zone
    // distances, so the wall runs flat from 41 degrees to each pole and LineLength equals
    // wallDistance[0] or [6].
    m_angle = {-kFoulLineAngle, kZoneAngle[0], kZoneAngle[1], kZoneAngle[2], kZoneAngle[3],
               kZoneAngle[4],   kZoneAngle[5], kZoneAngle[6], kFoulLineAngle};
    m_distance = {double(d[0]), double(d[0]), double(d[1]), double(d[2]), double(d[3]),
                  double(d[4]), double(d[5]), double(d[6]), double(d[6])};
    const std::size_t n = m_angle.size();
    std::array<double, 9> secant{};
    for (std::size_t i = 0; i + 1 < n; ++i)
        secant[i] = (m_distance[i + 1] - m_distance[i]) / (m_angle[i + 1] - m_angle[i]);
    // The end slopes take the one-sided secant, which is zero here because the end distances
    // repeat.
    m_slope[0] = secant[0];
    m_slope[n - 1] = secant[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // A knot where the wall turns or goes flat gets slope 0, so the curve peaks there.
        // Otherwise the slope is a weighted harmonic mean of the two secants. Example: 344, 372
        // and 388 at -29, -16 and 0 give secants 2.154 and 1.0, so w1 = 45, w2 = 42 and the slope
        // is 87 / (20.89 + 42) ≈ 1.38.
        if (secant[i - 1] * secant[i] <= 0) {
            m_slope[i] = 0;
        } else {
            const double w1 = 2 * (m_angle[i + 1] - m_angle[i]) + (m_angle[i] - m_angle[i - 1]);
            const double w2 = (m_angle[i + 1] - m_angle[i]) + 2 * (m_angle[i] - m_angle[i - 1]);
            m_slope[i] = (w1 + w2) / (w1 / secant[i - 1] + w2 / secant[i]);
        }
    }
}

// Clamps to the foul lines, then walks to the segment holding the angle and evaluates its cubic
// Hermite piece. The loop stops at the last segment, so 45 still has one. At a knot it returns the
// zone distance exactly: -16 gives wallDistance[2].
double ParkGeometry::WallDistance(double angle) const {
    angle = std::clamp(angle, -kFoulLineAngle, kFoulLineAngle);
    std::size_t i = 0;
    while (i + 2 < m_angle.size() && angle > m_angle[i + 1]) ++i;
    const double h = m_angle[i + 1] - m_angle[i];
    const double t = (angle - m_angle[i]) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // t runs 0 to 1 over the segment, so the slopes, in feet per degree, are scaled by the segment
    // width h.
    return (2 * t3 - 3 * t2 + 1) * m_distance[i] + (t3 - 2 * t2 + t) * h * m_slope[i] +
           (-2 * t3 + 3 * t2) * m_distance[i + 1] + (t3 - t2) * h * m_slope[i + 1];
}

// Linear between the spec's points and flat beyond the first and last. Two points sharing an angle
// make a step, and the pair between them is never chosen, so nothing divides by zero. Example:
// (-24, 30) and (-18, 12) give 21 feet at -21 degrees.
double ParkGeometry::WallHeight(double angle) const {
    angle = std::clamp(angle, -kFoulLineAngle, kFoulLineAngle);
    if (angle <= m_height.front().angle) return m_height.front().feet;
    for (std::size_t i = 0; i + 1 < m_height.size(); ++i) {
        const auto& a = m_height[i];
        const auto& b = m_height[i + 1];
        if (angle <= b.angle) return a.feet + (b.feet - a.feet) * (angle - a.angle) / (b.angle - a.angle);
    }
    return m_height.back().feet;
}

// y points to centre field and x to the first-base side: 45 degrees at 330 feet gives (233.3,
// 233.3).
Vec3 ParkGeometry::Polar(double angle, double distance, double z) {
    return {distance * std::sin(angle * kDeg), distance * std::cos(angle * kDeg), z};
}

// c ≈ 63.64 is half the diagonal of the 90-foot square; any number other than 1 to 3 gives home
// plate.
Vec3 ParkGeometry::Base(int base) {
    const double c = kBasePath / std::numbers::sqrt2;
    switch (base) {
        case 1:
            return {c, c, 0};
        case 2:
            return {0, 2 * c, 0};
        case 3:
            return {-c, c, 0};
        default:
            return {0, 0, 0};
    }
}

// Both sides taper from 62 feet at home to 24 over the longer line, so they share one width curve.
// Below 0 the width stays at 62, and past the line it stays at 24.
double ParkGeometry::FoulWidth(double along) const {
    const double line = std::max(LineLength(-1), LineLength(1));
    const double t = std::clamp(along / line, 0.0, 1.0);
    return kFoulWidthAtHome + (kFoulWidthAtPole - kFoulWidthAtHome) * t;
}

double ParkGeometry::LineLength(int side) const { return WallDistance(side * kFoulLineAngle); }

Vec3 ParkGeometry::AlongLine(int side, double along, double out, double z) const {
    // Along the line: (side, 1) / sqrt 2; out into foul territory: (side, -1) / sqrt 2.
    const double s = 1 / std::numbers::sqrt2;
    // Example: side 1, along 100 and out 0 give (70.7, 70.7).
    return {side * (along + out) * s, (along - out) * s, z};
}

// The tests run in order and the first match wins: outside, track, mound, home circle, infield
// grass, skin and base paths, with grass left over. The mound lies inside the infield-grass
// square, so it must be tested first.
Surface ParkGeometry::SurfaceAt(double x, double y) const {
    if (y < kBackstop) return Surface::Outside;
    const double r = std::hypot(x, y);
    const double angle = std::atan2(x, y) / kDeg;
    bool track = y < kBackstop + 10;
    if (std::abs(angle) <= kFoulLineAngle) {
        const double wall = WallDistance(angle);
        if (r > wall) return Surface::Outside;
        track = track || r >= wall - kTrackWidth;
    } else {
        const int side = x > 0 ? 1 : -1;
        // Rotates into the foul line's frame, mirrored by abs(x) so both sides share the sums:
        // along runs up the line from home, and out runs away from the field.
        const double along = (std::abs(x) + y) / std::numbers::sqrt2;
        const double out = (std::abs(x) - y) / std::numbers::sqrt2;
        const double line = LineLength(side);
        const double width = FoulWidth(along);
        if (along > line || out > width) return Surface::Outside;
        track = track || out >= width - 10 || along >= line - 10;
    }
    if (track) return Surface::Track;

    // Diamond coordinates: u along the first-base line, v along the third-base line.
    const double u = (x + y) / std::numbers::sqrt2;
    const double v = (y - x) / std::numbers::sqrt2;
    if (std::hypot(x, y - kMoundCentre) <= kMoundRadius) return Surface::Mound;
    if (r <= kBaseCutout) return Surface::Dirt;
    auto nearBase = [&](int base) {
        const Vec3 b = Base(base);
        return std::hypot(x - b.x, y - b.y) <= kBaseCutout;
    };
    // The infield grass is the square from 3 to 87 feet in u and v, minus 13-foot circles round
    // first, second and third.
    const double far = kBasePath - kGrassInset;
    if (u >= kGrassInset && u <= far && v >= kGrassInset && v <= far && !nearBase(1) && !nearBase(2) &&
        !nearBase(3))
        return Surface::InfieldGrass;
    // The skin is the 95-foot circle round the pitcher's plate, reaching at most 4 feet past
    // either foul line.
    if (std::hypot(x, y - kRubberDistance) <= kSkinRadius && u >= -4 && v >= -4) return Surface::Dirt;
    // Base paths are strips 3 feet either side of each line, from home to 92 feet.
    if ((std::abs(v) <= kGrassInset && u >= 0 && u <= kBasePath + 2) ||
        (std::abs(u) <= kGrassInset && v >= 0 && v <= kBasePath + 2))
        return Surface::Dirt;
    return Surface::Grass;
}

// The smallest gap: to the backstop and the wall in fair ground, or to the backstop, side wall and
// pole end in foul ground; it is negative outside. The fair wall gap is measured along the ray
// from home, not square to the wall.
double ParkGeometry::WallGap(double x, double y) const {
    const double angle = std::atan2(x, y) / kDeg;
    double gap = y - kBackstop;
    if (std::abs(angle) <= kFoulLineAngle) return std::min(gap, WallDistance(angle) - std::hypot(x, y));
    const int side = x > 0 ? 1 : -1;
    const double along = (std::abs(x) + y) / std::numbers::sqrt2;
    const double out = (std::abs(x) - y) / std::numbers::sqrt2;
    return std::min({gap, FoulWidth(along) - out, LineLength(side) - along});
}

}  // namespace parks
