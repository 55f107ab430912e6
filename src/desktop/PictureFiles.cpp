#include "desktop/PictureFiles.h"

#include "desktop/QtStrings.h"

namespace desktop {

QPixmap LoadPicture(const std::string& path) {
    QPixmap picture;
    if (!path.empty()) picture.load(ToQString(path));
    return picture;
}

}  // namespace desktop
