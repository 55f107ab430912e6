// Windows colour numbers (BGR, a set top bit = a system colour) to and from QColor.
#pragma once

#include <QColor>
#include <QPalette>

#include "platform/forms/Types.h"

namespace desktop {

// The colour a Windows colour number stands for; a system colour takes its palette twin from
// `palette` (the window background, the button face, the menu bar...).
QColor ColorFromWindows(forms::Color color, const QPalette& palette);
// The Windows colour number of an opaque colour (its alpha is ignored).
forms::Color WindowsFromColor(const QColor& color);

}  // namespace desktop
