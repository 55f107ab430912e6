/*
 * Builds the hit-and-run dialog's layout in its constructor: the title, the chance line, the GO
 * and EXIT choices, and hidden fields that start at "0", the same values the unload resets them
 * to.
 */
#include "strategy/HitNRun.h"

#include "strategy/DialogDesign.h"

namespace strategy {

// The design values.
HitNRun::HitNRun() : Form("HitNRun") {
    using namespace forms;
    DesignDialog(*this, "Hit & Run", 6015, 2415);
    KeyPreview.Init(true);
    DesignText(Label2, "HIT-N-RUN", 2040, 240, 1935, 450, 18);
    DesignText(Label1, "Hit-And-Run has a success chance of:", 360, 840, 4095, 330, 12);
    DesignText(lbl_SuccessValue, "0", 4560, 840, 1215, 330, 12, vbLeftJustify);
    DesignChoice(lbl_GoForIt, "GO for it [G]", 360, 1440, false, kSysButtonFace);
    DesignChoice(lbl_BailOut, "EXIT [E]", 3360, 1440, true, kSysButtonFace);
    for (Label* field : {&lbl_SuccessPctRaw, &lbl_BatterSuccess, &lbl_PitcherSuccess, &lbl_StealPct})
        DesignField(*field, "0");
    // The runner's name starts empty, not "0", just as the unload leaves it.
    DesignField(lbl_ManRunning, "");
    DesignField(tb_RandNum, "0");
}

HitNRun::~HitNRun() = default;

}  // namespace strategy
