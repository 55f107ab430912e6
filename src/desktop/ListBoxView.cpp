#include "desktop/ListBoxView.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "desktop/ControlInput.h"
#include "desktop/FormView.h"
#include "desktop/ListItems.h"
#include "desktop/ViewContext.h"
#include "desktop/services/QtTextMetrics.h"
#include "platform/forms/ListBox.h"

namespace desktop {

namespace {

// A list's rows are as tall as a line of its font, no more: the game finds the row under the
// pointer by dividing by that height.
class FontLineRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(LineHeightPixels(option.font));
        return size;
    }
};

}  // namespace

ListBoxView::ListBoxView(forms::ListBox& list, FormView& owner, QWidget* parent)
    : ControlView(list, owner), m_list(list), m_widgetList(new QListWidget(parent)) {
    m_widgetList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_widgetList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_widgetList->setUniformItemSizes(true);
    // Long items are cut at the edge: no horizontal scroll bar.
    m_widgetList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_widgetList->setTextElideMode(Qt::ElideNone);
    m_widgetList->setItemDelegate(new FontLineRows(m_widgetList));
    SetWidget(m_widgetList);
    Input().Watch(m_widgetList->viewport());
    Input().SetClickFromMouse(false);
    Input().SetDragSource(true);
    // A press that starts a text drag selects the item under the pointer first, so the drag
    // carries the player the user took hold of.
    Input().SetPressSelect([this](const QPoint& globalPos) {
        const QModelIndex item = m_widgetList->indexAt(m_widgetList->viewport()->mapFromGlobal(globalPos));
        if (!item.isValid() || !IsLive()) return;
        m_list.DeliverUserSelect(item.row());
        if (IsLive()) ShowSelection();
    });
    QObject::connect(m_widgetList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_applying || !IsLive()) return;
        Context().Run([&] { m_list.DeliverUserSelect(row); });
        if (IsLive()) ShowSelection();
    });
    QObject::connect(m_widgetList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (m_applying || !IsLive()) return;
        Context().Run([&] { m_list.DeliverScroll(top); });
    });
}

void ListBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::ListItems:
            ShowItems();
            break;
        case PropId::ListIndex:
            ShowSelection();
            break;
        case PropId::TopIndex:
            ShowTopIndex();
            break;
        default:
            break;
    }
}

void ListBoxView::ShowItems() {
    m_applying = true;
    ShowListItems(*m_widgetList->model(), m_list);
    m_applying = false;
    ShowSelection();
    ShowTopIndex();
}

void ListBoxView::ShowSelection() {
    m_applying = true;
    const int index = m_list.GetListIndex();
    if (index < 0) {
        m_widgetList->setCurrentRow(-1);
        m_widgetList->clearSelection();
    } else if (m_widgetList->currentRow() != index || !m_widgetList->item(index)->isSelected()) {
        m_widgetList->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    m_applying = false;
}

void ListBoxView::ShowTopIndex() {
    m_applying = true;
    m_widgetList->verticalScrollBar()->setValue(m_list.GetTopIndex());
    m_applying = false;
}

}  // namespace desktop
