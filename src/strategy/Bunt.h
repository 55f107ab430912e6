// The bunt dialog: the chance that a bunt (a sacrifice with a runner on first or second, for a hit
// with the bases empty) succeeds, GO and EXIT. After GO it stays loaded, hidden, so that the
// resolution can read the chance and write its draw.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace strategy {

class Bunt : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};                      // "BUNT"
    forms::Label Label1{this, "Label1"};                      // "BUNT has a success chance of:"
    forms::Label lbl_SuccessValue{this, "lbl_SuccessValue"};  // the chance, "#.000"
    forms::Label lbl_GoForIt{this, "lbl_GoForIt"};
    forms::Label lbl_BailOut{this, "lbl_BailOut"};
    // Hidden: the chance as a fraction, the resolution's draw, the batter's and pitcher's values.
    forms::Label lbl_SuccessPctRaw{this, "lbl_SuccessPctRaw"};
    forms::Label lbl_genNum{this, "lbl_genNum"};
    forms::Label lbl_BatterSuccess{this, "lbl_BatterSuccess"};
    forms::Label lbl_PitcherSuccess{this, "lbl_PitcherSuccess"};
    forms::Label lbl_ManRunning{this, "lbl_ManRunning"};
    forms::TextBox tb_running_eff{this, "tb_running_eff"};

    Bunt();
    ~Bunt() override;
};

}  // namespace strategy
