// The drawing layer of a form or picture box as an image: the model's drawing operations are
// painted onto it as they come, and the owner's widget draws it over its picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QSize>
#include <cstddef>
#include <vector>

#include "platform/forms/Canvas.h"

class QPainter;

namespace desktop {

class ViewMetrics;

class CanvasLayer {
  public:
    // Brings the image up to date with `ops`: only new operations are painted, unless the layer was
    // cleared or resized. `font` draws printed text. The image is allocated by the first drawing.
    void Sync(const std::vector<forms::DrawOp>& ops, const QSize& size, const ViewMetrics& metrics,
              const QFont& font);
    void Draw(QPainter& painter) const;

  private:
    void Paint(const forms::DrawOp& op, QPainter& painter, const ViewMetrics& metrics) const;

    QImage m_image;  // null until something is drawn
    QSize m_size;
    std::size_t m_drawn = 0;
    QFont m_font;
};

}  // namespace desktop
