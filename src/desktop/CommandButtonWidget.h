// How a command button draws: the style's button face, and its caption wrapped at the button's
// width and centred both ways, so a long caption shows whole on the button's face.
#pragma once

#include <QPushButton>

namespace desktop {

class CommandButtonWidget : public QPushButton {
  public:
    explicit CommandButtonWidget(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace desktop
