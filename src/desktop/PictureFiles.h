// Picture files as pixmaps for the controls that show them.
#pragma once

#include <QPixmap>
#include <string>

namespace desktop {

// The picture in `path`; a null pixmap for "" or a file that is missing or not a picture, which
// the controls then simply do not draw.
QPixmap LoadPicture(const std::string& path);

}  // namespace desktop
