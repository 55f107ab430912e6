#include "desktop/ListItems.h"

#include <QAbstractItemModel>

#include "desktop/QtStrings.h"
#include "platform/forms/ListControl.h"

namespace desktop {

void ShowListItems(QAbstractItemModel& rows, const forms::ListControl& list) {
    const int count = list.ListCount();
    const int shown = rows.rowCount();
    if (shown > count) rows.removeRows(count, shown - count);
    if (shown < count) rows.insertRows(shown, count - shown);
    for (int i = 0; i < count; ++i) {
        const QString text = ToQString(list.List(i));
        const QModelIndex row = rows.index(i, 0);
        if (row.data(Qt::DisplayRole).toString() != text) rows.setData(row, text, Qt::DisplayRole);
    }
}

}  // namespace desktop
