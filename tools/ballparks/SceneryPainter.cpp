// Everything that stands up in a park picture.
#include "SceneryPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "GroundPainter.h"
#include "ParkLayout.h"

namespace parks {

namespace {

const QColor kConcrete(166, 162, 154);
const QColor kPoleYellow(250, 206, 22);
// The tread and riser colour wherever a StandEdge has no seats: the batter's eye behind centre
// field.
const QColor kBattersEye(28, 48, 34);

// The side stands have 40 rows, each 2.8 feet deep and 1.9 feet higher, so the top row stands 76
// feet above the side wall's top.
constexpr int kSideRows = 40;
constexpr double kSideRowDepth = 2.8;
constexpr double kSideRise = 1.9;
constexpr double kSideAisleEvery = 42;  // feet along the line between aisles
constexpr double kEyeHalfAngle = 8.5;   // the batter's eye behind centre field
// The outfield seats run from -52 to 52 degrees, 7 degrees past each foul pole.
constexpr double kStandEndAngle = 52;   // the outfield seats reach round into foul ground

// Twelve shirts and five skins: PaintPerson picks with Below(12) and Below(5), so those counts
// must match these tables.
const QColor kShirts[] = {QColor(245, 245, 245), QColor(30, 40, 80),   QColor(200, 30, 40),
                          QColor(40, 80, 170),   QColor(235, 200, 40), QColor(60, 60, 64),
                          QColor(150, 150, 156), QColor(40, 120, 60),  QColor(120, 190, 230),
                          QColor(230, 120, 40),  QColor(20, 20, 24),   QColor(190, 60, 120)};
const QColor kSkins[] = {QColor(241, 200, 170), QColor(224, 172, 130), QColor(190, 136, 96),
                         QColor(140, 96, 66), QColor(96, 64, 44)};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The four corners of a rectangle, as QTransform::quadToQuad wants them (QPolygonF(QRectF) closes
// the ring with a fifth point).
QPolygonF Corners(const QRectF& r) {
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

}  // namespace

// m_random is seeded from the park's seed. Every painter below draws from this one stream in call
// order, so reordering the painters or changing any count changes every later draw.
SceneryPainter::SceneryPainter(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera)
    : m_spec(spec), m_park(park), m_camera(camera), m_random(spec.seed) {}

// There is no depth test, so pieces are painted back to front and each covers what it overlaps.
// The order is backdrop, towers, scoreboard, outfield stands and wall, then side stands, side
// walls and poles.
void SceneryPainter::Paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_spec.backdrop == Backdrop::Skyline)
        PaintSkyline(painter);
    else
        PaintHills(painter);
    // The towers stand 14 feet behind the outfield stands' back row, so they are painted before
    // the stands.
    PaintLightTowers(painter);
    PaintScoreboard(painter);
    PaintOutfieldStands(painter);
    PaintOutfieldWall(painter);
    for (int side : {-1, 1}) PaintSideStands(painter, side);
    for (int side : {-1, 1}) PaintSideWall(painter, side);
    for (int side : {-1, 1}) PaintFoulPole(painter, side);
}

// Projects the four corners in the order given; callers list them round the edge.
QPolygonF SceneryPainter::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) const {
    return QPolygonF({m_camera.Project(a), m_camera.Project(b), m_camera.Project(c), m_camera.Project(d)});
}

