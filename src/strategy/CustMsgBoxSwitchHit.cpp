/*
 * Designs the switch-hitter dialog: the fixed dark window, a bold prompt, the LEFT and RIGHT
 * option buttons and the EXIT choice. Its clicks and keys are attached by DecisionDialogs when the
 * form is created.
 */
#include "strategy/CustMsgBoxSwitchHit.h"

#include <tuple>

#include "strategy/DialogDesign.h"
#include "strategy/Tables.h"

namespace strategy {

// The design values.
CustMsgBoxSwitchHit::CustMsgBoxSwitchHit() : Form("CustMsgBoxSwitchHit") {
    using namespace forms;
    DesignDialog(*this, "Switch hitter", 3900, 1875);
    // The form sees key presses before its controls, so the letter keys work whichever control has
    // focus.
    KeyPreview.Init(true);
    DesignText(Label1, "Select which side hitter will bat from.", 150, 225, 3690, 315, 9.75f, vbLeftJustify,
               true);
    // Each entry is the button, its caption, its left and its width; both buttons share top 825
    // and height 240.
    const std::tuple<OptionButton*, const char*, float, float> sides[] = {
        {&Option1, "LEFT [L]", 525, 1320}, {&Option2, "RIGHT [R]", 2550, 1275}};
    for (const auto& [side, caption, left, width] : sides) {
        side->Caption.Init(caption);
        side->Design(left, 825, width, 240);
        side->DesignFont("Arial", 9.75f, true);
        side->BackColor.Init(kDialogColour);
        side->ForeColor.Init(vbWhite);
    }
    // The EXIT side, so its caption is dark red; it rests on kStretchFresh rather than the button
    // face.
    DesignChoice(lbl_Command1, "EXIT [E]", 750, 1200, true, kStretchFresh);
}

CustMsgBoxSwitchHit::~CustMsgBoxSwitchHit() = default;

}  // namespace strategy
