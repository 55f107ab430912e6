// The adapter of an option button: a user click selects it in the model, which clears the others
// of its group; the buttons show what the model says.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class OptionButton;
}

class QRadioButton;

namespace desktop {

class OptionButtonView : public ControlView {
  public:
    OptionButtonView(forms::OptionButton& option, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;

  private:
    forms::OptionButton& m_option;
    QRadioButton* m_radio;
};

}  // namespace desktop
