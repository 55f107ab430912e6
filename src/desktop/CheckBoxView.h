// The adapter of a check box: a user click toggles the model's Value, which the box then shows.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class CheckBox;
}

class QCheckBox;

namespace desktop {

class CheckBoxView : public ControlView {
  public:
    CheckBoxView(forms::CheckBox& box, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    void ShowValue();

    forms::CheckBox& m_box;
    QCheckBox* m_check;
};

}  // namespace desktop
