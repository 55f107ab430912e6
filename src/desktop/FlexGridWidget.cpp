/*
 * Lays out a headerless table and two scroll bars of its own in one widget: the table never shows
 * its own bars and fills the area left over, with the vertical bar at the right and the horizontal
 * one at the bottom. ShowBars and every resize go through Arrange, so the table's size always
 * follows which bars are shown; both bars start hidden.
 */
#include "desktop/FlexGridWidget.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace desktop {

namespace {

// A grid searches nothing as keys are typed: a printable key is the grid's own key press (a cell
// that takes typing takes it), and the current cell stays where the player put it.
class CellTable : public QTableView {
  public:
    using QTableView::QTableView;
    void keyboardSearch(const QString&) override {}
};

}  // namespace

FlexGridWidget::FlexGridWidget(QWidget* parent)
    : QWidget(parent),
      m_table(new CellTable(this)),
      m_vertical(new QScrollBar(Qt::Vertical, this)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)) {
    m_table->setObjectName(QStringLiteral("Cells"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // A minimum of 1 pixel lets rows and columns be as narrow as the grid sets them; Fixed keeps
    // them from being dragged to other sizes.
    m_table->horizontalHeader()->setMinimumSectionSize(1);
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAutoScroll(false);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // The table's own bars stay off, since scrolling is done by the bars beside it.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vertical->setObjectName(QStringLiteral("VerticalBar"));
    m_horizontal->setObjectName(QStringLiteral("HorizontalBar"));
    m_vertical->hide();
    m_horizontal->hide();
}

void FlexGridWidget::ShowBars(bool vertical, bool horizontal) {
    m_vertical->setVisible(vertical);
    m_horizontal->setVisible(horizontal);
    Arrange();
}

void FlexGridWidget::resizeEvent(QResizeEvent*) { Arrange(); }

void FlexGridWidget::Arrange() {
    // isVisibleTo(this) counts a bar shown here even before this widget is on screen, so the first
    // layout already leaves room for it.
    const int barV = m_vertical->isVisibleTo(this) ? m_vertical->sizeHint().width() : 0;
    const int barH = m_horizontal->isVisibleTo(this) ? m_horizontal->sizeHint().height() : 0;
    m_table->setGeometry(0, 0, width() - barV, height() - barH);
    m_vertical->setGeometry(width() - barV, 0, barV, height() - barH);
    m_horizontal->setGeometry(0, height() - barH, width() - barV, barH);
}

}  // namespace desktop
