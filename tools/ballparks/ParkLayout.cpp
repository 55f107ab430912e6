// Where the game's labels go over a ballpark picture.
#include "ParkLayout.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace parks {

namespace {

// Marker labels are dragged by their centre, so each is centred on what it marks.
QRectF Centred(QPointF p, QSizeF size) {
    return {p.x() - size.width() / 2, p.y() - size.height() / 2, size.width(), size.height()};
}

// The play code aims balls at a player label's top centre raised by one label height, so a player
// label hangs just below the player's spot.
QRectF PlayerLabel(QPointF spot) {
    return {spot.x() - kPlayerSize.width() / 2, spot.y() + kPlayerSize.height(), kPlayerSize.width(),
            kPlayerSize.height()};
}

// A point given in diamond coordinates: u along the first-base line, v along the third-base line.
Vec3 Diamond(double u, double v) {
    const double s = 1 / std::numbers::sqrt2;
    return {(u - v) * s, (u + v) * s, 0};
}

constexpr double kNormalSpotInset = 60;     // a routine fly is caught this far in front of the wall
constexpr double kShallowSpotShare = 0.62;  // a bloop lands this share of the way to the wall
constexpr int kHomerRow = 9;                // long home runs land this many rows up the seats

// Single-precision number text as the game writes it: at most seven significant digits.
std::string SingleText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(static_cast<float>(value)));
    return text;
}

}  // namespace

Camera StandardCamera() {
    const double borderPixels = 6150.0 / 15 - kPlayerSize.height() - kWallMarkerSize.height() / 2;
    return Camera(300, 210, 33, kHomePixel, kDeepParkBorderFeet, borderPixels);
}

Vec3 OutfieldSeat(const ParkGeometry& park, double angle, int row) {
    const double distance = park.WallDistance(angle) + kStandGap + (row + 0.5) * kRowDepth;
    const double z = park.WallHeight(angle) - 1 + row * kRowRise;
    return ParkGeometry::Polar(angle, distance, z);
}

double PoleHeight(const Camera& camera, const ParkGeometry& park, int side) {
    const Vec3 base = ParkGeometry::Polar(side * ParkGeometry::kFoulLineAngle, park.LineLength(side));
    return kPoleSize.height() / camera.HeightScale(base.x, base.y);
}

ParkLayout MakeLayout(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera) {
    ParkLayout layout;
    layout.wallDistance = spec.wallDistance;
    for (std::size_t z = 0; z < 7; ++z) {
        const double angle = ParkGeometry::kZoneAngle[z];
        const double wall = park.WallDistance(angle);
        const double height = park.WallHeight(angle);
        layout.topWall[z] =
            Centred(camera.Project(ParkGeometry::Polar(angle, wall, height)), kWallMarkerSize);
        layout.bottomWall[z] = Centred(camera.Project(ParkGeometry::Polar(angle, wall)), kWallMarkerSize);
        layout.homerSpot[z] = Centred(camera.Project(OutfieldSeat(park, angle, kHomerRow)), kHomerMarkerSize);
        layout.normalSpot[z] =
            Centred(camera.Project(ParkGeometry::Polar(angle, wall - kNormalSpotInset)), kWallMarkerSize);
        layout.shallowSpot[z] =
            Centred(camera.Project(ParkGeometry::Polar(angle, wall * kShallowSpotShare)), kShallowMarkerSize);
    }
    const std::array<Vec3, 4> popups = {ParkGeometry::Polar(-33, 95), ParkGeometry::Polar(-12, 128),
                                        ParkGeometry::Polar(12, 128), ParkGeometry::Polar(33, 95)};
    for (std::size_t k = 0; k < popups.size(); ++k)
        layout.popupSpot[k] = Centred(camera.Project(popups[k]), kPopupMarkerSize);

    auto player = [&](const Vec3& spot) { return PlayerLabel(camera.Project(spot)); };
    auto outfielder = [&](double angle, double inset) {
        return player(ParkGeometry::Polar(angle, park.WallDistance(angle) - inset));
    };
    const double base = ParkGeometry::kBasePath;
    layout.single[0] = player({0, ParkGeometry::kRubberDistance, 0});
    layout.single[1] = player(ParkGeometry::Base(0));
    layout.single[2] = player(ParkGeometry::Polar(35, 110));
    layout.single[3] = player(ParkGeometry::Polar(13, 148));
    layout.single[4] = player(ParkGeometry::Polar(-35, 110));
    layout.single[5] = player(ParkGeometry::Polar(-13, 148));
    layout.single[6] = outfielder(-27, 80);
    layout.single[7] = outfielder(0, 90);
    layout.single[8] = outfielder(27, 80);
    // Runners take a short lead towards the next base.
    layout.single[9] = player(Diamond(base, 9));
    layout.single[10] = player(Diamond(base - 9, base));
    layout.single[11] = player(Diamond(-3, base - 9));
    // The batter stands where the game puts a right-handed batter: left of the catcher's label,
    // one label higher.
    const QRectF& catcher = layout.single[1];
    layout.single[12] = {catcher.left() - kPlayerSize.width(), catcher.top() - catcher.height(),
                         kPlayerSize.width(), kPlayerSize.height()};
    for (int side : {-1, 1}) {
        const Vec3 foot = ParkGeometry::Polar(side * ParkGeometry::kFoulLineAngle, park.LineLength(side));
        const QPointF p = camera.Project(foot);
        layout.single[side < 0 ? 13 : 14] = {p.x() - kPoleSize.width() / 2, p.y() - kPoleSize.height(),
                                             kPoleSize.width(), kPoleSize.height()};
    }
    return layout;
}

std::vector<double> LayoutValues(const ParkLayout& layout) {
    std::vector<double> values;
    for (int d : layout.wallDistance) values.push_back(d);
    auto topLeft = [&](const QRectF& r) {
        values.push_back(r.top() / kWindowHeight);
        values.push_back(r.left() / kWindowWidth);
    };
    auto leftTop = [&](const QRectF& r) {
        values.push_back(r.left() / kWindowWidth);
        values.push_back(r.top() / kWindowHeight);
    };
    for (const QRectF& r : layout.topWall) topLeft(r);
    for (const QRectF& r : layout.bottomWall) topLeft(r);
    for (const QRectF& r : layout.single) leftTop(r);
    for (const QRectF& r : layout.normalSpot) topLeft(r);
    for (const QRectF& r : layout.homerSpot) topLeft(r);
    for (const QRectF& r : layout.shallowSpot) topLeft(r);
    for (const QRectF& r : layout.popupSpot) topLeft(r);
    return values;
}

std::string LayoutText(const ParkLayout& layout) {
    std::string text;
    const std::vector<double> values = LayoutValues(layout);
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += i < 7 ? std::to_string(static_cast<int>(values[i])) : SingleText(values[i]);
        text += "\r\n";
    }
    return text;
}

}  // namespace parks
