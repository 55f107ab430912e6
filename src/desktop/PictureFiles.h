// Picture files as pixmaps for the controls that show them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <string>

namespace desktop {

// The picture in `path`; a null pixmap for "" or a file that is missing or not a picture, which
// the controls then simply do not draw.
QPixmap LoadPicture(const std::string& path);
// As LoadPicture, stretched to `size` in each direction when it is not empty.
QPixmap LoadPicture(const std::string& path, QSize size);

// Decodes a picture file, refusing one that announces more pixels than any picture of the game
// needs before anything is decoded; a null image for a missing, broken or oversized file.
QImage ReadPicture(const QString& path);

}  // namespace desktop
