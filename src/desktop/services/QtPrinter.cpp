/*
 * Prints onto the QPrinter made on first use, so the settings chosen in the printer dialog apply.
 * Each call opens one painter on the device, draws every item at its place given in twips, and
 * ends the painter, which finishes that print job. Twips turn into printer dots through the
 * printer's logical dots per inch.
 */
#include "desktop/services/QtPrinter.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "desktop/GridPicture.h"
#include "desktop/QtStrings.h"
#include "platform/forms/Types.h"

namespace desktop {

namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::Device() {
    // The same device is kept across calls, so its settings carry from the dialog to every later
    // print.
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

bool QtPrinter::PrintPage(const std::vector<platform::PagePicture>& pictures) {
    QPrinter& printer = Device();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The painter's origin is the top left corner of the printable area, in printer dots.
    const double dotsPerTwipX = printer.logicalDpiX() / kTwipsPerInch;
    // At 600 dots per inch one twip is 600 / 1440, about 0.42 dots, so a left of 1440 twips lands
    // 600 dots in.
    const double dotsPerTwipY = printer.logicalDpiY() / kTwipsPerInch;
    for (const platform::PagePicture& picture : pictures) {
        const QImage image(ToQPath(picture.file));
        // A picture that cannot be read is left out, and the rest of the page still prints.
        if (image.isNull()) continue;
        // The image's pixels are counted at kTwipsPerPixel twips each, so its printed size follows
        // its pixel size and not the printer's resolution.
        const QRectF target(picture.left * dotsPerTwipX, picture.top * dotsPerTwipY,
                            image.width() * forms::kTwipsPerPixel * dotsPerTwipX,
                            image.height() * forms::kTwipsPerPixel * dotsPerTwipY);
        painter.drawImage(target, image);
    }
    // The call reports whether the painter could end the job.
    return painter.end();
}

bool QtPrinter::PrintGrids(const std::vector<platform::PageGrid>& grids) {
    QPrinter& printer = Device();
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dotsPerTwipX = printer.logicalDpiX() / kTwipsPerInch;
    const double dotsPerTwipY = printer.logicalDpiY() / kTwipsPerInch;
    for (const platform::PageGrid& page : grids) {
        // A page entry with no grid is skipped.
        if (!page.grid) continue;
        // save and restore stop one grid's shift and scale from piling onto the next.
        painter.save();
        painter.translate(page.left * dotsPerTwipX, page.top * dotsPerTwipY);
        // After this the grid paints in twips, measured from its own top left corner.
        painter.scale(dotsPerTwipX, dotsPerTwipY);
        PaintGridPicture(painter, *page.grid);
        painter.restore();
    }
    return painter.end();
}

}  // namespace desktop
