// The sky and the ground of a park picture: grass, dirt, warning track, the land round the park,
// and the chalk lines and bases on the field.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "Camera.h"
#include "ParkGeometry.h"
#include "ParkSpec.h"

namespace parks {

// Far things fade towards the colour of the air near the horizon.
QColor Hazed(const QColor& colour, double distanceFeet);

void PaintSky(QImage& image, const Camera& camera);
// Every pixel that shows the ground, each from four samples; the sky stays where no ground is.
void PaintGround(QImage& image, const ParkSpec& spec, const ParkGeometry& park, const Camera& camera);
// Foul lines, boxes, bases, home plate and the pitcher's plate.
void PaintMarkings(QPainter& painter, const ParkSpec& spec, const ParkGeometry& park, const Camera& camera);

}  // namespace parks
