/*
 * Brings a widget's item model in line with a list control's items. It first tries to replay only
 * the list's last recorded change, and otherwise resizes the rows and rewrites every one.
 */
#include "desktop/ListItems.h"

#include <QAbstractItemModel>

#include "desktop/QtStrings.h"
#include "platform/forms/ListControl.h"

namespace desktop {

namespace {

void ShowItem(QAbstractItemModel& rows, const forms::ListControl& list, int index) {
    const QString text = ToQString(list.List(index));
    const QModelIndex row = rows.index(index, 0);
    // Writes only when the text differs, so an unchanged row raises no data change in the widget.
    if (row.data(Qt::DisplayRole).toString() != text) rows.setData(row, text, Qt::DisplayRole);
}

// Follows the list's last change alone when the rows were up to date before it; false when they
// must all be gone over.
bool FollowLastChange(QAbstractItemModel& rows, const forms::ListControl& list) {
    using Kind = forms::ListControl::ItemsChange::Kind;
    const forms::ListControl::ItemsChange& change = list.LastItemsChange();
    const int count = list.ListCount();
    const int shown = rows.rowCount();
    switch (change.kind) {
        case Kind::Inserted:
            // The row count proves the rows matched before this one insertion: after inserting
            // into a list of 4, the list holds 5 items and the rows must be 4.
            if (shown != count - 1 || !rows.insertRows(change.index, 1)) return false;
            ShowItem(rows, list, change.index);
            return true;
        case Kind::Removed:
            return shown == count + 1 && rows.removeRows(change.index, 1);
        case Kind::Rewritten:
            if (shown != count) return false;
            ShowItem(rows, list, change.index);
            return true;
        case Kind::Reset:
            return false;
    }
    return false;
}

}  // namespace

void ShowListItems(QAbstractItemModel& rows, const forms::ListControl& list) {
    if (FollowLastChange(rows, list)) return;
    const int count = list.ListCount();
    const int shown = rows.rowCount();
    // Rows are added or cut only at the end, so the rows that stay keep their place before all of
    // them are rewritten.
    if (shown > count) rows.removeRows(count, shown - count);
    if (shown < count) rows.insertRows(shown, count - shown);
    for (int i = 0; i < count; ++i) ShowItem(rows, list, i);
}

}  // namespace desktop