void SceneryPainter::Fill(QPainter& painter, const QPolygonF& polygon, const QColor& colour) const {
    // An outline in the fill colour closes the hairline seams between neighbouring pieces.
    painter.setPen(QPen(colour, 0.7));
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

// The top of the last outfield row is 1 foot below the wall top plus 26 rises: a 10-foot wall
// gives 50.6 feet.
double SceneryPainter::OutfieldTopZ(double angle) const {
    return m_park.WallHeight(angle) - 1 + kOutfieldRows * kRowRise;
}

void SceneryPainter::PaintSkyline(QPainter& painter) {
    struct Building {
        Vec3 at;  // middle of the front, on the ground
        double width, depth, height;
        QColor facade;
    };
    static const QColor kFacades[] = {QColor(120, 138, 160), QColor(176, 168, 150), QColor(96, 110, 128),
                                      QColor(150, 154, 160), QColor(188, 180, 168), QColor(84, 100, 120),
                                      QColor(160, 112, 92),  QColor(134, 146, 136)};
    std::vector<Building> city;
    for (int i = 0; i < 520; ++i) {
        // Buildings cover -72 to 0 degrees; the lake, with its boats, starts at 12.
        const double angle = m_random.Uniform(-72, kLakeAngle - 6);
        const double distance = m_park.WallDistance(angle) + m_random.Uniform(330, 1500);
        // Low blocks round the park, towers further off, clustered downtown beyond left-centre.
        const double downtown = std::exp(-std::pow((angle + 22) / 20, 2));
        // Height grows with distance past 600 feet: at 1600 feet with a factor of 1 it is 35 + 220
        // = 255 before downtown, and never below 30 after the max.
        const double height =
            35 + (distance - 600) * 0.22 * m_random.Uniform(0.5, 1.4) + downtown * m_random.Uniform(80, 420);
        // A braced list evaluates its elements in order, so width, depth and facade draw from the
        // stream in a fixed order.
        city.push_back({ParkGeometry::Polar(angle, distance), m_random.Uniform(50, 120),
                        m_random.Uniform(50, 120), std::max(30.0, height), kFacades[m_random.Below(8)]});
    }
    // Sailboats out on the lake.
    for (int i = 0; i < 14; ++i) {
        const double angle = m_random.Uniform(kLakeAngle + 6, 75);
        const Vec3 hull =
            ParkGeometry::Polar(angle, m_park.WallDistance(angle) + m_random.Uniform(500, 1500));
        // Feet to pixels across, at the hull: the sail is 14 feet wide, the hull 20 feet long and
        // the mast 30 feet high.
        const double ws = m_camera.WidthScale(hull.x, hull.y);
        const QPointF at = m_camera.Project(hull);
        const QPointF mast = m_camera.Project({hull.x, hull.y, 30});
        painter.setPen(Qt::NoPen);
        painter.setBrush(Hazed(QColor(250, 250, 246), hull.y));
        painter.drawPolygon(QPolygonF({at, mast, QPointF(at.x() + 14 * ws, at.y())}));
        painter.setBrush(Hazed(QColor(60, 60, 70), hull.y));
        painter.drawRect(QRectF(at.x() - 3 * ws, at.y(), 20 * ws, std::max(1.0, 3 * ws)));
    }
    // Sorted by y, farthest first, so nearer buildings paint over farther ones; the boats, drawn
    // already, lie behind them all.
    std::sort(city.begin(), city.end(), [](const Building& a, const Building& b) { return a.at.y > b.at.y; });
    for (const Building& b : city) {
        const double distance = std::hypot(b.at.x, b.at.y);
        const double l = b.at.x - b.width / 2;
        const double r = b.at.x + b.width / 2;
        const double front = b.at.y;
        const double back = b.at.y + b.depth;
        // Roof, the side that faces the camera, then the front.
        Fill(painter,
             Quad({l, front, b.height}, {r, front, b.height}, {r, back, b.height}, {l, back, b.height}),
             Hazed(Shade(b.facade, 1.12), distance));
        // The visible side is the one towards the centre-field line: a building right of it shows
        // its left side.
        const double sx = b.at.x > 0 ? l : r;
        Fill(painter, Quad({sx, front, 0}, {sx, back, 0}, {sx, back, b.height}, {sx, front, b.height}),
             Hazed(Shade(b.facade, 0.72), distance));
        Fill(painter, Quad({l, front, 0}, {r, front, 0}, {r, front, b.height}, {l, front, b.height}),
             Hazed(b.facade, distance));
        // Floors of windows.
        painter.setPen(QPen(Hazed(Shade(b.facade, 0.62), distance), 0.7));
        // A line every 12 feet of height, stopping 5 feet below the roof and 5 feet in from each
        // edge.
        for (double z = 12; z < b.height - 5; z += 12)
            painter.drawLine(m_camera.Project({l + 5, front, z}), m_camera.Project({r - 5, front, z}));
    }
}

void SceneryPainter::PaintHills(QPainter& painter) {
    // Two ridges, the far one paler, then woods round the park.
    struct Ridge {
        double distance, low, high;
        QColor colour;
        std::uint32_t seed;
    };
    // The far ridge is painted first, so the nearer one covers its foot. Each ridge's seed is
    // offset from the park's so their outlines differ.
    const Ridge ridges[] = {{3000, 520, 1100, QColor(96, 122, 126), m_spec.seed + 31},
                            {2200, 260, 620, QColor(62, 96, 64), m_spec.seed + 37}};
    for (const Ridge& ridge : ridges) {
        QPolygonF hill;
        // Crest points every degree from -85 to 85. Two noise octaves weighted 0.65 and 0.35 give
        // 0 to 1, which maps between low and high: n = 0.5 on the far ridge gives 810 feet.
        for (double a = -85; a <= 85; a += 1) {
            const double n =
                0.65 * ValueNoise(a / 18, 0.5, ridge.seed) + 0.35 * ValueNoise(a / 5, 1.5, ridge.seed);
            hill << m_camera.Project(
                ParkGeometry::Polar(a, ridge.distance, ridge.low + (ridge.high - ridge.low) * n));
        }
        // The outline returns along the ground at 80% of the distance, closing the polygon below
        // the crest.
        for (double a = 85; a >= -85; a -= 1)
            hill << m_camera.Project(ParkGeometry::Polar(a, ridge.distance * 0.8));
        Fill(painter, hill, Hazed(ridge.colour, ridge.distance));
    }
    struct Tree {
        Vec3 at;
        double size;
        QColor colour;
    };
    std::vector<Tree> trees;
    for (int i = 0; i < 1400; ++i) {
        const double angle = m_random.Uniform(-80, 80);
        const double distance = m_park.WallDistance(angle) + m_random.Uniform(240, 1500);
        const Vec3 at = ParkGeometry::Polar(angle, distance);
        // Where the coarse noise, about 260-foot cells, is below 0.42, the spot stays open meadow.
        // Its angle and distance draws are still spent, but size and colour are drawn only for
        // kept trees.
        if (ValueNoise(at.x / 260, at.y / 260, m_spec.seed + 13) < 0.42) continue;  // meadow
        trees.push_back(
            {at, m_random.Uniform(28, 55), Shade(QColor(44, 80, 42), m_random.Uniform(0.7, 1.25))});
    }
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.at.y > b.at.y; });
    painter.setPen(Qt::NoPen);
    for (const Tree& t : trees) {
        // Each crown is an ellipse as wide as the tree's size and 1.2 times as tall, centred 0.6
        // of the size above the ground.
        const QPointF c = m_camera.Project({t.at.x, t.at.y, t.size * 0.6});
        const double w = t.size * m_camera.WidthScale(t.at.x, t.at.y);
        const double h = t.size * 1.2 * m_camera.HeightScale(t.at.x, t.at.y);
        painter.setBrush(Hazed(t.colour, std::hypot(t.at.x, t.at.y)));
        painter.drawEllipse(c, w / 2, h / 2);
    }
}

