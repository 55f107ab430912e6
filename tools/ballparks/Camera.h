// The view of a ballpark from high behind home plate, as the game's field picture shows it.
#pragma once

#include <QPointF>
#include <optional>

namespace parks {

// A point of the park in feet: x to the right (first-base side), y from home plate towards centre
// field, z up from the field.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// A pinhole camera behind and above home plate, pitched down towards centre field. The field (z = 0)
// is projected exactly; anything standing on it rises straight up the picture by the local height
// scale, so walls and poles stay upright as in a broadcast picture.
class Camera {
  public:
    // behind, height: the camera's place in feet behind and above home plate; pitchDeg: how far it
    // looks down; home: the pixel where home plate lands. The focal length is chosen so that a
    // point depthFeet straight out from home lands depthPixels above home in the picture.
    Camera(double behind, double height, double pitchDeg, QPointF home, double depthFeet, double depthPixels);

    QPointF Project(const Vec3& p) const;
    // Pixels per foot of height for a thing standing on the field at (x, y).
    double HeightScale(double x, double y) const;
    // Pixels per foot across the picture at (x, y) on the field.
    double WidthScale(double x, double y) const;
    // The field point (x, y) seen at a pixel; none above the horizon.
    std::optional<QPointF> FieldAt(QPointF pixel) const;
    // The picture row of the horizon.
    double HorizonY() const;

  private:
    struct Raw {
        double sx, sy, zc, yc;
    };
    Raw Perspective(double x, double y, double z) const;
    void SetFocal(double focal);

    double m_behind;
    double m_height;
    double m_cos;
    double m_sin;
    QPointF m_home;
    double m_focal = 1;
    double m_offsetX = 0;
    double m_offsetY = 0;
};

}  // namespace parks
