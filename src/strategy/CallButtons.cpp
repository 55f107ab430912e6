// The six play-call buttons and the game screen's keys: each call is tested against the bases, the
// calls already standing and the state of the plate appearance, and refused without a word, or it
// marks its button and opens its dialog.
#include <string>

#include "Program.h"
#include "flow/Flow.h"
#include "options/OptionsForm.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/Strategy.h"

namespace strategy {

namespace {
constexpr std::string_view kUnrolled = "0000";  // the hit roll before the numbers are drawn
constexpr std::string_view kDiceWav = "media/DiceRoll.wav";
}  // namespace

int Strategy::Bases() const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    return (m.lbl_1B.BackColor == forms::vbGreen ? kOnFirst : 0) |
           (m.lbl_2B.BackColor == forms::vbGreen ? kOnSecond : 0) |
           (m.lbl_3B.BackColor == forms::vbGreen ? kOnThird : 0);
}

// From the end of "Next Up..." until the two numbers start to roll: before that nothing is there
// to call a play on, and after it a call would land on a pitch already under way, or on the next
// batter's plate appearance. Continuous autoplay rolls at once and takes no calls.
bool Strategy::CallsOpen() const {
    Program& p = m_program;
    const shell::Main& m = p.forms.Get<shell::Main>();
    if (m.lbl_Command3.Enabled || m.lbl_GameOver.Visible) return false;
    if (basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text.get()) != 1) return false;
    if (p.forms.Get<options::OptionsForm>().Check7.Ticked()) return false;
    return !m.tmrDice1.Enabled && m.lbl_value.Caption.get() == kUnrolled;
}

bool Strategy::CallStands(Call call) const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    switch (call) {
        case Call::Hold:
            return m.Command3.BackColor == kCallStands;
        case Call::HitAndRun:
            return m.Command4.BackColor == kCallStands;
        case Call::Bunt:
            return m.Command5.BackColor == kCallStands;
        case Call::Squeeze:
            return m.Command6.BackColor == kCallStands;
        case Call::Steal:
        case Call::IntentionalWalk:
            break;
    }
    return false;
}

void Strategy::Command1_Click() { Click(Call::Steal); }
void Strategy::Command3_Click() { Click(Call::Hold); }
void Strategy::Command4_Click() { Click(Call::HitAndRun); }
void Strategy::Command5_Click() { Click(Call::Bunt); }
void Strategy::Command6_Click() { Click(Call::Squeeze); }
void Strategy::cmd_IntBB_Click() { Click(Call::IntentionalWalk); }

void Strategy::Click(Call call) {
    platform::ErrorReport& report = m_program.errorReport;
    switch (call) {
        case Call::Steal:
            basic::Trap(report, codes::kStealButton, [this] { Steal(); });
            break;
        case Call::Hold:
            basic::Trap(report, codes::kHoldButton, [this] { Hold(); });
            break;
        case Call::HitAndRun:
            basic::Trap(report, codes::kHitAndRunButton, [this] { HitAndRun(); });
            break;
        case Call::Bunt:
            basic::Trap(report, codes::kBuntButton, [this] { BuntCall(); });
            break;
        case Call::Squeeze:
            basic::Trap(report, codes::kSqueezeButton, [this] { Squeeze(); });
            break;
        case Call::IntentionalWalk:
            basic::Trap(report, codes::kIntentionalWalkButton, [this] { IntentionalWalk(); });
            break;
    }
}

// Outside a prepared plate appearance a call does nothing at all: not even the old dialog of a call
// still standing for the pitch under way goes. Inside it, the hit-and-run, bunt, squeeze and steal
// drop their old dialog (which puts its button back) before they test the bases and the other calls.
void Strategy::Steal() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!CallsOpen()) return;
    if (CallStands(Call::HitAndRun) || CallStands(Call::Bunt) || CallStands(Call::Squeeze)) return;
    p.forms.Unload<StealForm>();
    if (!BasesAllow(Call::Steal, Bases())) return;
    // The dialog enables the button again once the steal is decided or declined.
    m.Command1.Enabled = false;
    p.forms.Get<StealForm>().Show(forms::vbModal);
    Vars& v = p.vars;
    for (std::string* flag :
         {&v.BatterSingleFlag, &v.BatterDoubleFlag, &v.BatterTripleFlag, &v.BatterHomerFlag, &v.GroundoutFlag,
          &v.PitcherSingleFlag, &v.PitcherDoubleFlag, &v.PitcherTripleFlag, &v.PitcherHomerFlag})
        *flag = "White";
}

