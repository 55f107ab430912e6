// The record of the men on base and its display upkeep, and the result of a stretched hit.
#include "play/hits/Advancement.h"

#include <exception>

#include "Program.h"
#include "lineups/PlayerEntry.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/Strategy.h"
#include "teams/Teams.h"

namespace play {

using namespace hits;

// --- The record of the men on base ---

BaseState Advancement::ReadBaseState() const {
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    const int bits = (m.lbl_1B.BackColor == forms::vbGreen ? kFirstBase : 0) |
                     (m.lbl_2B.BackColor == forms::vbGreen ? kSecondBase : 0) |
                     (m.lbl_3B.BackColor == forms::vbGreen ? kThirdBase : 0);
    return static_cast<BaseState>(bits);
}

void Advancement::SetBaseLights(BaseState state) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_1B.BackColor = Occupied(state, kFirstBase) ? forms::vbGreen : forms::vbWhite;
    m.lbl_2B.BackColor = Occupied(state, kSecondBase) ? forms::vbGreen : forms::vbWhite;
    m.lbl_3B.BackColor = Occupied(state, kThirdBase) ? forms::vbGreen : forms::vbWhite;
}

void Advancement::ShowQueueOnLabels() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lbl_1Brunner.Caption = m.lb_BaseRunner.List(3);
    m.lbl_2Brunner.Caption = m.lb_BaseRunner.List(2);
    m.lbl_3Brunner.Caption = m.lb_BaseRunner.List(1);
}

// --- Display upkeep ---

void Advancement::HideOffenseLabels() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (forms::Label* label : {&m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
        label->Visible = label->Caption.get() != kEmptyBase;
    }
}

void Advancement::RunnerVisibility() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    for (forms::Label* label : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
        label->Visible = !label->Caption.get().empty();
    }
}

void Advancement::ResetBases() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(hits::codes::kResetBases), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        m.lb_BaseRunner.Clear();
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner}) {
            runner->Caption = std::string(kEmptyBase);
        }
        for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(std::string(kEmptyBase));
        SetBaseLights(BaseState::BasesEmpty);
        p.teams.Set_Photos();
    });
}

void Advancement::tmr_BaserunnerRefresh_Timer() {
    Program& p = m_program;
    // A failing tick says nothing and the next one starts over.
    try {
        shell::Main& m = p.forms.Get<shell::Main>();
        // The crowd goes quiet once the game is over.
        if (m.lbl_GameOver.Visible) p.services.sound.StopLoop();
        // Kept in 32 bits: a window wider than 32,767 twips must not fail every tick.
        m.LayoutBaseWidth = basic::CLng(m.Width.Twips());
        m.LayoutBaseHeight = basic::CLng(m.Height.Twips());
        p.shell.CenterAllForms();
        if (m.lbl_Batter.Caption.get().empty()) {
            // The batter's name is his batting order entry up to its "=". With no entry there is
            // no name to show; the timer stops all the same rather than look again every tick.
            const std::string& entry = p.vars.BattingOrder[0];
            if (!entry.empty()) m.lbl_Batter.Caption = lineups::NamePart(entry);
            m.tmr_BaserunnerRefresh.Enabled = false;
        }
        HideOffenseLabels();
    } catch (const std::exception&) {
    }
}

// --- The stretch of a hit ---

bool Advancement::HitMoveApplied() const {
    const Vars& v = m_program.vars;
    return static_cast<bool>(v.BatterMoveDone) && static_cast<bool>(v.PitcherMoveDone);
}

void Advancement::Timer7_Timer() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(hits::codes::kTimer7), [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        // The stretch dialog decides while the results ticker holds the end of the ball's flight,
        // before the hit's own base move; the stretch goes on from where that move leaves the
        // batter, so it waits for it.
        if (!HitMoveApplied()) return;
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        if (c.tb_RawHit.Text.get() == kRawSingle) {
            p.strategy.Base_Move_StretchSingle();
            m.Timer7.Enabled = false;
        }
        if (c.tb_RawHit.Text.get() == kRawDouble) {
            p.strategy.Base_Move_StretchDouble();
            m.Timer7.Enabled = false;
        }
        if (c.tb_RawHit.Text.get() == kRawTriple) {
            // The batter comes home.
            p.strategy.Base_Move_StretchTriple();
            m.Timer7.Enabled = false;
        }
        if (c.tb_RawHit.Text.get() == kRawOut) {
            ResetBases();
            HideOffenseLabels();
            // The batter thrown out was the only man on base: his pitcher-owned runner entry goes
            // with him, as every runner put out takes the oldest entry.
            if (m.lb_PitcherOwnedRunner.ListCount() > 0) m.lb_PitcherOwnedRunner.RemoveItem(0);
            m.Timer7.Enabled = false;
        }
    });
}

void Advancement::SettleStretch() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    if (!m.Timer7.Enabled) return;
    // The tick applies the outcome once its hit's base move has run; an outcome that finds no hit
    // kind it knows, or whose play ended before the base move, stays with that play.
    Timer7_Timer();
    m.Timer7.Enabled = false;
}

}  // namespace play
