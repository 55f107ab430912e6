// Draws the picture of a sample ballpark.
#include "ParkPainter.h"

#include <QPainter>

#include "GroundPainter.h"
#include "ParkLayout.h"
#include "SceneryPainter.h"

namespace parks {

// Sky and ground go straight into the image first. The QPainter opens only after them, and the
// markings, then the scenery, are drawn over them in that order.
QImage PaintPark(const ParkSpec& spec, const ParkGeometry& park, const Camera& camera) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    PaintSky(image, camera);
    PaintGround(image, spec, park, camera);
    QPainter painter(&image);
    PaintMarkings(painter, spec, park, camera);
    SceneryPainter(spec, park, camera).Paint(painter);
    return image;
}

}  // namespace parks
