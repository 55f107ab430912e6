// The tag-up dialog: whether the runners should try to advance on a caught fly ball; GO rolls four
// dice whose sum goes back to the game screen, EXIT before a roll holds the runners.
#pragma once

#include "platform/forms/Array.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "strategy/DialogDesign.h"

namespace strategy {

class FlyOut : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};  // "ADVANCE RUNNERS"
    forms::Label Label1{this, "Label1"};  // the question, then "Click [EXIT] to view result"
    forms::Label lbl_AttemptAdvance{this, "lbl_AttemptAdvance"};  // GO
    forms::Label lbl_DontAdvance{this, "lbl_DontAdvance"};        // EXIT
    forms::Array<forms::Image> Image300{this, nullptr, "Image300", 6};
    forms::Array<forms::Image> Image200{this, nullptr, "Image200", 6};
    forms::Array<forms::Image> Image100{this, nullptr, "Image100", 6};
    forms::Array<forms::Image> Image400{this, nullptr, "Image400", 6};
    // Hidden: the dice sum, the roll's counter and marker.
    forms::Label lbl_DiceVal{this, "lbl_DiceVal"};
    forms::TextBox tb_DieCount{this, "tb_DieCount"};
    forms::TextBox tb_Result{this, "tb_Result"};
    forms::Timer tmr_sombb2{this, "tmr_sombb2"};

    FourDice Dice() {
        return {
            {&Image100, &Image200, &Image300, &Image400}, tb_DieCount, tb_Result, lbl_DiceVal, tmr_sombb2};
    }

    FlyOut();
    ~FlyOut() override;
};

}  // namespace strategy