void Strategy::Hold() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    if (!CallsOpen() || !BasesAllow(Call::Hold, Bases())) return;
    m.Command3.BackColor = CallStands(Call::Hold) ? forms::kSysButtonFace : kCallStands;
}

void Strategy::HitAndRun() {
    Program& p = m_program;
    if (!CallsOpen()) return;
    p.forms.Unload<HitNRun>();
    if (CallStands(Call::Bunt)) return;
    if (!BasesAllow(Call::HitAndRun, Bases())) return;
    p.forms.Get<shell::Main>().Command4.BackColor = kCallStands;
    p.forms.Get<HitNRun>().Show(forms::vbModal);
}

void Strategy::BuntCall() {
    Program& p = m_program;
    if (!CallsOpen()) return;
    p.forms.Unload<Bunt>();
    if (CallStands(Call::HitAndRun)) return;
    if (!BasesAllow(Call::Bunt, Bases())) return;
    p.forms.Get<shell::Main>().Command5.BackColor = kCallStands;
    p.forms.Get<Bunt>().Show(forms::vbModal);
}

void Strategy::Squeeze() {
    Program& p = m_program;
    if (!CallsOpen()) return;
    p.forms.Unload<SqueezeBunt>();
    if (!BasesAllow(Call::Squeeze, Bases())) return;
    p.forms.Get<shell::Main>().Command6.BackColor = kCallStands;
    p.forms.Get<SqueezeBunt>().Show(forms::vbModal);
}

void Strategy::IntentionalWalk() {
    Program& p = m_program;
    // Only a prepared batter can be walked: between plays the data card still holds the last one.
    if (!CallsOpen()) return;
    if (!BasesAllow(Call::IntentionalWalk, Bases())) return;
    p.forms.Get<BBForm>().Show(forms::vbModal);
}

// --- Keys ------------------------------------------------------------------------------------------

// The typed character is not looked at: the first key of the list that is down as the character
// comes acts, whatever the buttons' Enabled. Any key first hides the Ctrl+X panel.
void Strategy::Form_KeyPress() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    const platform::KeyState& keys = p.services.keys;
    forms::PictureBox& panel = m.Picture5[2];
    if (panel.Visible) {
        panel.Visible = false;
    } else if (keys.IsDown(kControlKey) && keys.IsDown(kPanelKey)) {
        OpenPanel();
        return;
    }
    // After GAME OVER Enter starts nothing: "Next Up..." stays enabled there.
    if (!m.lbl_GameOver.Visible) {
        if (keys.IsDown(kEnterKey) && m.lbl_Command3.Enabled) {
            p.flow.lbl_Command3_Click();
            return;
        }
        if (keys.IsDown(kEnterKey) && m.img_RedDie[0].Visible && !m.lbl_value.Visible) {
            StartDieRoll();
            return;
        }
        // The numbers, once the die has stopped and shows them: never while it still rolls.
        if (keys.IsDown(kEnterKey) && m.lbl_value.Visible) {
            p.shell.lbl_value_Click();
            return;
        }
    }
    for (const CallKey& key : kCallKeys) {
        if (keys.IsDown(key.key)) {
            Click(key.call);
            return;
        }
    }
}

void Strategy::PutTheDiceAway() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.tmrDieRoll.Enabled = false;
    m.img_RedDie.ForEach([](forms::Image& face, int) { face.Visible = false; });
    m.lbl6sideA.Visible = false;
    m.lbl_value.Visible = false;
    m.lbl_value2.Visible = false;
    m.Frame10[1].Enabled = false;
}

int Strategy::Roll(int k) {
    m_program.services.random.Randomize();
    return m_program.services.random.Draw(k);
}

void Strategy::OpenPanel() { m_program.forms.Get<shell::Main>().Picture5[2].Visible = true; }

// The card die from the keyboard: as a click on it, without its ballpark and autoplay tests.
void Strategy::StartDieRoll() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    m.lb_ResultsTicker.SelStart = static_cast<int>(p.vars.TickerText.size());
    m.lblDiceTime.Caption = "0";
    m.tmrDieRoll.Enabled = true;
    if (!p.forms.Get<options::OptionsForm>().chk_mute.Ticked())
        p.services.sound.PlayWav(p.services.folder.Join(kDiceWav));
}

}  // namespace strategy
