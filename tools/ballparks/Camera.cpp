// The view of a ballpark from high behind home plate.
#include "Camera.h"

#include <cmath>
#include <numbers>

namespace parks {

Camera::Camera(double behind, double height, double pitchDeg, QPointF home, double depthFeet,
               double depthPixels)
    : m_behind(behind),
      m_height(height),
      m_cos(std::cos(pitchDeg * std::numbers::pi / 180)),
      m_sin(std::sin(pitchDeg * std::numbers::pi / 180)),
      m_home(home) {
    // The depth on the picture grows with the focal length; bisect for the one that puts the given
    // point at the given height above home.
    double lo = 10;
    double hi = 100000;
    // Rise grows with the focal length, so a rise short of depthPixels moves lo up and anything
    // else moves hi down. One hundred halvings shrink the span from 10 to 100000 far below any
    // visible difference. A target outside that span ends at the nearer end.
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        SetFocal(mid);
        const double rise = m_home.y() - Project({0, depthFeet, 0}).y();
        (rise < depthPixels ? lo : hi) = mid;
    }
    SetFocal((lo + hi) / 2);
}

void Camera::SetFocal(double focal) {
    m_focal = focal;
    // Zeroing the offsets first makes Perspective return home's raw position, so the shift below
    // lands home plate exactly on m_home for this focal length.
    m_offsetX = 0;
    m_offsetY = 0;
    const Raw home = Perspective(0, 0, 0);
    m_offsetX = m_home.x() - home.sx;
    m_offsetY = m_home.y() - home.sy;
}

Camera::Raw Camera::Perspective(double x, double y, double z) const {
    const double vy = y + m_behind;
    const double vz = z - m_height;
    // The view is rotated about the x axis by the pitch: zc is depth along the view direction and
    // yc is height across it.
    const double zc = vy * m_cos - vz * m_sin;
    const double yc = vy * m_sin + vz * m_cos;
    return {m_offsetX + m_focal * x / zc, m_offsetY - m_focal * yc / zc, zc, yc};
}

QPointF Camera::Project(const Vec3& p) const {
    const Raw ground = Perspective(p.x, p.y, 0);
    // Height is left out of the perspective. The ground point is found first, then lifted by z
    // feet at that spot's rate, so upright things stay vertical.
    return {ground.sx, ground.sy - p.z * HeightScale(p.x, p.y)};
}

double Camera::HeightScale(double x, double y) const {
    const Raw r = Perspective(x, y, 0);
    // This is the rate at which sy falls per foot of z at z = 0, the derivative of focal * yc /
    // zc, since zc changes by -sin and yc by cos per foot.
    return m_focal * (m_cos * r.zc + r.yc * m_sin) / (r.zc * r.zc);
}

double Camera::WidthScale(double x, double y) const { return m_focal / Perspective(x, y, 0).zc; }

std::optional<QPointF> Camera::FieldAt(QPointF pixel) const {
    // Undo the projection into view-space slopes, then turn the ray (u, 1, w) back into park axes.
    const double u = (pixel.x() - m_offsetX) / m_focal;
    const double w = -(pixel.y() - m_offsetY) / m_focal;
    const double dirY = m_cos + w * m_sin;
    const double dirZ = -m_sin + w * m_cos;
    // A ray that does not descend never meets the field.
    if (dirZ >= -1e-9) return std::nullopt;
    // t is how far along the ray the camera's height is used up, which is where the ray reaches z
    // = 0.
    const double t = m_height / -dirZ;
    return QPointF(t * u, -m_behind + t * dirY);
}

// The horizon is the row where the ray is level, with dirZ = 0 and so w = tan(pitch).
double Camera::HorizonY() const { return m_offsetY - m_focal * m_sin / m_cos; }

}  // namespace parks
