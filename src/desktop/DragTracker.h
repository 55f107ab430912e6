// A drag of one control onto another: begun by a left press on a control that is a drag source
// and a move past the drag distance, ended by the release over the target, whose DragDrop event
// receives the source. It also remembers the last left press of any control, from which a text
// drag (QtDragHost) may start.
#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>

#include "desktop/ControlInput.h"

class QWidget;

namespace forms {
class Control;
}

namespace desktop {

class DragTracker {
  public:
    // Which control's input each widget belongs to, to find the target under the pointer.
    void Register(QWidget* widget, ControlInput* input);
    void Unregister(QWidget* widget);
    // The input of the control drawn at `globalPos`, the innermost one.
    ControlInput* InputAt(const QPoint& globalPos) const;

    void Press(ControlInput& source, const QPoint& globalPos);
    // Returns true once the pointer has moved far enough for the press to become a drag.
    bool Move(const QPoint& globalPos);
    // The source of the drag that ends here, or nullptr when there was none.
    ControlInput* Release();

    // The input drawing `control`, nullptr when it has none on screen.
    ControlInput* InputOf(const forms::Control& control) const;
    // The left press under way: its control and where it went down; nullptr once released.
    void NotePress(ControlInput& input, const QPoint& globalPos);
    ControlInput* Pressed() const { return m_pressed.data(); }
    QPoint PressedAt() const { return m_pressedAt; }
    // A text drag took the press over: no drag of the control itself follows, and the press's
    // own work in the widget is skipped (TakeTextDrag tells it once).
    void TextDragTookPress();
    bool TakeTextDrag();
    void NoteRelease() { m_pressed = nullptr; }

  private:
    QHash<QWidget*, ControlInput*> m_inputs;
    QPointer<ControlInput> m_source;
    QPoint m_pressPos;
    bool m_dragging = false;
    QPointer<ControlInput> m_pressed;
    QPoint m_pressedAt;
    bool m_textDragTookPress = false;
};

}  // namespace desktop
