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
    // The game screen's outer top left corner in screen twips; secondary windows sit relative to it.
    virtual QPointF MainOriginTwips() const = 0;
    // Where the game screen's inner area begins in the window, in pixels.
    virtual QPoint DeskOrigin() const = 0;
    // A number larger than every one given before: the order in which windows came to the front.
    virtual long long NextStackSerial() = 0;
    // A window was shown, hidden, or shown modally: the stacking of the windows changes.
    virtual void StackingChanged() = 0;
    // The game screen moved: the secondary windows move with it.
    virtual void MainMoved() = 0;
    // Whether a modal form shown over this one takes all input.
    virtual bool IsUnderModal(const FormView& view) const = 0;
};

}  // namespace desktop
