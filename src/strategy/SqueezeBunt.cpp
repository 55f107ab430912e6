/*
 * Lays out the squeeze bunt dialog: its title, the chance line, the GO and EXIT choices, and the
 * hidden value fields that the resolution reads and writes.
 */
#include "strategy/SqueezeBunt.h"

#include "strategy/DialogDesign.h"

namespace strategy {

// The design values.
SqueezeBunt::SqueezeBunt() : Form("SqueezeBunt") {
    using namespace forms;
    DesignDialog(*this, "Squeeze Bunt", 6015, 2415);
    // The form sees key presses before its controls, so G and E can work.
    KeyPreview.Init(true);
    DesignText(Label2, "SQUEEZE BUNT", 1320, 240, 3015, 450, 18);
    DesignText(Label1, "SQUEEZE has a success chance of:", 360, 720, 4095, 330, 12);
    DesignText(lbl_SuccessValue, "0", 4560, 720, 1215, 330, 12, vbLeftJustify);
    DesignChoice(lbl_GoForIt, "GO for it [G]", 360, 1320, false, kSysButtonFace);
    DesignChoice(lbl_BailOut, "EXIT [E]", 3360, 1320, true, kSysButtonFace);
    // Every hidden value starts at "0", so it reads as a number before it is filled.
    for (Label* field :
         {&lbl_SuccessPctRaw, &lbl_running, &lbl_BatterSuccess, &lbl_PitcherSuccess, &lbl_genNum})
        DesignField(*field, "0");
    // This field alone starts empty.
    DesignField(lbl_ManRunning, "");
}

SqueezeBunt::~SqueezeBunt() = default;

}  // namespace strategy
