/*
 * Gives the hidden companion form its design-time state: the constructor sets each text box's and
 * label's starting text and places every control with Design. It also sets the four timers'
 * intervals, and two of them start disabled. The controls are members constructed against this
 * form before the body runs, so the body only sets their properties.
 */
#include "state/Main_ctrls.h"

#include <utility>

// The design values.
Main_ctrls::Main_ctrls() : Form("Main_ctrls") {
    Caption.Init("Main_ctrls");
    Design(0, 0, 4680, 4200);

    tb_GameInProgress.Text.Init("0");
    tb_GameInProgress.Design(120, 120, 1215, 285);
    tb_InningInProgress.Text.Init("0");
    tb_InningInProgress.Design(1440, 120, 1215, 285);
    // The nine position boxes share one row, and the first Design argument steps by 300 per index,
    // so index 0 sits at 120 and index 8 at 2520.
    tb_FieldPosition.ForEach([](forms::TextBox& box, int i) { box.Design(120 + 300 * i, 1320, 285, 285); });
    tb_BatterLabelLeft.Text.Init("0");
    tb_BatterLabelLeft.Design(2760, 1680, 1215, 285);
    lbl_ScreenRes.Caption.Init("Screen Resolution");
    lbl_ScreenRes.Design(120, 480, 2175, 255);
    tb_ItemIsOpen.Text.Init("0");
    tb_ItemIsOpen.Design(2760, 120, 1215, 285);
    // Each play-state box is paired with its starting text, in the order the loop below places
    // them. The fatigue counters start at 1, the fatigue factors at 1.000, and the empty entries
    // start blank.
    const std::pair<forms::TextBox*, const char*> playBoxes[] = {{&tb_HitNRun, "0"},
                                                                 {&tb_HomeFatigueCounter, "1"},
                                                                 {&tb_VisFatigueCounter, "1"},
                                                                 {&tb_HomePitcherFatigue, "1.000"},
                                                                 {&tb_VisPitcherFatigue, "1.000"},
                                                                 {&tb_IntBB, "0"},
                                                                 {&tb_PopoutStatus, "0"},
                                                                 {&tb_RawHit, ""},
                                                                 {&tb_SacBuntSuccess, "0"},
                                                                 {&tb_FlyoutAdvance, "0"},
                                                                 {&tb_ManRunning, ""},
                                                                 {&tb_TestGenNum, "0"},
                                                                 {&tb_Stretch, ""},
                                                                 {&tb_Popout_Loc, ""},
                                                                 {&tb_DieRoll_genNum, ""},
                                                                 {&tb_BatterLabelTop, "0"}};
    // Three to a row below the launch button.
    int place = 0;
    for (const auto& [box, text] : playBoxes) {
        box->Text.Init(text);
        // The column comes from place % 3 and the row from place / 3: place 4 lands at (1440,
        // 1680), and the sixteenth box, place 15, lands at (120, 3120).
        box->Design(120 + 1320 * (place % 3), 1320 + 360 * (place / 3), 1215, 285);
        ++place;
    }
    cmd_PrepLaunch.Caption.Init("Prep Launch");
    cmd_PrepLaunch.Design(120, 840, 1215, 375);
    tb_single_GroundLoc.Text.Init("0");
    tb_single_GroundLoc.Design(2760, 840, 1215, 285);
    cmd_Launch.Caption.Init("Launch");
    cmd_Launch.Design(1440, 840, 1215, 375);
    lbl_SafePct.Caption.Init("0");
    lbl_SafePct.Design(2760, 120, 855, 255);
    lbl_StretchGenNum.Caption.Init("0");
    lbl_StretchGenNum.Design(2760, 480, 855, 255);
    lbl_SaveGame.Caption.Init("0");
    lbl_SaveGame.Design(3720, 120, 855, 255);
    tb_Tavlo.Text.Init("0");
    tb_Tavlo.Design(3720, 480, 855, 285);
    lbl_SafePctRaw.Caption.Init("0");
    lbl_SafePctRaw.Design(3720, 840, 855, 255);
    lbl_ResultsTicker_linecount.Caption.Init("0");
    lbl_ResultsTicker_linecount.Design(3720, 1200, 855, 255);

    // Three timers tick at interval 1 and the hit-location blinker at 333. Only the tracer and
    // hit-location timers are set to start disabled; the other two keep the Timer class's own
    // Enabled default.
    tmr_AlwaysRefresh.Interval.Init(1);
    tmr_NoPitch.Interval.Init(1);
    tmr_tracer.Interval.Init(1);
    tmr_tracer.Enabled.Init(false);
    tmr_HitLoc.Interval.Init(333);
    tmr_HitLoc.Enabled.Init(false);
}

Main_ctrls::~Main_ctrls() = default;
