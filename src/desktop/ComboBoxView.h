// The adapter of a combo box: an editable combo for styles 0 and 1, a drop-down list for style 2.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class ComboBox;
}

class QComboBox;

namespace desktop {

class ComboBoxView : public ControlView {
  public:
    ComboBoxView(forms::ComboBox& combo, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    void ShowItems();
    void ShowSelection();
    void ShowText();
    // The open list's width, measured over every entry when the list opens after a change of them.
    void FitListWidth();

    forms::ComboBox& m_combo;
    QComboBox* m_box;
    bool m_applying = false;
    bool m_listWidthKnown = false;
};

}  // namespace desktop
