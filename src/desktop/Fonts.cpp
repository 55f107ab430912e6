#include "desktop/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "desktop/QtStrings.h"
#include "platform/forms/Control.h"

namespace desktop {

namespace {

// How much smaller a fitted text's size goes at each try once the proportional guess is too wide.
constexpr double kFitStep = 0.25;

// Faces the game's forms name that fontconfig does not alias to a metric twin.
QString FamilyFor(const QString& name) {
    static const QStringList kSansFaces{QStringLiteral("MS Sans Serif"),
                                        QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                        QStringLiteral("Small Fonts"), QStringLiteral("System")};
    for (const QString& face : kSansFaces) {
        if (name.compare(face, Qt::CaseInsensitive) == 0) return QStringLiteral("Arial");
    }
    return name;
}

}  // namespace

QFont MakeFont(const std::string& name, double points, bool bold, bool italic, bool underline) {
    QFont font(FamilyFor(ToQString(name)));
    font.setStyleHint(QFont::SansSerif);
    if (points > 0) font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont FontOf(const forms::Control& control) {
    return MakeFont(control.FontName, control.FontSize, control.FontBold, control.FontItalic,
                    control.FontUnderline);
}

QFont FittedFont(const QFont& font, const QString& text, double room, double smallestPoints) {
    const double size = font.pointSizeF();
    if (room <= 0 || size <= 0) return font;
    const double needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed <= room) return font;
    QFont fitted = font;
    double points = std::max(smallestPoints, size * room / needed);
    fitted.setPointSizeF(points);
    // A face's widths do not shrink in step with its size (its letters keep whole pixels): the
    // size goes down a little more until the text really fits.
    while (points > smallestPoints && QFontMetricsF(fitted).horizontalAdvance(text) > room) {
        points = std::max(smallestPoints, points - kFitStep);
        fitted.setPointSizeF(points);
    }
    return fitted;
}

}  // namespace desktop
