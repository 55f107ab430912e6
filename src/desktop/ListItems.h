// The items of a list box or combo box shown in their widget's item model.
#pragma once

class QAbstractItemModel;

namespace forms {
class ListControl;
}

namespace desktop {

// Brings the model's rows to the list's items after a change of them. One item added, removed or
// rewritten costs one row, so a list filled item by item is filled in linear time; otherwise the
// rows are rewritten in place, and the rows that stay keep the widget's selection and scroll
// position.
void ShowListItems(QAbstractItemModel& rows, const forms::ListControl& list);

}  // namespace desktop
