// A drag of one control onto another: begun by a left press on a control that is a drag source
// and a move past the drag distance, ended by the release over the target, whose DragDrop event
// receives the source.
#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>

#include "desktop/ControlInput.h"

class QWidget;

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

  private:
    QHash<QWidget*, ControlInput*> m_inputs;
    QPointer<ControlInput> m_source;
    QPoint m_pressPos;
    bool m_dragging = false;
};

}  // namespace desktop
