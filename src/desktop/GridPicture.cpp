/*
 * Paints a flex grid for printing, in twips. GridPictureSize sums the column widths and row
 * heights straight from the grid. PaintGridPicture instead works from one snapshot and walks its
 * rows and columns twice: the first pass fills each cell and writes its text, and the second, only
 * when the snapshot asks for grid lines, draws each cell's right and bottom edges over the cells.
 * The painter's state is saved before and restored after, so the caller's pen, font and clipping
 * come back unchanged.
 */
#include "desktop/GridPicture.h"

#include <QPainter>
#include <cmath>

#include "desktop/FlexGridSnapshot.h"
#include "desktop/Fonts.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Types.h"

namespace desktop {

namespace {

// One painter unit is a twip, so a font's point size times this gives its pixel size: a 10-point
// font is set to 200.
constexpr double kTwipsPerPoint = 20;
// Text stays two pixels' worth of twips clear of each side of its cell.
constexpr double kTextInset = 2 * forms::kTwipsPerPixel;
// One pixel wide at screen scale, expressed in twips.
constexpr double kLineWidth = forms::kTwipsPerPixel;

// flexAlign codes run left, centre, right in threes, each top, centre, bottom; "general" puts a
// number to the right and a word to the left.
Qt::Alignment AlignmentOf(int code, const QString& text) {
    // Any code outside the nine aligned ones counts as general: trimmed text that parses as a
    // number, such as "12.5", goes right; anything else goes left. Both are centred vertically.
    if (code < forms::flexAlignLeftTop || code > forms::flexAlignRightBottom) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    static constexpr Qt::AlignmentFlag kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Dividing the code by three picks the horizontal flag, and the remainder picks the vertical
    // one: code 5 gives kHorizontal[1] and kVertical[2], centred across and at the bottom.
    return kHorizontal[code / 3] | kVertical[code % 3];
}

}  // namespace

QSizeF GridPictureSize(const forms::FlexGrid& grid) {
    double width = 0;
    double height = 0;
    for (int c = 0; c < grid.GetCols(); ++c) width += grid.ColWidth(c);
    for (int r = 0; r < grid.GetRows(); ++r) height += grid.RowHeight(r);
    return {width, height};
}

void PaintGridPicture(QPainter& painter, const forms::FlexGrid& grid) {
    const GridSnapshot s = TakeSnapshot(grid);
    // Sizes in twips whatever the device: a point is 20 twips.
    QFont font = FontOf(grid);
    // The size is rounded to whole units: 8.25 points gives 165.
    font.setPixelSize(static_cast<int>(std::lround(grid.FontSize.get() * kTwipsPerPoint)));
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The cells first, then the lines over them, so that no cell covers its neighbour's line.
    for (const bool lines : {false, true}) {
        // Without grid lines the second pass is skipped entirely.
        if (lines && !s.gridLines) break;
        double top = 0;
        for (int r = 0; r < s.rows; ++r) {
            const double height = s.rowHeights[static_cast<std::size_t>(r)];
            double left = 0;
            for (int c = 0; c < s.cols; ++c) {
                const double width = s.colWidths[static_cast<std::size_t>(c)];
                const QRectF rect(left, top, width, height);
                // Left advances before a zero-sized cell is skipped, so the cells after it keep
                // their places.
                left += width;
                if (width <= 0 || height <= 0) continue;
                if (lines) {
                    painter.setPen(QPen(s.IsFixed(r, c) ? s.gridColorFixed : s.gridColor, kLineWidth));
                    // Only the right and bottom edges are drawn per cell, so neighbouring cells
                    // never draw the same line twice.
                    painter.drawLine(QPointF(rect.right(), rect.top()), rect.bottomRight());
                    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                    continue;
                }
                const GridCell& cell = s.At(r, c);
                painter.fillRect(rect, cell.back);
                font.setBold(cell.bold);
                painter.setFont(font);
                painter.setPen(cell.fore);
                // Long text is clipped to its own cell. The clip is cleared after each cell so
                // that fills and lines are never cut.
                painter.setClipRect(rect);
                painter.drawText(
                    rect.adjusted(kTextInset, 0, -kTextInset, 0),
                    static_cast<int>(AlignmentOf(cell.alignment, cell.text)) | Qt::TextSingleLine, cell.text);
                painter.setClipping(false);
            }
            top += height;
        }
    }
    painter.restore();
}

}  // namespace desktop
