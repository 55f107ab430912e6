// The sky and the ground of a park picture.
#include "GroundPainter.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace parks {

namespace {

// Haze is the colour the sky fades to at the horizon, the fill under it, and the colour distant
// ground blends towards.
const QColor kHaze(198, 213, 229);
const QColor kSkyTop(74, 132, 206);
const QColor kChalk(246, 246, 240);

// Which of the two mowing shades a grass point gets.
bool LightStripe(Mowing mowing, double x, double y, bool infield) {
    // The axes are turned 45 degrees so the infield and the default pattern run in diagonal
    // checks. The parity test still alternates for negative cells, because floor keeps every cell
    // whole and an odd sum never gives zero.
    const double u = (x + y) / std::numbers::sqrt2;
    const double v = (y - x) / std::numbers::sqrt2;
    if (infield) return (static_cast<int>(std::floor(u / 9)) + static_cast<int>(std::floor(v / 9))) % 2 == 0;
    // Bands are 18-foot stripes across the y axis. The other patterns are 9-foot infield or
    // 24-foot outfield diagonal squares.
    if (mowing == Mowing::Bands) return static_cast<int>(std::floor(y / 18)) % 2 == 0;
    return (static_cast<int>(std::floor(u / 24)) + static_cast<int>(std::floor(v / 24))) % 2 == 0;
}

// atan2(x, y) measures the angle from the straight line out to centre field, positive towards x.
// The concourse is the 260-foot ring beyond the wall at that angle.
QColor OutsideColour(const ParkSpec& spec, const ParkGeometry& park, double x, double y) {
    // Right round the park: the concourse and the plaza.
    if (std::hypot(x, y) < park.WallDistance(std::atan2(x, y) * 180 / std::numbers::pi) + 260)
        return Shade(QColor(172, 168, 158), 0.92 + 0.1 * ValueNoise(x / 6, y / 6, spec.seed + 7));
    if (spec.backdrop == Backdrop::Skyline) {
        const double angle = std::atan2(x, y) * 180 / std::numbers::pi;
        // Water lies only past kLakeAngle and more than 380 feet beyond the wall. The stretched
        // noise makes ripples longer along x than along y.
        if (angle > kLakeAngle && std::hypot(x, y) > park.WallDistance(angle) + 380) {
            const double ripple = ValueNoise(x / 9, y / 3, spec.seed + 19);
            return Shade(QColor(50, 98, 142), 0.9 + 0.2 * ripple);
        }
        // City blocks between streets; each parcel has a roof of its own.
        constexpr double kBlock = 300;
        constexpr double kStreet = 46;
        // bx and by are kept in [0, 300) even for negative coordinates. For example, x = -10 gives
        // bx = 290. The first 46 feet of each cell are street.
        const double bx = x - kBlock * std::floor(x / kBlock);
        const double by = y - kBlock * std::floor(y / kBlock);
        if (bx < kStreet || by < kStreet) return QColor(88, 90, 96);
        // Roofs are hashed on a 90-foot lattice, so each block holds several parcels of differing
        // colour.
        const double roof = LatticeHash(static_cast<std::int64_t>(std::floor(x / 90)),
                                        static_cast<std::int64_t>(std::floor(y / 90)), spec.seed + 11);
        static const QColor kRoofs[] = {QColor(150, 146, 140), QColor(120, 116, 112), QColor(164, 110, 84),
                                        QColor(96, 124, 82),   QColor(176, 172, 166), QColor(110, 104, 98)};
        return kRoofs[static_cast<int>(roof * 6) % 6];
    }
    // Countryside: woods and meadows.
    const double n = ValueNoise(x / 260, y / 260, spec.seed + 13);
    const double fine = ValueNoise(x / 14, y / 14, spec.seed + 17);
    if (n > 0.5) return Shade(QColor(46, 78, 44), 0.8 + 0.4 * fine);
    return Shade(QColor(118, 146, 78), 0.9 + 0.2 * fine);
}

QColor GroundColour(const ParkSpec& spec, const ParkGeometry& park, double x, double y) {
    const Surface surface = park.SurfaceAt(x, y);
    // Two noise scales, about 1.7 and 0.4 feet, mottle every surface. They use separate seeds so
    // they do not line up.
    const double coarse = ValueNoise(x * 0.6, y * 0.6, spec.seed);
    const double fine = ValueNoise(x * 2.7, y * 2.7, spec.seed + 1);
    switch (surface) {
        case Surface::Grass:
        case Surface::InfieldGrass: {
            const bool light = LightStripe(spec.mowing, x, y, surface == Surface::InfieldGrass);
            return Shade(light ? spec.grassLight : spec.grassDark, 0.93 + 0.07 * coarse + 0.06 * fine);
        }
        case Surface::Dirt:
            return Shade(spec.dirt, 0.9 + 0.08 * coarse + 0.08 * fine);
        case Surface::Mound: {
            // Lit from the upper left, so its left slope is brighter.
            const double slope = std::clamp((-x - (y - 59)) / 9.0, -1.0, 1.0);
            return Shade(spec.dirt, 1.04 + 0.06 * slope + 0.05 * fine);
        }
        case Surface::Track: {
            // Track within 2.5 feet of the wall is darkened to 0.78 as the wall's shadow.
            const double shadow = park.WallGap(x, y) < 2.5 ? 0.78 : 1.0;
            return Shade(spec.dirt, (0.8 + 0.06 * coarse + 0.06 * fine) * shadow);
        }
        case Surface::Outside:
            break;
    }
    // Only Outside reaches this line, and only this ground is hazed, by its distance from home
    // plate.
    return Hazed(OutsideColour(spec, park, x, y), std::hypot(x, y));
}

QPolygonF Projected(const Camera& camera, std::initializer_list<Vec3> points) {
    QPolygonF polygon;
    for (const Vec3& p : points) polygon << camera.Project(p);
    return polygon;
}

void ChalkLine(QPainter& painter, const Camera& camera, const Vec3& a, const Vec3& b, double feet) {
    // One width is used for the whole line, taken at its midpoint. The floor of one pixel keeps
    // distant lines visible.
    const double scale = camera.WidthScale((a.x + b.x) / 2, (a.y + b.y) / 2);
    QPen pen(kChalk, std::max(1.0, feet * scale));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(camera.Project(a), camera.Project(b));
}

// A box drawn in chalk from its corner points.
void ChalkBox(QPainter& painter, const Camera& camera, const Vec3& a, const Vec3& b, const Vec3& c,
              const Vec3& d, double feet) {
    ChalkLine(painter, camera, a, b, feet);
    ChalkLine(painter, camera, b, c, feet);
    ChalkLine(painter, camera, c, d, feet);
    ChalkLine(painter, camera, d, a, feet);
}

}  // namespace

