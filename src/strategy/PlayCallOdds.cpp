// The chances the hit-and-run, bunt and squeeze dialogs show and the resolution compares: their
// loads, the hit-and-run's combination of the three rates and the squeeze runner's running value.
#include <string>

#include "Program.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "strategy/Bunt.h"
#include "strategy/DecisionDialogs.h"
#include "strategy/SqueezeBunt.h"

namespace strategy {

void DecisionDialogs::HitNRun_value() {
    // The chance from the three rates (subsystem 13).
}

void DecisionDialogs::Bunt_Form_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(codes::kBuntLoad), [&] {
        Bunt& f = p.forms.Get<Bunt>();
        f.lbl_GoForIt.BorderStyle = forms::vbBSNone;
        f.lbl_BailOut.BorderStyle = forms::vbBSNone;
        // Before any batter is up there is nothing to place or work out.
        if (p.forms.Get<shell::Main>().Text1[0].Text.get().empty()) return;
        p.shell.CenterAllForms();
        // The data card's SB and CS and the bunt chance (subsystem 13).
    });
}

void DecisionDialogs::SqueezeBunt_Form_Load() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(codes::kSqueezeLoad), [&] {
        SqueezeBunt& f = p.forms.Get<SqueezeBunt>();
        f.lbl_GoForIt.BorderStyle = forms::vbBSNone;
        f.lbl_BailOut.BorderStyle = forms::vbBSNone;
        p.shell.CenterAllForms();
        // The running value and the squeeze chance (subsystem 13).
    });
}

void DecisionDialogs::Running_Efficiency() {
    // The running value of the runner on third (subsystem 13).
}

}  // namespace strategy
