// The life of the hit-and-run, bunt, squeeze and intentional walk dialogs: GO arms the call (the
// dialog stays loaded, hidden, for the resolution) or walks the batter; EXIT and every unload put
// the call and its button back.
#include <string>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/Strategy.h"

namespace strategy {

namespace {

// Every call, and the cleared state, goes through this one text box on Main_ctrls, so arming any
// call replaces whichever call was there before.
void SetCallCode(Program& p, const CallCode& code) {
    p.forms.Get<Main_ctrls>().tb_HitNRun.Text = std::string(code.text);
}

}  // namespace

// --- Hit-and-run ---

void DecisionDialogs::HitNRun_Form_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunLoad, [&] {
        p.strategy.Calc_HitNRun();
        p.shell.CenterAllForms();
    });
}

void DecisionDialogs::HitNRun_GoForIt_Click() {
    Program& p = m_program;
    // The dialog is hidden, not unloaded, so its fields stay filled for the resolution to read and
    // the unload reset below does not run.
    p.forms.Get<HitNRun>().Hide();
    SetCallCode(p, kHitAndRunCode);
    // The call button keeps this colour while the call stands; EXIT and the unload both set it
    // back.
    p.forms.Get<shell::Main>().Command4.BackColor = kCallStands;
}

void DecisionDialogs::HitNRun_BailOut_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunExit, [&] {
        // EXIT clears the call code before unloading. The unload itself leaves the code alone, so
        // a call armed by GO outlasts an unload that doesn't come through here.
        SetCallCode(p, kNoCallCode);
        p.forms.Get<shell::Main>().Command4.BackColor = forms::kSysButtonFace;
        p.forms.Unload<HitNRun>();
    });
}

void DecisionDialogs::HitNRun_Form_Unload() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunUnload, [&] {
        p.forms.Get<shell::Main>().Command4.BackColor = forms::kSysButtonFace;
        HitNRun& f = p.forms.Get<HitNRun>();
        // Zeroing the hidden rates and the chance on unload makes the next load start from nothing
        // rather than from the last batter's values.
        for (forms::Label* field : {&f.lbl_BatterSuccess, &f.lbl_PitcherSuccess, &f.lbl_StealPct,
                                    &f.lbl_SuccessValue, &f.lbl_SuccessPctRaw})
            field->Caption = "0";
        f.lbl_ManRunning.Caption = "";
    });
}

// --- Bunt ---

void DecisionDialogs::Bunt_GoForIt_Click() {
    Program& p = m_program;
    p.forms.Get<Bunt>().Hide();
    SetCallCode(p, kBuntCode);
    p.forms.Get<shell::Main>().Command5.BackColor = kCallStands;
}

void DecisionDialogs::Bunt_BailOut_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBuntExit, [&] {
        SetCallCode(p, kNoCallCode);
        p.forms.Get<shell::Main>().Command5.BackColor = forms::kSysButtonFace;
        p.forms.Unload<Bunt>();
    });
}

void DecisionDialogs::Bunt_Form_Unload() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBuntUnload, [&] {
        p.forms.Get<shell::Main>().Command5.BackColor = forms::kSysButtonFace;
        Bunt& f = p.forms.Get<Bunt>();
        // The bunt's hidden set has lbl_genNum where the hit-and-run has lbl_StealPct.
        for (forms::Label* field : {&f.lbl_BatterSuccess, &f.lbl_PitcherSuccess, &f.lbl_SuccessPctRaw,
                                    &f.lbl_SuccessValue, &f.lbl_genNum})
            field->Caption = "0";
        f.lbl_ManRunning.Caption = "";
    });
}

// --- Squeeze ---

void DecisionDialogs::SqueezeBunt_GoForIt_MouseDown() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeFrame.goMouseDown, [&] {
        SqueezeBunt& f = p.forms.Get<SqueezeBunt>();
        // The pressed border is set before hiding, and the squeeze load sets it back to none.
        // Unlike the other GOs, this one leaves Command6's colour alone.
        f.lbl_GoForIt.BorderStyle = forms::vbFixedSingle;
        f.Hide();
        SetCallCode(p, kSqueezeCode);
    });
}

void DecisionDialogs::SqueezeBunt_Form_KeyPress() {
    // The go key does what the mouse-down does, except for the border; the exit key runs EXIT.
    ChoiceKeys({{kKeyGo,
                 [this] {
                     m_program.forms.Get<SqueezeBunt>().Hide();
                     SetCallCode(m_program, kSqueezeCode);
                 }},
                {kKeyExit, [this] { SqueezeBunt_BailOut_Click(); }}});
}

void DecisionDialogs::SqueezeBunt_BailOut_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeExit, [&] {
        // Squeeze EXIT clears the code but leaves Command6's colour to the unload that follows.
        SetCallCode(p, kNoCallCode);
        p.forms.Unload<SqueezeBunt>();
    });
}

void DecisionDialogs::SqueezeBunt_Form_Unload() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeUnload, [&] {
        p.forms.Get<shell::Main>().Command6.BackColor = forms::kSysButtonFace;
        SqueezeBunt& f = p.forms.Get<SqueezeBunt>();
        for (forms::Label* field : {&f.lbl_BatterSuccess, &f.lbl_PitcherSuccess, &f.lbl_SuccessPctRaw,
                                    &f.lbl_SuccessValue, &f.lbl_genNum})
            field->Caption = "0";
        f.lbl_ManRunning.Caption = "";
    });
}

// --- Intentional walk ---

void DecisionDialogs::BBForm_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kWalkLoad, [&] {
        BBForm& f = p.forms.Get<BBForm>();
        // Both choice borders are reset on every load, so a border left from the last showing
        // doesn't carry over.
        f.lbl_GoForIt.BorderStyle = forms::vbBSNone;
        f.lbl_BailOut.BorderStyle = forms::vbBSNone;
        p.shell.CenterAllForms();
    });
}

void DecisionDialogs::BBForm_GoForIt_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kWalkGo, [&] {
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        // The walk marker reads 1 before the walk is told: the at-bat count skips this one.
        c.tb_IntBB.Text = basic::CStr(basic::Val(c.tb_IntBB.Text.get()) + 1);
        // The walk button is disabled before the walk is played; nothing in this file enables it
        // again.
        m.cmd_IntBB.Enabled = false;
        p.strategy.IntentBB();
        p.forms.Unload<BBForm>();
    });
}

void DecisionDialogs::BBForm_BailOut_Click() {
    Program& p = m_program;
    // EXIT here only unloads; the walk marker and the walk button are left as they are.
    basic::Trap(p.errorReport, codes::kWalkExit, [&] { p.forms.Unload<BBForm>(); });
}

}  // namespace strategy
