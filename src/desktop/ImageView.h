// The adapter of an image control.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class Image;
}

namespace desktop {

class ImageWidget;

class ImageView : public ControlView {
  public:
    ImageView(forms::Image& image, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    // No colours to apply: the widget draws only its picture, plus a border in the palette's text
    // colour.
    void ApplyColors() override {}

  private:
    forms::Image& m_image;
    // Created on the parent passed in, which owns it as a Qt child.
    ImageWidget* m_picture;
};

}  // namespace desktop
