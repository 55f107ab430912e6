#include "desktop/Cursors.h"

#include <QWidget>

#include "platform/forms/Types.h"

namespace desktop {

void ApplyCursor(QWidget& widget, int mousePointer) {
    switch (mousePointer) {
        case forms::vbArrow:
            widget.setCursor(Qt::ArrowCursor);
            break;
        case forms::vbCrosshair:
            widget.setCursor(Qt::CrossCursor);
            break;
        case forms::vbHourglass:
            widget.setCursor(Qt::WaitCursor);
            break;
        case forms::vbSizeAll:
            widget.setCursor(Qt::SizeAllCursor);
            break;
        case forms::vbCustom:
            // The game's only custom pointer is the hand it sets over links and clickable captions.
            widget.setCursor(Qt::PointingHandCursor);
            break;
        default:
            widget.unsetCursor();
            break;
    }
}

}  // namespace desktop