QColor Hazed(const QColor& colour, double distanceFeet) {
    // Haze starts at 650 feet and grows by 1 per 3600 feet. It reaches its 0.82 cap near 3600
    // feet, and 2450 feet gives 0.5.
    return Mix(colour, kHaze, std::clamp((distanceFeet - 650) / 3600, 0.0, 0.82));
}

void PaintSky(QImage& image, const Camera& camera) {
    QPainter painter(&image);
    // A floor of 20 rows keeps the gradient from collapsing when the horizon lies above the image.
    // Everything below it is left plain haze for PaintGround.
    const double horizon = std::max(camera.HorizonY(), 20.0);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, kSkyTop);
    sky.setColorAt(1, kHaze);
    painter.fillRect(image.rect(), kHaze);
    painter.fillRect(QRectF(0, 0, image.width(), horizon), sky);
}

void PaintGround(QImage& image, const ParkSpec& spec, const ParkGeometry& park, const Camera& camera) {
    // Each pixel averages a 2x2 grid of samples at quarter offsets.
    constexpr int kSamples = 2;
    for (int py = 0; py < image.height(); ++py) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < image.width(); ++px) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const QPointF at(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
                    const auto field = camera.FieldAt(at);
                    const QColor c =
                        field ? GroundColour(spec, park, field->x(), field->y()) : QColor::fromRgb(row[px]);
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            }
            constexpr int n = kSamples * kSamples;
            row[px] = qRgb(r / n, g / n, b / n);
        }
    }
}

