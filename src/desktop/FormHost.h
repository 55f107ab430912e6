// What a form's view needs from the view of all forms: the shared context, the game window, the
// game screen's position, and a word when a window appears, disappears or moves.
#pragma once

#include <QPoint>
#include <QPointF>

namespace desktop {

class FormView;
class GameWindow;
class ViewContext;

class FormHost {
  public:
    virtual ~FormHost() = default;

    virtual ViewContext& Context() = 0;
    virtual GameWindow& Window() = 0;
    // Where the game screen's inner area begins, in screen twips: its outer top left corner plus its
    // left border and its caption (title bar, menu bar and top border). A secondary window's
    // position, an outer corner in screen twips, is placed on the game screen from this point.
    virtual QPointF DeskOriginTwips() const = 0;
    // Where the game screen's inner area begins in the window, in pixels: the same point.
    virtual QPoint DeskOrigin() const = 0;
    // A number larger than every one given before: the order in which windows came to the front.
    virtual long long NextStackSerial() = 0;
    // A window was shown, hidden, or shown modally: the stacking of the windows changes.
    virtual void StackingChanged() = 0;
    // The game screen moved, or its caption or menu bar changed: the secondary windows follow.
    virtual void MainMoved() = 0;
    // Whether a modal form or a message box shown over this one takes all input.
    virtual bool IsUnderModal(const FormView& view) const = 0;
    // This form's window is about to go with the keys in it: they go to the window that takes
    // them now (the game screen, unless a modal form is up).
    virtual void HandKeysOn(const FormView& leaving) = 0;
    // A form began or stopped taking input: the keys stay with, or find, a window that takes them.
    virtual void SettleKeys() = 0;
    // This form's window has come up: it takes the keys, when it takes input.
    virtual void TakeKeys(const FormView& view) = 0;
};

}  // namespace desktop
