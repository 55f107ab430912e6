#include "state/Main_ctrls.h"

// The design values.
Main_ctrls::Main_ctrls() : Form("Main_ctrls") {
    Caption.Init("Main_ctrls");
    Design(0, 0, 4680, 3195);

    tb_GameInProgress.Text.Init("0");
    tb_GameInProgress.Design(120, 120, 1215, 285);
    lbl_ScreenRes.Caption.Init("Screen Resolution");
    lbl_ScreenRes.Design(120, 480, 2175, 255);
    cmd_PrepLaunch.Caption.Init("Prep Launch");
    cmd_PrepLaunch.Design(120, 840, 1215, 375);

    tmr_AlwaysRefresh.Interval.Init(1);
    tmr_NoPitch.Interval.Init(1);
    tmr_tracer.Interval.Init(1);
    tmr_tracer.Enabled.Init(false);
}

Main_ctrls::~Main_ctrls() = default;