void PaintMarkings(QPainter& painter, const ParkSpec& spec, const ParkGeometry& park, const Camera& camera) {
    painter.setRenderHint(QPainter::Antialiasing);
    // Widths are in feet and become pixels through WidthScale at each line.
    constexpr double kLine = 0.5;
    constexpr double kThin = 0.3;
    // Foul lines, from home plate to the poles.
    for (int side : {-1, 1})
        ChalkLine(painter, camera, ParkGeometry::Base(0),
                  ParkGeometry::Polar(side * ParkGeometry::kFoulLineAngle, park.LineLength(side)), kLine);
    // The batter's boxes either side of the plate and the catcher's box behind it.
    for (int side : {-1, 1}) {
        const double inner = side * 1.2;
        const double outer = side * 5.2;
        ChalkBox(painter, camera, {inner, -2.3, 0}, {outer, -2.3, 0}, {outer, 3.7, 0}, {inner, 3.7, 0},
                 kThin);
        ChalkLine(painter, camera, {side * 1.8, -2.3, 0}, {side * 1.8, -8, 0}, kThin);
    }
    ChalkLine(painter, camera, {-1.8, -8, 0}, {1.8, -8, 0}, kThin);
    // The coaches' boxes beside first and third, and the runner's lane to first.
    for (int side : {-1, 1}) {
        ChalkBox(painter, camera, park.AlongLine(side, 55, 15), park.AlongLine(side, 75, 15),
                 park.AlongLine(side, 75, 25), park.AlongLine(side, 55, 25), kThin);
    }
    // Only side 1 gets the runner's lane.
    ChalkLine(painter, camera, park.AlongLine(1, 45, 3), park.AlongLine(1, 90, 3), kThin);

    // On-deck circles between home and the dugouts.
    for (int side : {-1, 1}) {
        QPolygonF circle;
        const Vec3 centre = park.AlongLine(side, 18, 30);
        // The circle is traced as 32 points of radius 2.6 feet on the field, so projection
        // foreshortens it into an ellipse.
        for (int i = 0; i < 32; ++i) {
            const double a = i * 2 * std::numbers::pi / 32;
            circle << camera.Project({centre.x + 2.6 * std::cos(a), centre.y + 2.6 * std::sin(a), 0});
        }
        painter.setPen(QPen(kChalk, 1));
        painter.setBrush(Shade(spec.dirt, 0.85));
        painter.drawPolygon(circle);
    }

    // Bases: the bags a little larger than life so they read at this size.
    painter.setPen(QPen(QColor(200, 200, 196), 0.8));
    painter.setBrush(QColor(252, 252, 250));
    constexpr double kBag = 2.4;
    // u runs along the first-base line and v along the third-base line, both turned 45 degrees
    // from x and y. Each bag's near corner sits at (u, v) and it extends kBag along both.
    auto bag = [&](double u, double v) {
        const double s = 1 / std::numbers::sqrt2;
        auto at = [&](double du, double dv) {
            return Vec3{((u + du) - (v + dv)) * s, ((u + du) + (v + dv)) * s, 0};
        };
        painter.drawPolygon(Projected(camera, {at(0, 0), at(kBag, 0), at(kBag, kBag), at(0, kBag)}));
    };
    const double base = ParkGeometry::kBasePath;
    // First base spans u from base - kBag to base, so it ends at the corner, inside fair ground.
    // Second base is centred on the corner.
    bag(base - kBag, 0);                    // first: inside the line
    bag(base - kBag / 2, base - kBag / 2);  // second: on the corner
    bag(0, base - kBag);                    // third
    // Home plate, its point towards the catcher.
    constexpr double kPlate = 0.71 * 1.5;
    // The flat edge faces the pitcher at y = 2 * kPlate, and the point sits at the origin.
    painter.drawPolygon(Projected(camera, {{-kPlate, 2 * kPlate, 0},
                                           {kPlate, 2 * kPlate, 0},
                                           {kPlate, kPlate, 0},
                                           {0, 0, 0},
                                           {-kPlate, kPlate, 0}}));
    // The pitcher's plate.
    const double rubber = ParkGeometry::kRubberDistance;
    // The rubber is 2.6 feet wide and 0.7 deep. Its front edge is kRubberDistance from home.
    painter.drawPolygon(Projected(
        camera, {{-1.3, rubber, 0}, {1.3, rubber, 0}, {1.3, rubber + 0.7, 0}, {-1.3, rubber + 0.7, 0}}));
}

}  // namespace parks
