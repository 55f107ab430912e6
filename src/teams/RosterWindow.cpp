#include "teams/RosterWindow.h"

#include "platform/basic/Trap.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "teams/StoreAccess.h"

namespace teams {

void RosterWindow::Bind(PlayerDataForm& form) {
    Program& p = m_program;
    forms::Label& abort = form.Label16;
    form.Label16.Click = [this] { Label16_Click(); };
    form.Label16.MouseDown = [&p, &abort](int, int, float, float) {
        basic::Trap(p.errorReport, codes::kAbortMouseDown, [&] { abort.BorderStyle = forms::vbFixedSingle; });
    };
    form.Label16.MouseUp = [&p, &abort](int, int, float, float) {
        basic::Trap(p.errorReport, codes::kAbortMouseUp, [&] { abort.BorderStyle = forms::vbBSNone; });
    };
    form.Label16.MouseMove = [&p, &abort](int, int, float, float) {
        basic::Trap(p.errorReport, codes::kAbortMouseMove, [&] {
            p.shell.SetMouseCursor(abort, shell::kHandCursor);
            abort.BackColor = kButtonHover;
        });
    };
    // The pointer over the window's free area puts the labels' rest look back.
    form.MouseMove = [&p, &form](int, int, float, float) {
        basic::Trap(p.errorReport, codes::kFormMouseMove, [&] {
            form.Label16.BackColor = kButtonGrey;
            form.Label5.BackColor = forms::kSysButtonFace;
        });
    };
    form.Label5.MouseMove = [&p, &form](int, int, float, float) {
        basic::Trap(p.errorReport, codes::kLabel5MouseMove, [&] {
            form.Label5.BackColor = kButtonHover;
            p.shell.SetMouseCursor(form.Label5, shell::kHandCursor);
        });
    };
    // A pitching grid clicked: the other one shows its selection only while it has the focus.
    form.MSHFlexGrid1.Click = [&p, &form] {
        basic::Trap(p.errorReport, codes::kGrid1Click,
                    [&] { form.MSHFlexGrid2.HighLight = kHighLightWithFocus; });
    };
    form.MSHFlexGrid2.Click = [&p, &form] {
        basic::Trap(p.errorReport, codes::kGrid2Click,
                    [&] { form.MSHFlexGrid1.HighLight = kHighLightWithFocus; });
    };
    // While a side's tab strip is pressed its grids are out of sight.
    const auto hideWhilePressed = [](forms::TabStrip& tabs, forms::FlexGrid& a, forms::FlexGrid& b) {
        tabs.MouseDown = [&a, &b](int, int, float, float) {
            a.Visible = false;
            b.Visible = false;
        };
        tabs.MouseUp = [&a, &b](int, int, float, float) {
            a.Visible = true;
            b.Visible = true;
        };
    };
    hideWhilePressed(form.SSTab2, form.MSHFlexGrid1, form.MSHFlexGrid3);
    hideWhilePressed(form.SSTab1, form.MSHFlexGrid2, form.MSHFlexGrid4);
}

void RosterWindow::SetTeamColors() {
    PlayerDataForm& s = Store(m_program);
    basic::ResumeNext rn;
    rn.Step([&] { s.Shape1.BorderColor = ColourOf(s.tb_VisForeColor.Text); });
    rn.Step([&] { s.Shape2.BorderColor = ColourOf(s.tb_HomeForeColor.Text); });
    rn.Step([&] { s.lbl_VisitingTeam.BackColor = ColourOf(s.tb_VisBackColor.Text); });
    rn.Step([&] { s.lbl_VisitingTeam.ForeColor = ColourOf(s.tb_VisForeColor.Text); });
    rn.Step([&] { s.lbl_HomeTeam.BackColor = ColourOf(s.tb_HomeBackColor.Text); });
    rn.Step([&] { s.lbl_HomeTeam.ForeColor = ColourOf(s.tb_HomeForeColor.Text); });
    rn.Step([&] { s.lbl_HomePitchers.BackColor = ColourOf(s.tb_HomeBackColor.Text); });
    rn.Step([&] { s.lbl_HomePitchers.ForeColor = ColourOf(s.tb_HomeForeColor.Text); });
    rn.Step([&] { s.lbl_VisPitchers.BackColor = ColourOf(s.tb_VisBackColor.Text); });
    rn.Step([&] { s.lbl_VisPitchers.ForeColor = ColourOf(s.tb_VisForeColor.Text); });
    // The panel's boxes hold whole numbers only; a box that holds anything else keeps its
    // button's colour.
    options::OptionsForm& panel = OptionsPanel(m_program);
    rn.Step([&] { panel.Command1.BackColor = basic::CLng(panel.tb_VisFontColor.Text.get()); });
    rn.Step([&] { panel.Command3.BackColor = basic::CLng(panel.tb_VisBackColor.Text.get()); });
    rn.Step([&] { panel.Command2.BackColor = basic::CLng(panel.tb_HomeFontColor.Text.get()); });
    rn.Step([&] { panel.Command4.BackColor = basic::CLng(panel.tb_HomeBackColor.Text.get()); });
}

void RosterWindow::Label16_Click() {
    basic::Trap(m_program.errorReport, codes::kAbortClick, [&] {
        const auto answer =
            m_program.services.dialogs.MsgBox(std::string(kAbortQuestion), platform::MsgBoxButtons::YesNo,
                                              platform::MsgBoxIcon::None, std::string(kAbortTitle));
        if (answer != platform::MsgBoxResult::Yes) return;
        // The game screen's exit rule is asked before anything is unloaded: a user who answers
        // that he wants to stay (an unsaved finished game) keeps his game and every window.
        if (!m_program.shell.ExitRuleAllows()) return;
        m_program.shell.ExitProgram();
    });
}

}  // namespace teams
