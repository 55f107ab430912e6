// A see-through cover that takes every mouse event, so nothing under it gets input.
#pragma once

#include <QWidget>

namespace desktop {

class InputBlocker : public QWidget {
  public:
    explicit InputBlocker(QWidget* parent);

    // Shows the cover over `area` (in the parent's coordinates), taking the keyboard focus away
    // from whatever it covers.
    void Cover(const QRect& area, const QWidget* covered);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace desktop