void SceneryPainter::PaintLightTowers(QPainter& painter) {
    // Four towers at ±13 and ±38 degrees, each rising 70 feet above the top of the stands.
    for (double angle : {-38.0, -13.0, 13.0, 38.0}) {
        const double distance = m_park.WallDistance(angle) + kStandGap + kOutfieldRows * kRowDepth + 14;
        const double top = OutfieldTopZ(angle) + 70;
        const Vec3 foot = ParkGeometry::Polar(angle, distance);
        const double ws = m_camera.WidthScale(foot.x, foot.y);
        painter.setPen(QPen(QColor(120, 122, 126), std::max(1.5, 3 * ws)));
        painter.drawLine(m_camera.Project(foot), m_camera.Project({foot.x, foot.y, top}));
        // The bank of lamps.
        const double half = 19;
        // The lamp bank is 38 feet wide and 18 high, a flat quad at constant y.
        const QPolygonF bank = Quad({foot.x - half, foot.y, top}, {foot.x + half, foot.y, top},
                                    {foot.x + half, foot.y, top + 18}, {foot.x - half, foot.y, top + 18});
        Fill(painter, bank, QColor(70, 72, 78));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 252, 232));
        // Three rows of six lamps, 6.1 feet apart and starting 4 feet in, so the last column sits
        // 15.5 feet from the mast, inside the 19-foot half width.
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 6; ++col) {
                const QPointF lamp =
                    m_camera.Project({foot.x - half + 4 + col * 6.1, foot.y, top + 3.5 + row * 5.5});
                painter.drawEllipse(lamp, std::max(0.8, 2.0 * ws), std::max(0.8, 2.0 * ws));
            }
        }
    }
}

