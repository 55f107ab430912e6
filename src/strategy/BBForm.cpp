/*
 * Designs the intentional walk dialog: its title and size, two text labels, and the GO and EXIT
 * choices with their key letters.
 */
#include "strategy/BBForm.h"

#include "strategy/DialogDesign.h"

namespace strategy {

// The design values.
BBForm::BBForm() : Form("BBForm") {
    using namespace forms;
    DesignDialog(*this, "Intentional Walk", 6015, 2415);
    // The form sees keystrokes before its labels do, so the G and E keys can reach it.
    KeyPreview.Init(true);
    DesignText(Label2, "BB", 2040, 120, 1935, 450, 18);
    DesignText(Label1, "Issue an INTENTIONAL WALK?", 1320, 720, 3735, 330, 12);
    DesignChoice(lbl_GoForIt, "GO for it [G]", 360, 1320, false, kSysButtonFace);
    DesignChoice(lbl_BailOut, "EXIT [E]", 3360, 1320, true, kSysButtonFace);
}

BBForm::~BBForm() = default;

}  // namespace strategy
