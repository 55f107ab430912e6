// The colour of a disabled control's text: its own text colour drawn toward its back colour, so it
// looks dimmed yet stays readable on whatever back colour the game gives the control.
#pragma once

#include <QColor>

namespace desktop {

inline QColor DisabledText(const QColor& fore, const QColor& back) {
    constexpr double kDim = 0.35;  // how far toward the back colour
    const auto mix = [](int f, int b) { return static_cast<int>(f + (b - f) * kDim + 0.5); };
    return QColor(mix(fore.red(), back.red()), mix(fore.green(), back.green()),
                  mix(fore.blue(), back.blue()));
}

}  // namespace desktop
