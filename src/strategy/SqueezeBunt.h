// The squeeze bunt dialog: the chance that a squeeze scores the runner on third, GO (a press of
// the mouse button on it, or G) and EXIT. After GO it stays loaded, hidden, so that the resolution
// can read the chance and write its draw.
#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace strategy {

class SqueezeBunt : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};                      // "SQUEEZE BUNT"
    forms::Label Label1{this, "Label1"};                      // "SQUEEZE has a success chance of:"
    forms::Label lbl_SuccessValue{this, "lbl_SuccessValue"};  // the chance, "#.000", compared
    forms::Label lbl_GoForIt{this, "lbl_GoForIt"};
    forms::Label lbl_BailOut{this, "lbl_BailOut"};
    // Hidden: the base chance, the runner's running value, the batter's and pitcher's values, the
    // resolution's draw.
    forms::Label lbl_SuccessPctRaw{this, "lbl_SuccessPctRaw"};
    forms::Label lbl_running{this, "lbl_running"};
    forms::Label lbl_BatterSuccess{this, "lbl_BatterSuccess"};
    forms::Label lbl_PitcherSuccess{this, "lbl_PitcherSuccess"};
    forms::Label lbl_genNum{this, "lbl_genNum"};
    forms::Label lbl_ManRunning{this, "lbl_ManRunning"};

    SqueezeBunt();
    ~SqueezeBunt() override;
};

}  // namespace strategy
