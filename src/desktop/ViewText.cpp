/*
 * Converts line breaks in each direction and returns the plain conversion unchanged when the text
 * holds no break to replace.
 */
#include "desktop/ViewText.h"

#include "desktop/QtStrings.h"

namespace desktop {

QString DisplayText(const std::string& text) {
    QString shown = ToQString(text);
    if (!shown.contains(QLatin1Char('\r'))) return shown;
    // CR LF is replaced first, so each pair becomes one LF rather than two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string ModelText(const QString& text) {
    if (!text.contains(QLatin1Char('\n'))) return ToStdString(text);
    QString model = text;
    model.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToStdString(model);
}

}  // namespace desktop
