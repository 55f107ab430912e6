// The hit-and-run dialog: the chance that the hit-and-run works, GO and EXIT. After GO it stays
// loaded, hidden, so that the resolution can read the chance.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace strategy {

class HitNRun : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};                      // "HIT-N-RUN"
    forms::Label Label1{this, "Label1"};                      // "Hit-And-Run has a success chance of:"
    forms::Label lbl_SuccessValue{this, "lbl_SuccessValue"};  // the chance, "#.000"
    forms::Label lbl_GoForIt{this, "lbl_GoForIt"};
    forms::Label lbl_BailOut{this, "lbl_BailOut"};
    // Hidden: the chance x 1000, the batter's, the pitcher's and the runner's rates, the runner.
    forms::Label lbl_SuccessPctRaw{this, "lbl_SuccessPctRaw"};
    forms::Label lbl_BatterSuccess{this, "lbl_BatterSuccess"};
    forms::Label lbl_PitcherSuccess{this, "lbl_PitcherSuccess"};
    forms::Label lbl_StealPct{this, "lbl_StealPct"};
    forms::Label lbl_ManRunning{this, "lbl_ManRunning"};
    forms::TextBox tb_RandNum{this, "tb_RandNum"};

    HitNRun();
    ~HitNRun() override;
};

}  // namespace strategy
