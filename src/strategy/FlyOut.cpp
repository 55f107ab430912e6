/*
 * Designs the tag-up dialog: a title, a wrapped question, GO and EXIT choices, and four dice with
 * a visible sum driven by tmr_sombb2 through Dice().
 */
#include "strategy/FlyOut.h"

#include "strategy/Tables.h"

namespace strategy {

// The design values.
FlyOut::FlyOut() : Form("FlyOut") {
    using namespace forms;
    DesignDialog(*this, "Flyout", 5865, 2415);
    KeyPreview.Init(true);
    DesignText(Label2, "ADVANCE RUNNERS", 1065, 0, 3930, 420, 18);
    DesignText(Label1, "Runners might be able to advance. Do you want to ROLL to advance the runners?", 495,
               540, 4905, 555, 11.25f);
    // The long question wraps inside its 4905-twip width.
    Label1.WordWrap.Init(true);
    DesignChoice(lbl_AttemptAdvance, "GO for it [G]", 270, 1200, false, kSysButtonFace);
    DesignChoice(lbl_DontAdvance, "EXIT [E]", 3285, 1170, true, kSysButtonFace);
    // All four dice sit at top 1815: white at 1950, green at 2505, red at 3030, blue at 3555.
    DesignDice(Dice(), 1815, {1950, 2505, 3030, 3555}, kFlyoutDiceInterval);
    lbl_DiceVal.Design(5040, 1890, 735, 255);
    lbl_DiceVal.DesignFont("Arial", 12);
}

FlyOut::~FlyOut() = default;

}  // namespace strategy
