// The adapter of a line control: its widget spans the two end points.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class Line;
}

namespace desktop {

class LineWidget;

class LineView : public ControlView {
  public:
    LineView(forms::Line& line, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    void ApplyGeometry() override;
    void ApplyColors() override {}

  private:
    forms::Line& m_line;
    LineWidget* m_drawing;
};

}  // namespace desktop
