#include "desktop/Fonts.h"

#include <QStringList>

#include "desktop/QtStrings.h"
#include "platform/forms/Control.h"

namespace desktop {

namespace {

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

}  // namespace desktop
