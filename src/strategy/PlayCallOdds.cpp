// The chances the hit-and-run, bunt and squeeze dialogs show and the resolution compares: their
// loads, the hit-and-run's combination of the three rates and the squeeze runner's running value.
#include <algorithm>
#include <string>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "strategy/BaseRunners.h"
#include "strategy/Bunt.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"

namespace strategy {

namespace {

// The data card's boxes: the pitcher's "vs-R", the batter's "SB", "CS" and "FPCT".
constexpr int kPitcherVsRightBox = 3;
constexpr int kStolenBasesBox = 14;
constexpr int kCaughtStealingBox = 15;
constexpr int kFieldingBox = 19;

constexpr double kHitAndRunFactor = 0.66;
constexpr double kPermille = 1000;
// A bunt with a runner to move over is three times as likely to do its job as one for a hit.
constexpr double kBuntFactor = 0.75;
constexpr double kSacrificeFactor = 3;
// The squeeze runner without a stolen base, and the one never caught.
constexpr double kRunningNoRecord = 0.5;
constexpr double kRunningPerfectRecord = 0.75;
constexpr double kFieldingShare = 0.5;
constexpr std::string_view kChancePattern = "#.000";
using play::hits::kEmptyBase;

double Number(const forms::Label& label) { return basic::Val(label.Caption.get()); }

}  // namespace

void DecisionDialogs::HitNRun_value() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kHitAndRunValue, [&] {
        HitNRun& f = p.forms.Get<HitNRun>();
        const double pitcher = Number(f.lbl_PitcherSuccess);
        const double running = Number(f.lbl_StealPct);
        const double batter = Number(f.lbl_BatterSuccess);
        // Each step goes through the field as a plain number, as the resolution reads it back.
        f.lbl_SuccessValue.Caption = basic::CStr((batter + (1 - pitcher) / 2) * running);
        f.lbl_SuccessValue.Caption = basic::CStr(Number(f.lbl_SuccessValue) * kHitAndRunFactor);
        f.lbl_SuccessPctRaw.Caption = basic::CStr(Number(f.lbl_SuccessValue));
        f.lbl_SuccessPctRaw.Caption = basic::CStr(Number(f.lbl_SuccessPctRaw) * kPermille);
        f.lbl_SuccessValue.Caption = basic::Format(Number(f.lbl_SuccessValue), kChancePattern);
    });
}

void DecisionDialogs::Bunt_Form_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kBuntLoad, [&] {
        Bunt& f = p.forms.Get<Bunt>();
        f.lbl_GoForIt.BorderStyle = forms::vbBSNone;
        f.lbl_BailOut.BorderStyle = forms::vbBSNone;
        shell::Main& m = p.forms.Get<shell::Main>();
        // Before any batter is up there is nothing to place or work out.
        if (m.Text1[0].Text.get().empty()) return;
        p.shell.CenterAllForms();
        // During a game a batter's card never shows a running record of nothing: 1 stolen base and
        // 2 times caught stand in for it (this load runs for every batter, called or not).
        if (basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text.get()) != 0) {
            if (basic::Val(m.Text1[kStolenBasesBox].Text.get()) == 0) m.Text1[kStolenBasesBox].Text = "1";
            if (basic::Val(m.Text1[kCaughtStealingBox].Text.get()) == 0)
                m.Text1[kCaughtStealingBox].Text = "2";
        }
        const bool sacrifice =
            m.lbl_1Brunner.Caption.get() != kEmptyBase || m.lbl_2Brunner.Caption.get() != kEmptyBase;
        const double value = p.vars.BatterVsRight * (sacrifice ? kSacrificeFactor : 1) * kBuntFactor;
        f.lbl_BatterSuccess.Caption = basic::CStr(value);
        f.lbl_SuccessPctRaw.Caption = basic::CStr(Number(f.lbl_BatterSuccess));
        f.lbl_SuccessValue.Caption = basic::CStr(Number(f.lbl_SuccessPctRaw));
        f.lbl_SuccessValue.Caption = basic::Format(Number(f.lbl_SuccessValue), kChancePattern);
    });
}

void DecisionDialogs::SqueezeBunt_Form_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeLoad, [&] {
        SqueezeBunt& f = p.forms.Get<SqueezeBunt>();
        f.lbl_GoForIt.BorderStyle = forms::vbBSNone;
        f.lbl_BailOut.BorderStyle = forms::vbBSNone;
        p.shell.CenterAllForms();
        // A failed running step leaves its value at 0 and the load goes on.
        Running_Efficiency();
        const shell::Main& m = p.forms.Get<shell::Main>();
        f.lbl_BatterSuccess.Caption = basic::CStr(p.vars.BatterVsRight);
        f.lbl_PitcherSuccess.Caption = basic::CStr(basic::Val(m.Text2[kPitcherVsRightBox].Text.get()));
        f.lbl_SuccessPctRaw.Caption =
            basic::CStr((Number(f.lbl_PitcherSuccess) + Number(f.lbl_BatterSuccess)) / 2);
        f.lbl_SuccessValue.Caption = basic::CStr(Number(f.lbl_SuccessPctRaw) * Number(f.lbl_running));
        // The rounded chance is the one the resolution compares.
        f.lbl_SuccessValue.Caption = basic::Format(Number(f.lbl_SuccessValue), kChancePattern);
    });
}

void DecisionDialogs::Running_Efficiency() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSqueezeRunning, [&] {
        SqueezeBunt& f = p.forms.Get<SqueezeBunt>();
        const shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        f.lbl_running.Caption = "0";
        c.tb_ManRunning.Text = m.lbl_3Brunner.Caption.get();
        const int team = p.vars.TeamAtBat;
        if (team != 1 && team != 2) return;
        ForEachRunningRecord(p, team, c.tb_ManRunning.Text.get(), [&](double sb, double caught) {
            // A count of times caught below zero reads as none, so the rate never divides by zero.
            const double cs = std::max(caught, 0.0);
            double running = kRunningNoRecord;
            if (sb > 0) {
                // Half the batter's fielding percentage (his own, as the card holds it; a box that
                // holds no number is an error) on top of the runner's success rate.
                running = basic::CDbl(m.Text1[kFieldingBox].Text.get()) * kFieldingShare + sb / (sb + cs);
                if (running == 1) running = kRunningPerfectRecord;
            }
            // The visitors' value keeps two decimals, the home team's three.
            f.lbl_running.Caption =
                basic::CStr(basic::Val(basic::Format(running, team == 1 ? ".00" : "#.000")));
        });
    });
}

}  // namespace strategy
