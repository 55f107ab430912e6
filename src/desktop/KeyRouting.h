// A key typed into a control: the form sees it first when its KeyPreview is set, then the control;
// either may cancel it by zeroing the code.
#pragma once

class QKeyEvent;

namespace forms {
class Control;
}

namespace desktop {

struct KeyOutcome {
    bool cancelled = false;  // a handler zeroed the key: the widget must not see it
    int ascii = 0;           // the character after KeyPress, when one was typed
    bool asciiChanged = false;
};

// Raises KeyDown and KeyPress (key press) or KeyUp (key release) for `target` (a control or a form).
KeyOutcome RouteKey(forms::Control& target, const QKeyEvent& event);

}  // namespace desktop
