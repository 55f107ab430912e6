/*
 * Every way of ending the program leads to one exit sequence. The close request and the Exit entry
 * first ask the exit rule. ExitProgram and ExitGame skip the rule. The m_exiting flag is set
 * before any window unloads, so the game screen's own unload events, raised by the sequence,
 * return without asking again.
 */
#include "shell/Shutdown.h"

#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Trap.h"
#include "shell/CustMsgBox.h"
#include "shell/Main.h"
#include "shell/Tables.h"
#include "stats/StatsForm.h"
#include "strategy/StealForm.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"

namespace shell {

bool Shutdown::ExitRuleAllows() {
    Main& m = m_program.forms.Get<Main>();
    if (!m.lbl_GameOver.Visible) return true;                      // no finished game
    if (m.lbl_billboard.Visible) return true;                      // no ballpark layout yet
    if (m.lbl_GameOver.ForeColor == forms::vbYellow) return true;  // the finished game is saved
    const auto answer =
        m_program.services.dialogs.MsgBox(std::string(kExitQuestion), platform::MsgBoxButtons::YesNo,
                                          platform::MsgBoxIcon::None, std::string(kExitTitle));
    // Only a Yes lets the program end; the user gets no other way to leave a finished game that is
    // unsaved.
    return answer == platform::MsgBoxResult::Yes;
}

void Shutdown::Form_QueryUnload(int& cancel, int) {
    // Once an exit sequence runs, it unloads the game screen itself: no second question.
    if (m_exiting) return;
    if (ExitRuleAllows()) {
        ExitSequence(false);
    } else {
        // Any non-zero cancel keeps the game screen open.
        cancel = -1;
    }
}

void Shutdown::Form_Unload(int&) {
    // An unload reaching here outside an exit sequence runs the Exit entry's rule. Inside one,
    // mnu_Exit_Click returns at once.
    basic::Trap(m_program.errorReport, std::string(codes::kForm_Unload), [&] { mnu_Exit_Click(); });
}

void Shutdown::mnu_Exit_Click() {
    if (m_exiting) return;
    basic::Trap(m_program.errorReport, std::string(codes::kMnuExit), [&] {
        if (ExitRuleAllows()) ExitSequence(false);
    });
}

void Shutdown::ExitProgram() {
    if (!m_exiting) ExitSequence(false);
}

void Shutdown::ExitGame() {
    if (m_exiting) return;
    basic::Trap(m_program.errorReport, std::string(codes::kExitGame), [&] { ExitSequence(true); });
}

void Shutdown::EndProgram() {
    basic::Trap(m_program.errorReport, std::string(codes::kEndProgram), [&] { m_program.End(); });
}

void Shutdown::ExitSequence(bool withRosters) {
    // Set before Main unloads, since that unload raises QueryUnload and Unload again.
    m_exiting = true;
    forms::FormRegistry& forms = m_program.forms;
    // ExitGame keeps the message box loaded but unloads the team store window at 647.
    if (!withRosters) forms.Unload<CustMsgBox>();
    forms.Unload<teams::LoadTeamsForm>();
    forms.Unload<options::OptionsForm>();
    if (withRosters) forms.Unload<teams::PlayerDataForm>();
    forms.Unload<stats::StatsForm>();
    forms.Unload<strategy::StealForm>();
    forms.Unload<Main>();
    m_program.End();
}

}  // namespace shell
