// The switch-hitter dialog: the side a switch hitter bats from in this plate appearance, LEFT or
// RIGHT, and EXIT once a side is chosen.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

namespace strategy {

class CustMsgBoxSwitchHit : public forms::Form {
  public:
    forms::Label Label1{this, "Label1"};              // "Select which side hitter will bat from."
    forms::OptionButton Option1{this, "Option1"};     // "LEFT [L]"
    forms::OptionButton Option2{this, "Option2"};     // "RIGHT [R]"
    forms::Label lbl_Command1{this, "lbl_Command1"};  // EXIT

    CustMsgBoxSwitchHit();
    ~CustMsgBoxSwitchHit() override;
};

}  // namespace strategy
