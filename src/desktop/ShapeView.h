// The adapter of a shape.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class Shape;
}

namespace desktop {

class ShapeWidget;

class ShapeView : public ControlView {
  public:
    ShapeView(forms::Shape& shape, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    // Overrides the base's colour step; here it rebuilds the shape's whole Look from the model.
    void ApplyColors() override;

  private:
    forms::Shape& m_shape;
    ShapeWidget* m_drawing;
};

}  // namespace desktop