void SceneryPainter::PaintScoreboard(QPainter& painter) {
    // The board stands centred 8 feet behind the outfield stands' back row, its bottom 6 feet
    // above their top; it is 128 feet wide and 42 high.
    const double y = m_park.WallDistance(0) + kStandGap + kOutfieldRows * kRowDepth + 8;
    const double base = OutfieldTopZ(0) + 6;
    constexpr double kHalf = 64;
    constexpr double kHigh = 42;
    // Legs, frame, then the dark board with the park's name in lights.
    painter.setPen(QPen(QColor(60, 62, 66), std::max(2.0, 4 * m_camera.WidthScale(0, y))));
    // Two legs at ±38.4 feet run from the ground to the board's bottom.
    for (double x : {-kHalf * 0.6, kHalf * 0.6})
        painter.drawLine(m_camera.Project({x, y, 0}), m_camera.Project({x, y, base}));
    Fill(painter,
         Quad({-kHalf, y, base}, {kHalf, y, base}, {kHalf, y, base + kHigh}, {-kHalf, y, base + kHigh}),
         QColor(28, 70, 46));
    const QPolygonF board = Quad({-kHalf + 3, y, base + 3}, {kHalf - 3, y, base + 3},
                                 {kHalf - 3, y, base + kHigh - 3}, {-kHalf + 3, y, base + kHigh - 3});
    Fill(painter, board, QColor(16, 18, 20));

    // The name is laid out in a 1000 × 150 box that quadToQuad maps onto a 13-foot band near the
    // board's top; when no mapping exists, the name is skipped.
    const QRectF nameBox(0, 0, 1000, 150);
    QTransform toBoard;
    if (QTransform::quadToQuad(Corners(nameBox),
                               Quad({-kHalf + 6, y, base + kHigh - 4}, {kHalf - 6, y, base + kHigh - 4},
                                    {kHalf - 6, y, base + kHigh - 17}, {-kHalf + 6, y, base + kHigh - 17}),
                               toBoard)) {
        painter.save();
        // Combining keeps whatever transform the painter already had.
        painter.setTransform(toBoard, true);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(120);
        const QString name = QString::fromStdString(m_spec.displayName);
        // Shrinks the font 4 pixels at a time until the name fits 950 box pixels, stopping at 20
        // pixels even if it still does not fit.
        while (font.pixelSize() > 20 && QFontMetricsF(font).horizontalAdvance(name) > nameBox.width() * 0.95)
            font.setPixelSize(font.pixelSize() - 4);
        painter.setFont(font);
        painter.setPen(QColor(255, 196, 64));
        painter.drawText(nameBox, Qt::AlignCenter, name);
        painter.restore();
    }
    // The line score: two rows of lamps.
    painter.setPen(Qt::NoPen);
    const double ws = m_camera.WidthScale(0, y);
    // Two rows of twelve lamps 9.6 feet apart: the first nine white, the last three amber.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 12; ++col) {
            const QPointF lamp = m_camera.Project({-kHalf + 12 + col * 9.6, y, base + 8 + row * 8});
            painter.setBrush(col < 9 ? QColor(250, 250, 240) : QColor(255, 196, 64));
            painter.drawRect(QRectF(lamp.x() - 1.5 * ws, lamp.y() - 2 * ws, 3 * ws, 4 * ws));
        }
    }
}

