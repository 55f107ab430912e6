/*
 * Puts a frameless, non-expanding tab bar across the top of the widget and paints the rest as a
 * raised panel. Both event handlers take the bar's size-hint height as the page's top edge.
 */
#include "desktop/TabStripWidget.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QTabBar>

namespace desktop {

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)) {
    m_bar->setObjectName(QStringLiteral("Tabs"));
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
}

void TabStripWidget::resizeEvent(QResizeEvent*) {
    // The bar spans the full width but only its hinted height, so the page area below stays
    // exposed.
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = m_bar->sizeHint().height();
    const QRect page(0, top, width(), height() - top);
    painter.fillRect(page, palette().color(QPalette::Window));
    qDrawWinPanel(&painter, page, palette(), false);
}

}  // namespace desktop
