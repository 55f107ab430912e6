#include "strategy/StealForm.h"

#include "strategy/Tables.h"

namespace strategy {

// The design values.
StealForm::StealForm() : Form("StealForm") {
    using namespace forms;
    DesignDialog(*this, "Steal", 6015, 2415);
    DesignText(Label2, "STEAL A BASE", 1560, 0, 2895, 425, 18);
    DesignText(lbl_ManStealing, "", 1800, 510, 2445, 330, 11.25f);
    // A few twips wider than first drawn, up to the odds beside it: at 2295 the last word of the
    // sentence wraps out of sight in the design's font, or any font of the same widths.
    DesignText(Label1, "has a SAFE chance of:", 960, 840, 2400, 330, 11.25f);
    DesignText(lbl_StealPctRaw, "", 3360, 840, 2580, 330, 11.25f, vbLeftJustify);
    DesignChoice(lbl_AttemptSteal, "GO for it [G]", 360, 1200, false, kSysButtonFace);
    DesignChoice(lbl_DontSteal, "EXIT [E]", 3375, 1200, true, kSysButtonFace);
    DesignDice(Dice(), 1815, {2040, 2595, 3120, 3645}, kStealDiceInterval);
    DesignField(lbl_StealPct, "0");
    DesignField(lbl_RunValSB, "0");
}

StealForm::~StealForm() = default;

}  // namespace strategy
