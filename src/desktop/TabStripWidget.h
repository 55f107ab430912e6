// How a tab control draws: a tab bar along the top over a raised page; the page's controls are
// its children, placed from its top left corner.
#pragma once

#include <QWidget>

class QTabBar;

namespace desktop {

class TabStripWidget : public QWidget {
  public:
    explicit TabStripWidget(QWidget* parent);

    QTabBar* Bar() const { return m_bar; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTabBar* m_bar;
};

}  // namespace desktop
