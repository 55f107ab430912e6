/*
 * Turns a Qt key code into the game's virtual-key code. Letters and digits pass through unchanged,
 * F1 to F12 map by their offset from F1, a switch covers the named keys, and any other key gives
 * 0.
 */
#include "desktop/services/VirtualKeys.h"

#include <Qt>

#include "platform/KeyState.h"

namespace desktop {

int VirtualKeyFromQt(int qtKey) {
    // Qt numbers letters and digits by their upper-case ASCII codes, as the virtual keys do.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Qt numbers F1 to F12 in order, so the offset from Key_F1 is added to vbKeyF1. F5 is four
    // past F1 and becomes vbKeyF1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return platform::vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return platform::vbKeyBack;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Key_Backtab and still reads as Tab.
        case Qt::Key_Backtab:
            return platform::vbKeyTab;
        case Qt::Key_Return:
        // Return on the main keyboard and Enter on the keypad both give vbKeyReturn.
        case Qt::Key_Enter:
            return platform::vbKeyReturn;
        case Qt::Key_Shift:
            return platform::vbKeyShift;
        case Qt::Key_Control:
            return platform::vbKeyControl;
        case Qt::Key_Alt:
            // Alt is the menu key in virtual-key codes.
            return platform::vbKeyMenu;
        case Qt::Key_Escape:
            return platform::vbKeyEscape;
        case Qt::Key_Space:
            return platform::vbKeySpace;
        case Qt::Key_PageUp:
            return platform::vbKeyPageUp;
        case Qt::Key_PageDown:
            return platform::vbKeyPageDown;
        case Qt::Key_End:
            return platform::vbKeyEnd;
        case Qt::Key_Home:
            return platform::vbKeyHome;
        case Qt::Key_Left:
            return platform::vbKeyLeft;
        case Qt::Key_Up:
            return platform::vbKeyUp;
        case Qt::Key_Right:
            return platform::vbKeyRight;
        case Qt::Key_Down:
            return platform::vbKeyDown;
        case Qt::Key_Insert:
            return platform::vbKeyInsert;
        case Qt::Key_Delete:
            return platform::vbKeyDelete;
        default:
            // F13 and above, and every key not listed, give 0, meaning no code.
            return 0;
    }
}

}  // namespace desktop
