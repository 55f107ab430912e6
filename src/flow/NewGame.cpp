// The new-game reset: the scoreboard, the innings-pitched books, the fatigue and the play-by-play
// back to a game's start, and the rosters and statistics windows loaded afresh.
#include "Program.h"
#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "shell/Main.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"

namespace flow {

void Flow::Discard_New() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    Vars& v = p.vars;

    for (forms::TextBox* box : {&c.tb_VisPitcherFatigue, &c.tb_VisFatigueCounter, &c.tb_HomePitcherFatigue,
                                &c.tb_HomeFatigueCounter})
        box->Text = "0";
    m.lbl_PitcherFatigue.Caption = "1.000";

    // The half first, while the inning still reads the old one.
    m.tb_INN_status.Text = "T";
    for (forms::Label* count : {&m.lbl_VisitorScore, &m.lbl_HomeScore, &m.lbl_VisHit, &m.lbl_HomeHit})
        count->Caption = "0";
    m.tb_INN.Text = "1";
    m.tb_OUTS.Text = "0";
    m.tb_TOTAL_OUTS.Text = "0";
    m.lbl_VisitorErrors.Caption = "0";
    m.lbl_HomeErrors.Caption = "0";

    for (forms::ListBox* entries : {&m.lb_IP_Home, &m.lb_IP_Visitor}) {
        entries->Clear();
        entries->AddItem("0");
        entries->SetList(0, basic::Format(entries->List(0), ".00"));
    }
    m.lb_IP_Home_ALL.Clear();
    m.lb_IP_Visitor_ALL.Clear();
    for (forms::TextBox* innings : {&m.tb_InningsPitched_Home, &m.tb_InningsPitched_Visitor,
                                    &m.tb_IP_Home_Final, &m.tb_IP_Visitor_Final})
        innings->Text = "0";
    c.tb_IntBB.Text = "0";

    // No pitcher yet: his card, his label on the field and his fielding percentage go with him.
    m.Text2.ForEach([](forms::TextBox& box, int) { box.Text = ""; });
    m.lbl_Pitch.Caption = "P";
    m.fra_RangeData[1].Caption = "Pitcher";
    m.img_PITCHER.Picture = "";
    c.tb_FieldPosition.ForEach([](forms::TextBox& box, int) { box.Text = ""; });
    p.atbat.RangeData();

    v.TickerText.clear();
    v.FinalRowDone = false;
    v.ErrorLabelColour = basic::CStr(IdleColour);
    v.TeamAtBat = 1;
    c.tb_GameInProgress.Text = "0";
    m.Timer3.Enabled = true;

    // Both windows start from their design values and load again.
    p.forms.Unload<stats::StatsForm>();
    p.forms.Get<stats::StatsForm>();
    p.forms.Unload<teams::PlayerDataForm>();
    p.forms.Get<teams::PlayerDataForm>();
}

}  // namespace flow
