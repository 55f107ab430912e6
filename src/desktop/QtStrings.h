// The one pair of conversions between the core's strings (UTF-8 std::string) and QString.
#pragma once

#include <QString>
#include <string>

namespace desktop {

inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace desktop