// Each fan spends three draws: the shirt, the cap chance, then the cap or skin colour.
void SceneryPainter::PaintPerson(QPainter& painter, const Vec3& seat) {
    const double ws = m_camera.WidthScale(seat.x, seat.y);
    const double hs = m_camera.HeightScale(seat.x, seat.y);
    const QPointF foot = m_camera.Project(seat);
    // Seen from high up, a seated fan shows his shoulders and lap as much as his height.
    const double bodyW = std::max(1.0, 1.7 * ws);
    // The floors keep a far fan at least about a pixel in size: with ws 2 and hs 0.8 the body is
    // 3.4 wide and max(1.2, 1.84, 3.0) = 3 high.
    const double bodyH = std::max({1.2, 2.3 * hs, 1.5 * ws});
    const double head = std::max(0.7, 0.5 * ws);
    painter.setBrush(kShirts[m_random.Below(12)]);
    painter.drawRect(QRectF(foot.x() - bodyW / 2, foot.y() - bodyH, bodyW, bodyH));
    // A quarter of the fans wear a cap coloured from the shirt table; the rest show a bare head.
    const QColor hat = m_random.Chance(0.25) ? kShirts[m_random.Below(12)] : kSkins[m_random.Below(5)];
    painter.setBrush(hat);
    painter.drawEllipse(QPointF(foot.x(), foot.y() - bodyH - head * 0.8), head, head);
}

// Each edge entry is a front point along the stand, with an outward unit direction (nx, ny) and
// the seats and aisle flags of the piece starting there. The back wall goes first, then the rows
// from last to first, so nearer rows cover farther ones.
void SceneryPainter::PaintStand(QPainter& painter, const std::vector<StandEdge>& edge, int rows,
                                double rowDepth, double rise, const QColor& seats) {
    // A point out feet from the front along the normal, and z feet above the front's height.
    auto at = [&](const StandEdge& e, double out, double z) {
        return Vec3{e.front.x + e.nx * out, e.front.y + e.ny * out, e.front.z + z};
    };
    // The top of the stand: a back wall above the last row.
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        // The back wall reaches from one rise below the top row's height to 9 feet above it.
        const double out = rows * rowDepth;
        const double z = rows * rise;
        Fill(painter,
             Quad(at(edge[i], out, z - rise), at(edge[i + 1], out, z - rise), at(edge[i + 1], out, z + 9),
                  at(edge[i], out, z + 9)),
             Shade(kConcrete, 0.86));
    }
    for (int row = rows - 1; row >= 0; --row) {
        const double out0 = row * rowDepth;
        const double out1 = out0 + rowDepth;
        const double z0 = row * rise;
        const double z1 = z0 + rise;
        // Every other row is 8% darker.
        const double stripe = row % 2 == 0 ? 1.0 : 0.92;
        for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
            const StandEdge& a = edge[i];
            const StandEdge& b = edge[i + 1];
            // The batter's eye where there are no seats, bare concrete on aisles, and the park's
            // seat colour otherwise.
            const QColor tread = !a.seats ? kBattersEye : a.aisle ? kConcrete : Shade(seats, stripe);
            // The riser behind this row, then the row's own floor and seats.
            Fill(painter, Quad(at(a, out1, z0), at(b, out1, z0), at(b, out1, z1), at(a, out1, z1)),
                 !a.seats ? Shade(kBattersEye, 0.8) : Shade(kConcrete, 0.7));
            Fill(painter, Quad(at(a, out0, z0), at(b, out0, z0), at(b, out1, z0), at(a, out1, z0)), tread);
            // No fans sit on the batter's eye or in aisles.
            if (!a.seats || a.aisle) continue;
            const Vec3 pa = at(a, out0 + rowDepth * 0.55, z0);
            const Vec3 pb = at(b, out0 + rowDepth * 0.55, z0);
            const double length = std::hypot(pb.x - pa.x, pb.y - pa.y);
            // One place per 1.8 feet, at least one, each filled with chance 0.88: a 0.75-degree
            // piece at 400 feet is 5.24 feet long and gets 3 places.
            const int places = std::max(1, static_cast<int>(std::lround(length / 1.8)));
            painter.setPen(Qt::NoPen);
            for (int s = 0; s < places; ++s) {
                if (!m_random.Chance(0.88)) continue;
                const double t = (s + 0.5) / places;
                PaintPerson(painter,
                            {pa.x + (pb.x - pa.x) * t, pa.y + (pb.y - pa.y) * t, pa.z + (pb.z - pa.z) * t});
            }
        }
    }
}

