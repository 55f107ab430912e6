/*
 * Turns a pipe-separated list of description and pattern pairs into Qt's ";;"-joined name filters,
 * keeping their order.
 */
#include "desktop/services/FileFilter.h"

#include <QStringList>

#include "desktop/QtStrings.h"

namespace desktop {

QString QtFileFilter(const std::string& filter) {
    const QString text = ToQString(filter).trimmed();
    if (text.isEmpty()) return {};
    const QStringList parts = text.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in pairs. A trailing description with no pattern part, or blank patterns,
    // gets "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A bracketed list already in the description is dropped and rebuilt from the real
        // patterns. For example, "Text (*.txt)" becomes "Text".
        if (description.endsWith(QLatin1Char(')'))) {
            const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            if (open >= 0) description = description.left(open).trimmed();
        }
        QStringList patterns;
        if (i + 1 < parts.size()) {
            for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!pattern.trimmed().isEmpty()) patterns << pattern.trimmed();
            }
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        const QString list = patterns.join(QLatin1Char(' '));
        // With no description left, the entry is just its blank-separated patterns.
        filters << (description.isEmpty() ? list
                                          : description + QStringLiteral(" (") + list + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace desktop
