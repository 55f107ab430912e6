/*
 * Answers whether a picture file decodes and how large it is. CanLoad counts any non-null result
 * of ReadPicture as loadable, and SizeOf asks a QImageReader.
 */
#include "desktop/services/QtPictures.h"

#include <QImage>
#include <QImageReader>

#include "desktop/PictureFiles.h"
#include "desktop/QtStrings.h"

namespace desktop {

bool QtPictures::CanLoad(const std::filesystem::path& file) { return !ReadPicture(ToQPath(file)).isNull(); }

std::optional<platform::PictureSize> QtPictures::SizeOf(const std::filesystem::path& file) {
    QImageReader reader(ToQPath(file));
    if (!reader.canRead()) return std::nullopt;
    QSize size = reader.size();
    // Some formats give no size in their header, so the whole picture is decoded to learn it.
    if (!size.isValid()) size = reader.read().size();
    // A zero width or height counts as no picture at all.
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    return platform::PictureSize{size.width(), size.height()};
}

}  // namespace desktop
