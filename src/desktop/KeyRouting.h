// A key typed into a control: the form sees it first when its KeyPreview is set, then the control;
// either may cancel it by zeroing the code.
#pragma once

class QKeyEvent;

namespace forms {
class CommandButton;
class Control;
}  // namespace forms

namespace desktop {

struct KeyOutcome {
    bool cancelled = false;  // a handler zeroed the key: the widget must not see it
    int ascii = 0;           // the character after KeyPress, when one was typed
    bool asciiChanged = false;
};

// Raises KeyDown and KeyPress (key press) or KeyUp (key release) for `target` (a control or a form).
KeyOutcome RouteKey(forms::Control& target, const QKeyEvent& event);

// The button that Enter or Escape typed into `target` presses instead of reaching any key event:
// for Enter a command button that has the focus itself, else the form's Default one; for Escape
// the form's Cancel one. Nullptr for other keys, or when no such button takes input now.
forms::CommandButton* ButtonForKey(forms::Control& target, const QKeyEvent& event);

}  // namespace desktop
