// How a shape draws: an outline and fill of the given kind inside its rectangle. It takes no
// mouse input: the container under it does.
#pragma once

#include <QColor>
#include <QPen>
#include <QWidget>

namespace desktop {

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent);

    struct Look {
        int kind = 0;  // vbShapeRectangle ..
        QColor back;   // invalid: transparent
        QColor fill;   // invalid: no fill
        Qt::BrushStyle fillPattern = Qt::SolidPattern;
        QPen border{Qt::NoPen};
    };
    void SetLook(const Look& look);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look m_look;
};

}  // namespace desktop
