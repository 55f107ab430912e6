// The items of a list box or combo box shown in their widget's item model.
#pragma once

class QAbstractItemModel;

namespace forms {
class ListControl;
}

namespace desktop {

// Rewrites the model's rows in place to the list's items: most changes add or remove one item of a
// short list, and the rows that stay keep the widget's selection and scroll position.
void ShowListItems(QAbstractItemModel& rows, const forms::ListControl& list);

}  // namespace desktop
