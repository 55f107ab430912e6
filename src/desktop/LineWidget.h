// How a line control draws: one segment between two points of its own rectangle. It takes no
// mouse input.
#pragma once

#include <QLineF>
#include <QPen>
#include <QWidget>

namespace desktop {

class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent);

    // The segment in the widget's own coordinates.
    void SetLine(const QLineF& line, const QPen& pen);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLineF m_line;
    QPen m_pen;
};

}  // namespace desktop
