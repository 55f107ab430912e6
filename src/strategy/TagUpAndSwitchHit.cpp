// The tag-up dialog, which hands a dice sum (or the declined value) back to the fly-ball runner
// moves, and the switch-hitter dialog, which sets the batter's side on his data card. Neither
// reports errors of its own.
#include <string>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/FlyOut.h"

namespace strategy {

// --- Tag-up ---

void DecisionDialogs::FlyOut_Load() { m_program.shell.CenterAllForms(); }

void DecisionDialogs::lbl_AttemptAdvance_Click() {
    Program& p = m_program;
    FlyOut& f = p.forms.Get<FlyOut>();
    f.lbl_AttemptAdvance.Visible = false;
    p.playByPlay.DiceRollSound();
    f.tmr_sombb2.Enabled = true;
}

void DecisionDialogs::lbl_DontAdvance_Click() {
    Program& p = m_program;
    // Without a roll the runners hold; after one, its sum is the answer.
    if (p.forms.Get<FlyOut>().lbl_AttemptAdvance.Visible)
        p.forms.Get<Main_ctrls>().tb_FlyoutAdvance.Text = std::string(kFlyoutDeclined);
    p.forms.Unload<FlyOut>();
}

void DecisionDialogs::FlyOutRolled() {
    Program& p = m_program;
    FlyOut& f = p.forms.Get<FlyOut>();
    f.Label1.FontSize = kFlyoutRolledFontSize;
    f.Label1.ForeColor = forms::vbYellow;
    f.Label1.Caption = std::string(kFlyoutRolled);
    p.forms.Get<Main_ctrls>().tb_FlyoutAdvance.Text = basic::CStr(basic::Val(f.lbl_DiceVal.Caption.get()));
    f.tb_Result.Text = std::string(kRollTaken);
}

// --- Switch hitter ---

void DecisionDialogs::SwitchHit_Load() {
    Program& p = m_program;
    p.shell.CenterAllForms();
    CustMsgBoxSwitchHit& f = p.forms.Get<CustMsgBoxSwitchHit>();
    f.Option1.Value = false;
    f.Option2.Value = false;
}

void DecisionDialogs::Option1_Click() { m_program.forms.Get<shell::Main>().Text1[11].Text = "L"; }

void DecisionDialogs::Option2_Click() { m_program.forms.Get<shell::Main>().Text1[11].Text = "R"; }

void DecisionDialogs::SwitchHit_KeyPress() {
    Program& p = m_program;
    CustMsgBoxSwitchHit& f = p.forms.Get<CustMsgBoxSwitchHit>();
    shell::Main& m = p.forms.Get<shell::Main>();
    ChoiceKeys({{kKeyLeft,
                 [&] {
                     f.Option1.Value = true;
                     m.Text1[11].Text = "L";
                 }},
                {kKeyRight,
                 [&] {
                     f.Option2.Value = true;
                     m.Text1[11].Text = "R";
                 }},
                {kKeyExit, [this] { lbl_Command1_Click(); }}});
}

// The dialog closes only once a side has been chosen.
void DecisionDialogs::lbl_Command1_Click() {
    Program& p = m_program;
    if (p.forms.Get<shell::Main>().Text1[11].Text.get() != "B") p.forms.Unload<CustMsgBoxSwitchHit>();
}

}  // namespace strategy
