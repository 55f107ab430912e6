// The steal dialog: the runner, his chance as "1 to N", GO and EXIT, and the four dice whose sum
// decides the steal.
#pragma once

#include "platform/forms/Array.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "strategy/DialogDesign.h"

namespace strategy {

class StealForm : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};  // "STEAL A BASE", then "SAFE!" or "OUT!"
    forms::Label lbl_ManStealing{this, "lbl_ManStealing"};
    forms::Label Label1{this, "Label1"};  // "has a SAFE chance of:"
    forms::Label lbl_StealPctRaw{this, "lbl_StealPctRaw"};
    forms::Label lbl_AttemptSteal{this, "lbl_AttemptSteal"};  // GO
    forms::Label lbl_DontSteal{this, "lbl_DontSteal"};        // EXIT
    forms::Array<forms::Image> Image300{this, nullptr, "Image300", 6};
    forms::Array<forms::Image> Image200{this, nullptr, "Image200", 6};
    forms::Array<forms::Image> Image100{this, nullptr, "Image100", 6};
    forms::Array<forms::Image> Image400{this, nullptr, "Image400", 6};
    // Hidden: the chance (".000"), the odds value N, the dice sum, the roll's marker and counter.
    forms::Label lbl_StealPct{this, "lbl_StealPct"};
    forms::Label lbl_RunValSB{this, "lbl_RunValSB"};
    forms::Label lbl_DiceValSB{this, "lbl_DiceValSB"};
    forms::TextBox tb_Result{this, "tb_Result"};
    forms::TextBox tb_DieCount{this, "tb_DieCount"};
    forms::Timer tmr_sombb1{this, "tmr_sombb1"};

    FourDice Dice() {
        return {
            {&Image100, &Image200, &Image300, &Image400}, tb_DieCount, tb_Result, lbl_DiceValSB, tmr_sombb1};
    }

    StealForm();
    ~StealForm() override;
};

}  // namespace strategy
