// Runs the game's text drags with the mouse: from the press on a control of the game to the
// release over a control that takes drops, in a nested event loop that owns the pointer and the
// keys meanwhile. Only drags that start inside the game exist: nothing from another program is
// ever dropped.
#pragma once

#include "platform/forms/DragHost.h"

namespace desktop {

class ViewContext;

class QtDragHost : public forms::DragHost {
  public:
    // The view whose controls drags start from and end on.
    void Attach(ViewContext* context) { m_context = context; }

    // A drag started from a press first lets the press select what lies under the pointer, then
    // begins once the pointer has moved the drag distance; a release before that, or Escape,
    // ends it without a drop.
    void RunDrag(forms::Control& source) override;

  private:
    ViewContext* m_context = nullptr;
    bool m_running = false;
};

}  // namespace desktop
