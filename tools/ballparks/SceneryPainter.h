// Everything that stands up in a park picture: walls, foul poles, the stands and their crowd, the
// scoreboard, the light towers and the land beyond.
#pragma once

#include <QPainter>
#include <QPolygonF>
#include <vector>

#include "Camera.h"
#include "Noise.h"
#include "ParkGeometry.h"
#include "ParkSpec.h"

namespace parks {

// Draws far things first, so nearer ones cover them: the land beyond, light towers, scoreboard,
// outfield stands, outfield wall, side stands, side walls, foul poles. Within each stand the back
// rows come first.
class SceneryPainter {
  public:
    SceneryPainter(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera);
    void Paint(QPainter& painter);

  private:
    // A point of the front edge of a stand, the way its rows run back from there, and what it holds.
    struct StandEdge {
        Vec3 front;     // front of the first row, at its seat height
        double nx, ny;  // outward, along the ground
        bool seats;     // false: the batter's eye, dark and empty
        bool aisle;     // stairs to the segment's right: no seats
    };

    void PaintSkyline(QPainter& painter);
    void PaintHills(QPainter& painter);
    void PaintLightTowers(QPainter& painter);
    void PaintScoreboard(QPainter& painter);
    void PaintStand(QPainter& painter, const std::vector<StandEdge>& edge, int rows, double rowDepth,
                    double rise, const QColor& seats);
    void PaintOutfieldStands(QPainter& painter);
    void PaintSideStands(QPainter& painter, int side);
    void PaintOutfieldWall(QPainter& painter);
    void PaintWallNumber(QPainter& painter, double angle, int feet);
    void PaintSideWall(QPainter& painter, int side);
    void PaintFoulPole(QPainter& painter, int side);
    void PaintPerson(QPainter& painter, const Vec3& seat);

    QPolygonF Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) const;
    void Fill(QPainter& painter, const QPolygonF& polygon, const QColor& colour) const;
    double OutfieldTopZ(double angle) const;

    const ParkSpec& m_spec;
    const ParkGeometry& m_park;
    const Camera& m_camera;
    Rng m_random;
};

}  // namespace parks
