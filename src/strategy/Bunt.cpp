/*
 * Lays out the bunt dialog: its title, the sentence with the chance beside it, the GO and EXIT
 * choices, and the hidden fields the resolution reads and writes. Every hidden field starts at
 * "0", except the running man's, which starts empty.
 */
#include "strategy/Bunt.h"

#include "strategy/DialogDesign.h"

namespace strategy {

// The design values. No control takes the focus: the window hears every key itself.
Bunt::Bunt() : Form("Bunt") {
    using namespace forms;
    DesignDialog(*this, "Bunt", 6015, 2415);
    DesignText(Label2, "BUNT", 2040, 240, 1935, 450, 18);
    DesignText(Label1, "BUNT has a success chance of:", 360, 840, 4095, 330, 12);
    // Sits at the same height (840) as the sentence before it and is left-justified, so the chance
    // reads on from that sentence.
    DesignText(lbl_SuccessValue, "0", 4560, 840, 1215, 330, 12, vbLeftJustify);
    DesignChoice(lbl_GoForIt, "GO for it [G]", 360, 1440, false, kSysButtonFace);
    DesignChoice(lbl_BailOut, "EXIT [E]", 3360, 1440, true, kSysButtonFace);
    for (Label* field : {&lbl_SuccessPctRaw, &lbl_genNum, &lbl_BatterSuccess, &lbl_PitcherSuccess})
        DesignField(*field, "0");
    DesignField(lbl_ManRunning, "");
    DesignField(tb_running_eff, "0");
}

Bunt::~Bunt() = default;

}  // namespace strategy
