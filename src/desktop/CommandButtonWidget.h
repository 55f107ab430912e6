// How a command button draws: the style's button face, and its caption wrapped at the button's
// width and centred both ways, as the classic runtime's buttons show a long caption.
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
