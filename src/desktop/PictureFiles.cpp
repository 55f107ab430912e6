#include "desktop/PictureFiles.h"

#include <QImageReader>

#include "desktop/QtStrings.h"

namespace desktop {

namespace {

// Ballpark photos, logos and player photos are a few megapixels; a file that claims far more is
// damaged or hostile, and decoding it could take gigabytes.
constexpr qint64 kMaxPixels = 40'000'000;
constexpr int kAllocationLimitMB = 256;

}  // namespace

QImage ReadPicture(const QString& path) {
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QImageReader reader(path);
    const QSize announced = reader.size();
    if (announced.isValid() && qint64(announced.width()) * announced.height() > kMaxPixels) return {};
    return reader.read();
}

QPixmap LoadPicture(const std::string& path) { return LoadPicture(path, QSize()); }

QPixmap LoadPicture(const std::string& path, QSize size) {
    if (path.empty()) return {};
    QImage image = ReadPicture(ToQPath(path));
    if (image.isNull()) return {};
    if (!size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

}  // namespace desktop