void SceneryPainter::PaintOutfieldStands(QPainter& painter) {
    std::vector<StandEdge> edge;
    constexpr double kStep = 0.75;
    for (double angle = -kStandEndAngle; angle <= kStandEndAngle + 1e-9; angle += kStep) {
        // Each front point stands kStandGap behind the wall and 1 foot below its top, and rows use
        // kRowDepth and kRowRise, the same figures OutfieldSeat uses.
        const Vec3 front =
            ParkGeometry::Polar(angle, m_park.WallDistance(angle) + kStandGap, m_park.WallHeight(angle) - 1);
        const double rad = Radians(angle);
        // A piece is an aisle where |angle| + 4 lies within one step past a multiple of 9, that is
        // near 5, 14, 23, 32, 41 and 50 degrees on each side.
        const bool aisle = std::fmod(std::abs(angle) + 4.0, 9.0) < kStep - 1e-9;
        // The normal points straight out from home; within 8.5 degrees of centre there are no
        // seats.
        edge.push_back({front, std::sin(rad), std::cos(rad), std::abs(angle) > kEyeHalfAngle, aisle});
    }
    PaintStand(painter, edge, kOutfieldRows, kRowDepth, kRowRise, m_spec.seats);
}

void SceneryPainter::PaintSideStands(QPainter& painter, int side) {
    std::vector<StandEdge> edge;
    const double s = 1 / std::numbers::sqrt2;
    // The side stands run from 36 feet behind home to 40 feet past the pole, in 3-foot pieces.
    const double end = m_park.LineLength(side) + 40;
    constexpr double kStep = 3;
    for (double along = -36; along <= end; along += kStep) {
        const Vec3 front =
            m_park.AlongLine(side, along, m_park.FoulWidth(along) + 3, ParkGeometry::kSideWallHeight);
        // Aisles come every 42 feet, starting at along -36: -36, 6, 48 and so on.
        const bool aisle = std::fmod(along + 36, kSideAisleEvery) < kStep - 1e-9;
        // (side, -1)/√2 is the unit direction out of the field, away from the foul line.
        edge.push_back({front, side * s, -s, true, aisle});
    }
    PaintStand(painter, edge, kSideRows, kSideRowDepth, kSideRise, m_spec.seats);
}

