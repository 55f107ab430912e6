// A flex grid on screen: a table without headers or scrolling of its own, and the grid's scroll
// bars beside it, which move the first scrolling row and column while the fixed ones stay.
#pragma once

#include <QWidget>

class QScrollBar;
class QTableView;

namespace desktop {

class FlexGridWidget : public QWidget {
  public:
    explicit FlexGridWidget(QWidget* parent);

    QTableView* Table() const { return m_table; }
    QScrollBar* Vertical() const { return m_vertical; }
    QScrollBar* Horizontal() const { return m_horizontal; }
    // Shows the bars that are needed and allowed, and lays out the table beside them.
    void ShowBars(bool vertical, bool horizontal);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Arrange();

    QTableView* m_table;
    QScrollBar* m_vertical;
    QScrollBar* m_horizontal;
};

}  // namespace desktop
