// Qt's mouse buttons and modifiers as the button and shift masks the controls' events take.
#pragma once

#include <Qt>

#include "platform/forms/Types.h"

namespace desktop {

inline int ButtonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= forms::vbLeftButton;
    if (buttons & Qt::RightButton) mask |= forms::vbRightButton;
    if (buttons & Qt::MiddleButton) mask |= forms::vbMiddleButton;
    return mask;
}

inline int ShiftMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= forms::vbShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= forms::vbCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= forms::vbAltMask;
    return mask;
}

}  // namespace desktop