void SceneryPainter::PaintWallNumber(QPainter& painter, double angle, int feet) {
    const double height = m_park.WallHeight(angle);
    const double wall = m_park.WallDistance(angle);
    // Text is at most 6 feet high, or 0.55 of a low wall, centred at half the height but no higher
    // than 6.5 feet. A 10-foot wall gives 5.5-foot text from 2.25 to 7.75 feet.
    const double text = std::min(6.0, height * 0.55);
    const double middle = std::min(height * 0.5, 6.5);
    const double halfWidth = text * 1.05;
    // The half width in feet becomes degrees at the wall's distance: 6.3 feet at 400 gives about
    // 0.9 degrees.
    const double span = halfWidth / wall * 180 / std::numbers::pi;
    // Painted on the wall's face, a hand's breadth in front of it.
    auto on = [&](double a, double z) { return ParkGeometry::Polar(a, m_park.WallDistance(a) - 0.2, z); };
    const QPolygonF face = Quad(on(angle - span, middle + text / 2), on(angle + span, middle + text / 2),
                                on(angle + span, middle - text / 2), on(angle - span, middle - text / 2));
    const QRectF box(0, 0, 300, 140);
    QTransform toWall;
    // Maps the 300 × 140 text box onto the quad on the wall face; when no mapping exists, that
    // number is left off.
    if (!QTransform::quadToQuad(Corners(box), face, toWall)) return;
    painter.save();
    painter.setTransform(toWall, true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(150);
    painter.setFont(font);
    painter.setPen(m_spec.wallNumbers);
    painter.drawText(box, Qt::AlignCenter, QString::number(feet));
    painter.restore();
}

void SceneryPainter::PaintOutfieldWall(QPainter& painter) {
    // 180 strips of half a degree from pole to pole; the small epsilon keeps the loop from adding
    // a strip past 45.
    constexpr double kStep = 0.5;
    // Ivy leaves use their own stream, so whether a park has ivy does not shift m_random's draws
    // for the side stands painted later.
    Rng ivy(m_spec.seed + 5);
    for (double angle = -ParkGeometry::kFoulLineAngle; angle < ParkGeometry::kFoulLineAngle - 1e-9;
         angle += kStep) {
        const double a1 = angle + kStep;
        const double r0 = m_park.WallDistance(angle);
        const double r1 = m_park.WallDistance(a1);
        const double h0 = m_park.WallHeight(angle);
        const double h1 = m_park.WallHeight(a1);
        // Padded panels about eight feet wide, every other one a shade darker.
        const int panel = static_cast<int>(std::floor((angle + 45) * r0 * std::numbers::pi / 180 / 8));
        QColor face = Shade(m_spec.wall, panel % 2 == 0 ? 1.0 : 0.94);
        // Ivy replaces the panels with a noise shade from 0.85 to 1.15 along the wall.
        if (m_spec.ivy) face = Shade(m_spec.wall, 0.85 + 0.3 * ValueNoise(angle * 1.7, 0.5, m_spec.seed + 3));
        Fill(painter,
             Quad(ParkGeometry::Polar(angle, r0), ParkGeometry::Polar(a1, r1),
                  ParkGeometry::Polar(a1, r1, h1), ParkGeometry::Polar(angle, r0, h0)),
             face);
        if (m_spec.ivy) {
            painter.setPen(Qt::NoPen);
            // Six leaves per strip, each at a random angle in the strip, from 0.5 feet up to 0.8
            // below the top, just in front of the face.
            for (int leaf = 0; leaf < 6; ++leaf) {
                const double la = ivy.Uniform(angle, a1);
                const double lz = ivy.Uniform(0.5, m_park.WallHeight(la) - 0.8);
                const Vec3 p = ParkGeometry::Polar(la, m_park.WallDistance(la) - 0.1, lz);
                painter.setBrush(Shade(m_spec.wall, ivy.Uniform(0.7, 1.35)));
                const double size = 0.9 * m_camera.WidthScale(p.x, p.y);
                painter.drawEllipse(m_camera.Project(p), size, size * 0.8);
            }
        }
        // The cap along the top: the home-run line.
        const QColor cap = m_spec.ivy ? QColor(150, 86, 64) : QColor(240, 200, 40);
        Fill(painter,
             Quad(ParkGeometry::Polar(angle, r0, h0 - 0.7), ParkGeometry::Polar(a1, r1, h1 - 0.7),
                  ParkGeometry::Polar(a1, r1, h1), ParkGeometry::Polar(angle, r0, h0)),
             cap);
    }
    // The numbers go on after every strip, so nothing covers them. They show the spec's integer
    // distances, which the wall meets exactly at each zone angle.
    for (std::size_t z = 0; z < ParkGeometry::kZoneAngle.size(); ++z)
        PaintWallNumber(painter, ParkGeometry::kZoneAngle[z], m_spec.wallDistance[z]);
}

void SceneryPainter::PaintSideWall(QPainter& painter, int side) {
    const double line = m_park.LineLength(side);
    const double h = ParkGeometry::kSideWallHeight;
    const QColor wall = Shade(m_spec.wall, 0.9);
    constexpr double kStep = 3;
    // From 36 feet behind home to the pole in 3-foot pieces; the last piece is cut short at the
    // line's length.
    for (double along = -36; along < line - 1e-9; along += kStep) {
        const double a1 = std::min(along + kStep, line);
        const double w0 = m_park.FoulWidth(along);
        const double w1 = m_park.FoulWidth(a1);
        // The dugouts: dark openings under a white roof edge.
        const bool dugout = along >= 24 && a1 <= 72;
        Fill(painter,
             Quad(m_park.AlongLine(side, along, w0), m_park.AlongLine(side, a1, w1),
                  m_park.AlongLine(side, a1, w1, h), m_park.AlongLine(side, along, w0, h)),
             dugout ? QColor(26, 26, 30) : wall);
        Fill(painter,
             Quad(m_park.AlongLine(side, along, w0, h - 0.5), m_park.AlongLine(side, a1, w1, h - 0.5),
                  m_park.AlongLine(side, a1, w1, h), m_park.AlongLine(side, along, w0, h)),
             dugout ? QColor(236, 236, 232) : Shade(wall, 0.8));
    }
    // The short wall that closes foul ground at the pole, as tall as the outfield wall there.
    const double end = m_park.WallHeight(side * ParkGeometry::kFoulLineAngle);
    const double width = m_park.FoulWidth(line);
    Fill(painter,
         Quad(m_park.AlongLine(side, line, 0), m_park.AlongLine(side, line, width),
              m_park.AlongLine(side, line, width, end), m_park.AlongLine(side, line, 0, end)),
         Shade(m_spec.wall, 0.8));
}

void SceneryPainter::PaintFoulPole(QPainter& painter, int side) {
    const Vec3 foot = ParkGeometry::Polar(side * ParkGeometry::kFoulLineAngle, m_park.LineLength(side));
    // PoleHeight makes the pole's top meet the top of the layout's pole marker.
    const double height = PoleHeight(m_camera, m_park, side);
    const QPointF base = m_camera.Project(foot);
    const QPointF top = m_camera.Project({foot.x, foot.y, height});
    // The screen on the pole's fair side, towards centre field.
    const double screen = 3 * m_camera.WidthScale(foot.x, foot.y);
    // The screen leans to the fair side: leftwards on the first-base pole, rightwards on the
    // third-base pole.
    const double toward = -side * screen;
    // The screen starts 30% up the pole, and its top corner sits 4 pixels below the pole's top.
    const QPointF low(base.x(), base.y() - (base.y() - top.y()) * 0.3);
    QPolygonF mesh({low, QPointF(low.x() + toward, low.y()), QPointF(top.x() + toward, top.y() + 4), top});
    painter.setPen(QPen(Shade(kPoleYellow, 0.8), 0.6));
    painter.setBrush(QColor(kPoleYellow.red(), kPoleYellow.green(), kPoleYellow.blue(), 110));
    painter.drawPolygon(mesh);
    // The pole is at least 3 pixels wide, so a far pole stays visible.
    const double width = std::max(3.0, 1.6 * m_camera.WidthScale(foot.x, foot.y));
    painter.setPen(QPen(Shade(kPoleYellow, 0.7), 0.8));
    painter.setBrush(kPoleYellow);
    painter.drawRect(QRectF(base.x() - width / 2, top.y(), width, base.y() - top.y()));
}

}  // namespace parks
