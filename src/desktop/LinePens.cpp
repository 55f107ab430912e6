#include "desktop/LinePens.h"

#include <QApplication>

#include "desktop/ViewMetrics.h"
#include "desktop/services/WindowsColor.h"

namespace desktop {

QPen OutlinePen(forms::Color color, int widthPixels, int borderStyle, const ViewMetrics& metrics) {
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    static constexpr Qt::PenStyle kStyles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    const Qt::PenStyle style = borderStyle >= 0 && borderStyle <= 6 ? kStyles[borderStyle] : Qt::SolidLine;
    if (style == Qt::NoPen) return QPen(Qt::NoPen);
    QPen pen(ColorFromWindows(color, QApplication::palette()));
    pen.setWidthF(std::max(1, widthPixels) * metrics.Scale());
    // A broken line is drawn one pixel wide only: a wider one is drawn solid.
    pen.setStyle(widthPixels > 1 ? Qt::SolidLine : style);
    return pen;
}

}  // namespace desktop
