// The adapter of a command button: a push button whose click raises Click.
#pragma once

#include "desktop/ControlView.h"

namespace forms {
class CommandButton;
}

namespace desktop {

class CommandButtonWidget;

class CommandButtonView : public ControlView {
  public:
    CommandButtonView(forms::CommandButton& button, FormView& owner, QWidget* parent);

  protected:
    void Apply(forms::PropId id) override;
    void ApplyColors() override;

  private:
    forms::CommandButton& m_button;
    CommandButtonWidget* m_push;
};

}  // namespace desktop
