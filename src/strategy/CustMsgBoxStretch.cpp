/*
 * Lays out the three stretch prompts from one shared design: the offer and the result text, the
 * outs line, YES and EXIT, four dice, and the hidden odds value. Each twin passes only three
 * things: where the offer begins, where YES sits, and whether YES marks the extra base.
 */
#include "strategy/CustMsgBoxStretch.h"

#include "strategy/Tables.h"

namespace strategy {

// The design values; the twins differ by a few twips.
StretchPrompt::StretchPrompt(std::string name, float textTop, float yesLeft, bool extraBase)
    : Form(std::move(name)), marksExtraBase(extraBase) {
    using namespace forms;
    DesignDialog(*this, " ", 6015, 2415);
    // The form sees keys before its controls do.
    KeyPreview.Init(true);
    DesignText(Label2, "", 120, 0, 5775, textTop, 26.25f);
    Label2.WordWrap.Init(true);
    // The offer starts exactly where the result line ends, since Label2 is textTop high from the
    // top: for the single's prompt, 580.
    DesignText(Label1, "Label 1", 120, textTop, 5775, 600, 12.75f, vbLeftJustify);
    Label1.WordWrap.Init(true);
    DesignText(lbl_outs, "", 120, 1920, 1695, 300, 12, vbLeftJustify, true);
    lbl_outs.ForeColor.Init(vbYellow);
    DesignChoice(lbl_Yes, "YES [Y]", yesLeft, 1320, false, kStretchFresh);
    DesignChoice(lbl_No, "EXIT [E]", 3375, 1320, true, kStretchFresh);
    DesignDice(Dice(), 1860, {1920, 2475, 3000, 3525}, kStretchDiceInterval);
    DesignField(lbl_RunVal, "0");
}

StretchPrompt::~StretchPrompt() = default;

CustMsgBoxStretch::CustMsgBoxStretch() : StretchPrompt("CustMsgBoxStretch", 580, 375, true) {}
CustMsgBoxStretch2B::CustMsgBoxStretch2B() : StretchPrompt("CustMsgBoxStretch2B", 585, 360, true) {}
CustMsgBoxStretch3B::CustMsgBoxStretch3B() : StretchPrompt("CustMsgBoxStretch3B", 585, 360, false) {}

}  // namespace strategy
