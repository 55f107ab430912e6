// The three stretch prompts, twins that offer to send the batter one base further after a single,
// a double or a triple: the offer with its odds, the outs, YES and EXIT, four dice, and the
// result line the outcome writes.
#pragma once

#include <string>

#include "platform/forms/Array.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "strategy/DialogDesign.h"

namespace strategy {

class StretchPrompt : public forms::Form {
  public:
    forms::Label Label2{this, "Label2"};  // the result line, empty until the outcome
    forms::Label Label1{this, "Label1"};  // the offer
    forms::Label lbl_outs{this, "lbl_outs"};
    forms::Label lbl_Yes{this, "lbl_Yes"};
    forms::Label lbl_No{this, "lbl_No"};  // EXIT
    forms::Array<forms::Image> Image300{this, nullptr, "Image300", 6};
    forms::Array<forms::Image> Image200{this, nullptr, "Image200", 6};
    forms::Array<forms::Image> Image100{this, nullptr, "Image100", 6};
    forms::Array<forms::Image> Image400{this, nullptr, "Image400", 6};
    // Hidden: the odds value N, the dice sum, the roll's marker and counter.
    forms::Label lbl_RunVal{this, "lbl_RunVal"};
    forms::Label lbl_DiceVal{this, "lbl_DiceVal"};
    forms::TextBox tb_Result{this, "tb_Result"};
    forms::TextBox tb_DieCount{this, "tb_DieCount"};
    forms::Timer tmr_sombb{this, "tmr_sombb"};

    // YES marks the extra base being tried ("1" in the game screen's tb_XBase), which holds back
    // the run batted in: after a single and a double, not after a triple, whose run counts in full.
    const bool marksExtraBase;

    FourDice Dice() {
        return {{&Image100, &Image200, &Image300, &Image400}, tb_DieCount, tb_Result, lbl_DiceVal, tmr_sombb};
    }

    ~StretchPrompt() override;

  protected:
    StretchPrompt(std::string name, float textTop, float yesLeft, bool extraBase);
};

// After a single: stretch it into a double.
class CustMsgBoxStretch : public StretchPrompt {
  public:
    CustMsgBoxStretch();
};

// After a double: stretch it into a triple.
class CustMsgBoxStretch2B : public StretchPrompt {
  public:
    CustMsgBoxStretch2B();
};

// After a triple: stretch it into a home run.
class CustMsgBoxStretch3B : public StretchPrompt {
  public:
    CustMsgBoxStretch3B();
};

}  // namespace strategy
