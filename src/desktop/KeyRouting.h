// A key typed into a control: the form sees it first when its KeyPreview is set, then the control;
// either may cancel it by zeroing the code.
#pragma once

#include <QString>

class QKeyEvent;
class QObject;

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

class FormFrame;

// A typed character as the game's KeyPress codes it, in the game's character set (Windows-1252): 128
// for "€"; 0 for a character that set lacks.
int Windows1252Code(QChar typed);
// The character of such a code, as a widget types it (a code past 255 as that character itself).
QString Windows1252Text(int code);

// Whether the key is a Tab or Shift+Tab that gives the focus to another control of the window
// `frame`: not with Ctrl or Alt, nor in a text box of several lines that types the tab into its text
// (`watched` is the widget the key came to), nor when no other control takes the focus.
bool TabMovesFocus(const QKeyEvent& event, const QObject& watched, const FormFrame* frame);

// Raises KeyDown and KeyPress (key press) or KeyUp (key release) for `target` (a control or a form).
// A key types a character, and so raises KeyPress, only when it is a character or one of the keys
// that type a control character (Backspace, Enter, Escape, Ctrl with a letter, and a Tab that
// `tabMovesFocus` says stays in the control): Delete, the arrows, the function keys and the like,
// whatever text the keyboard gives them, type none.
KeyOutcome RouteKey(forms::Control& target, const QKeyEvent& event, bool tabMovesFocus);

// The button that Enter or Escape typed into `target` presses instead of reaching any key event:
// for Enter a command button that has the focus itself, else the form's Default one; for Escape
// the form's Cancel one. Nullptr for other keys, or when no such button takes input now.
forms::CommandButton* ButtonForKey(forms::Control& target, const QKeyEvent& event);

}  // namespace desktop
