#include "state/Main_ctrls.h"

// The design values.
Main_ctrls::Main_ctrls() : Form("Main_ctrls") {
    Caption.Init("Main_ctrls");
    Design(0, 0, 4680, 3195);

    tb_GameInProgress.Text.Init("0");
    tb_GameInProgress.Design(120, 120, 1215, 285);
    tb_InningInProgress.Text.Init("0");
    tb_InningInProgress.Design(1440, 120, 1215, 285);
    tb_FieldPosition.ForEach([](forms::TextBox& box, int i) { box.Design(120 + 300 * i, 1320, 285, 285); });
    tb_VisFatigueCounter.Text.Init("1");
    tb_VisFatigueCounter.Design(120, 1680, 1215, 285);
    tb_HomeFatigueCounter.Text.Init("1");
    tb_HomeFatigueCounter.Design(1440, 1680, 1215, 285);
    tb_BatterLabelLeft.Text.Init("0");
    tb_BatterLabelLeft.Design(2760, 1680, 1215, 285);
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
