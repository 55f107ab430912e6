// The adapter of a picture box: back colour, picture, border and drawing layer; a container whose
// children sit inside the border.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class PictureBox;
}

namespace desktop {

class SurfaceWidget;

class PictureBoxView : public ControlView {
  public:
    PictureBoxView(forms::PictureBox& box, FormView& owner, QWidget* parent);

    QWidget* ChildParent(const forms::Control& child) const override;

  protected:
    void Apply(forms::PropId id) override;
    void ApplyGeometry() override;
    void ApplyColors() override;

  private:
    forms::PictureBox& m_box;
    SurfaceWidget* m_surface;
};

}  // namespace desktop
