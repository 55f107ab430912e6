// Turns the mouse and key events of a control's widgets into the control's events: MouseDown/
// Move/Up with button and shift masks in pixels from the control's corner, Click and DblClick,
// KeyDown/KeyPress/KeyUp (through the form's preview), Enter and Escape as clicks of the form's
// Default and Cancel buttons, and drops of a dragged control.
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

namespace forms {
class Control;
class DataObject;
}  // namespace forms

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace desktop {

class FormView;
class ViewContext;

class ControlInput : public QObject {
  public:
    // `origin` is the widget whose top left corner is the control's (0, 0) for its mouse events.
    ControlInput(forms::Control& control, QWidget& origin, FormView& owner);
    ~ControlInput() override;

    // Listens to `widget` (the control's widget or one inside it, like a list's viewport).
    void Watch(QWidget* widget);
    // Where the origin widget's corner lies from the control's own, in widget pixels, when the view
    // draws the control larger than its place (a label widened for a word it cannot wrap).
    void SetOriginShift(const QPoint& shift) { m_originShift = shift; }
    // Whether a left click raises Click (labels, images, text boxes...); buttons and lists raise
    // theirs from their own signals and value changes. A double click raises DblClick always.
    void SetClickFromMouse(bool on) { m_clickFromMouse = on; }
    // Whether a left press and move begins a drag of this control.
    void SetDragSource(bool on) { m_dragSource = on; }

    forms::Control& GetControl() const { return m_control; }
    bool IsLive() const;
    // `source` was dropped here at the global position.
    void Drop(ControlInput& source, const QPoint& globalPos);
    // Dragged text released here; whether the control took it.
    bool DropText(forms::DataObject& data, const QPoint& globalPos);
    // What a press does in the widget before a text drag starts from it (a list selects the
    // item under the pointer); set by the control's view.
    void SetPressSelect(std::function<void(const QPoint& globalPos)> select) {
        m_pressSelect = std::move(select);
    }
    void PressSelect(const QPoint& globalPos) {
        if (m_pressSelect) m_pressSelect(globalPos);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool OnMouse(QMouseEvent* event);
    // A modal form or box began since the button went down here: the pointer is no longer ours.
    bool LostPointer() const;
    bool OnKey(QObject* watched, QKeyEvent* event);
    ViewContext& Context() const;
    // A global position in the model's pixels from the control's corner.
    QPointF ModelPixels(const QPointF& globalPos) const;

    forms::Control& m_control;
    QWidget& m_origin;
    QPoint m_originShift;
    FormView& m_owner;
    std::vector<QWidget*> m_watched;
    bool m_clickFromMouse = true;
    bool m_dragSource = false;
    bool m_afterDoubleClick = false;
    bool m_pressedInside = false;
    unsigned long m_modalsAtPress = 0;
    std::function<void(const QPoint&)> m_pressSelect;
};

}  // namespace desktop
