// The adapter of a list box: items, selection and first shown item follow the model; a user pick
// or scroll goes back to it. A list box is a drag source: its item can be dropped on a control.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class ListBox;
}

class QListWidget;

namespace desktop {

class ListBoxView : public ControlView {
  public:
    ListBoxView(forms::ListBox& list, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    void ShowItems();
    void ShowSelection();
    void ShowTopIndex();

    forms::ListBox& m_list;
    QListWidget* m_widgetList;
    bool m_applying = false;
};

}  // namespace desktop
