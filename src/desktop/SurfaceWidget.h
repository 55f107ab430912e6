// The drawing surface of a form or picture box: back colour, picture, border, and the drawing
// layer over the picture. Children sit in its inner area, inside the border.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <string>

#include "desktop/CanvasLayer.h"
#include "desktop/ViewMetrics.h"
#include "platform/forms/Prop.h"

namespace forms {
class Canvas;
class Control;
}  // namespace forms

namespace desktop {

class SurfaceWidget : public QWidget {
  public:
    explicit SurfaceWidget(QWidget* parent);

    // The area inside the border, parent of the children and origin of the drawing.
    QWidget* Inner() const { return m_inner; }

    // The control the surface draws for (a form or a picture box): its picture file and its
    // drawing layer, which writes in the control's font.
    void SetSource(const forms::Control& owner, const forms::Prop<std::string>& picture,
                   const forms::Canvas& canvas, const ViewMetrics& metrics);
    // The size in model pixels a picture box stretches its picture to (0 x 0: its own size).
    void SetStretch(const forms::Prop<int>& width, const forms::Prop<int>& height);
    // Shows a change of the source's picture, its drawing or the drawing's font; false for any
    // other property.
    bool ShowSourceChange(forms::PropId id);
    // Draws the source's layer again at the inner area's size (after a resize or a new border).
    void SyncCanvas();

    void SetBackColor(const QColor& color);
    void SetPicture(const QPixmap& picture);
    // 0 for none, otherwise the width in pixels of a sunken frame.
    void SetBorder(int pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* m_inner;
    const forms::Control* m_sourceOwner = nullptr;
    const forms::Prop<std::string>* m_sourcePicture = nullptr;
    const forms::Canvas* m_sourceCanvas = nullptr;
    const forms::Prop<int>* m_stretchWidth = nullptr;
    const forms::Prop<int>* m_stretchHeight = nullptr;
    ViewMetrics m_metrics;
    CanvasLayer m_canvas;
    QColor m_back;
    QPixmap m_picture;
    int m_border = 0;
};

}  // namespace desktop
