// The adapter of a frame: a container whose children are placed from its own top left corner.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class Frame;
}

namespace desktop {

class FrameWidget;

class FrameView : public ControlView {
  public:
    FrameView(forms::Frame& frame, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    forms::Frame& m_frame;
    FrameWidget* m_box;
};

}  // namespace desktop
