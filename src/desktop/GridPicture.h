// A picture of a whole flex grid as it draws itself, for printing: every row and column at its
// size, with the grid's colours, lines and fonts.
#pragma once

#include <QSizeF>

class QPainter;

namespace forms {
class FlexGrid;
}

namespace desktop {

// The grid's whole size in twips: the sum of its column widths and row heights.
QSizeF GridPictureSize(const forms::FlexGrid& grid);

// Paints the grid with its top left corner at the painter's origin, one painter unit to a twip.
void PaintGridPicture(QPainter& painter, const forms::FlexGrid& grid);

}  // namespace desktop
