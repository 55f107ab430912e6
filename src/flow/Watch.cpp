// Continuous autoplay and the two watch timers: the innings figure, the emergency stop, the out
// lights, the empty runner labels, the walk-off watch and the hidden ball.
#include <cmath>

#include "Program.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "options/OptionsForm.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Colours.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "teams/PlayerDataForm.h"

namespace flow {

namespace {}  // namespace

void Flow::tmr_AutoPlayWait_Timer() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    const std::string speed = m_program.forms.Get<options::OptionsForm>().cmb_Speed.Text;
    // The speed governs the next wait, not the one just ended.
    if (!speed.empty()) m.tmr_AutoPlayWait.Interval = basic::CLng(basic::Val(speed));
    AutoPlay();
}

void Flow::AutoPlay() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();
    if (!m.lbl_GameOver.Visible && !options.Visible && options.Check7.Ticked() &&
        !p.forms.Get<teams::PlayerDataForm>().Visible) {
        lbl_Command3_Click();
    }
    // The play started above runs on the animation timers and starts the next wait when it ends.
    m.tmr_AutoPlayWait.Enabled = false;
}

void Flow::RefreshInningsElapsed() {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    InningsElapsedOf& kept = m_inningsElapsed;
    if (!kept.known || m.tb_INN.Text.get() != kept.inning || m.tb_OUTS.Text.get() != kept.outs) {
        const double inning = basic::Val(m.tb_INN.Text);
        const double outs = basic::Val(m.tb_OUTS.Text);
        const double elapsed = inning > 1 ? (inning - 1) + outs / 3 : outs / 3;
        kept.elapsed = basic::Val(basic::Format(elapsed, ".00"));
        kept.inning = m.tb_INN.Text;
        kept.outs = m.tb_OUTS.Text;
        kept.known = true;
    }
    m_program.vars.InningsElapsed = kept.elapsed;
}

void Flow::Timer3_Timer() {
    basic::Trap(m_program.errorReport, std::string(codes::kWatchTimer), [&] {
        Program& p = m_program;
        shell::Main& m = p.forms.Get<shell::Main>();
        RefreshInningsElapsed();

        if (m.lbl_GameOver.Visible) {
            p.scoring.CalcIP_Final();
            m.Timer3.Enabled = false;
        }

        // Ctrl with F12 leaves a plate appearance that has stopped. The watch itself keeps running,
        // so the stop works every time, not once.
        platform::KeyState& keys = p.services.keys;
        if ((keys.AsyncKeyState(platform::vbKeyF12) & keys.AsyncKeyState(platform::vbKeyControl)) != 0) {
            m.lbl_Command3.Enabled = true;
            // A flight measures the field in pixels while it flies: stopping one puts the twips
            // back and the flight target back to its resting cyan.
            const bool flying = m.Timer5.Enabled || m.Timer8.Enabled;
            for (forms::Timer* timer :
                 {&m.Timer1, &m.Timer2, &m.Timer4, &m.Timer5, &m.Timer6, &m.Timer7, &m.Timer8})
                timer->Enabled = false;
            if (flying) {
                m.ScaleMode = forms::vbTwips;
                m.Picture2.ScaleMode = forms::vbTwips;
                m.lbl_DX.BackColor = kCyan;
            }
        }
    });
}

void Flow::tmr_AlwaysRefresh_Timer() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();

    p.shell.ShowOutLights();

    if (!options.Check4.Ticked()) {
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
            if (runner->Caption.get() == play::hits::kEmptyBase) runner->Visible = false;
        }
    }

    // A grounder still rolling to its fielder belongs to the play that scored the run: its arrival
    // counts the batter's out and tells the play, and ends the game itself, so GAME OVER never shows
    // (nor lets the game be saved) before the play is settled.
    if (basic::Val(m.tb_INN.Text) >= 9 && basic::Val(m.tb_TOTAL_OUTS.Text) > 50 &&
        m.tb_INN_status.Text.get() == "B" &&
        basic::Val(m.lbl_VisitorScore.Caption) < basic::Val(m.lbl_HomeScore.Caption) && !m.Timer2.Enabled) {
        // The walk-off rule ends the game, also after a run that made no end-of-game test.
        p.scoring.EndOfGame();
        p.forms.Get<Main_ctrls>().tmr_AlwaysRefresh.Enabled = false;
    }

    if (options.Check8.Ticked()) m.Ob.Visible = false;
}

}  // namespace flow
