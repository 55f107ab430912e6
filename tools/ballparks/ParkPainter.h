// Draws the picture of a sample ballpark as the game's field shows it: seen from high behind home.
#pragma once

#include <QImage>

#include "Camera.h"
#include "ParkGeometry.h"
#include "ParkSpec.h"

namespace parks {

// The picture at the field's size (kPictureWidth x kPictureHeight), opaque.
QImage PaintPark(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera);

}  // namespace parks
