// The drawing surface of a form or picture box: back colour, picture, border, and the drawing
// layer over the picture. Children sit in its inner area, inside the border.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "desktop/CanvasLayer.h"

namespace desktop {

class SurfaceWidget : public QWidget {
  public:
    explicit SurfaceWidget(QWidget* parent);

    // The area inside the border, parent of the children and origin of the drawing.
    QWidget* Inner() const { return m_inner; }
    CanvasLayer& Canvas() { return m_canvas; }

    void SetBackColor(const QColor& color);
    void SetPicture(const QPixmap& picture);
    // 0 for none, otherwise the width in pixels of a sunken frame.
    void SetBorder(int pixels);
    int Border() const { return m_border; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* m_inner;
    CanvasLayer m_canvas;
    QColor m_back;
    QPixmap m_picture;
    int m_border = 0;
};

}  // namespace desktop
