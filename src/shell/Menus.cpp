#include "shell/Menus.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "Program.h"
#include "ballpark/Ballpark.h"
#include "options/Options.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "reports/Form1.h"
#include "reports/Reports.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "shell/Tables.h"
#include "shell/frmAbout.h"
#include "state/Main_ctrls.h"
#include "stats/Scoring.h"
#include "stats/Stats.h"
#include "stats/StatsForm.h"
#include "strategy/StealForm.h"
#include "teams/LoadTeamsForm.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace shell {

namespace {

// The game state code compared as a number with 1: a game is under way.
bool GameUnderWay(Program& p) { return basic::Val(p.forms.Get<Main_ctrls>().tb_GameInProgress.Text) == 1; }

}  // namespace

void Menus::ExitRequired(std::string_view text) {
    m_program.playByPlay.PlayMessageSound();
    m_program.shell.ShowNotice(
        Notice{std::string(text), std::string(kExitRequiredTitle), forms::vbCenter, true});
}

void Menus::mnu_LoadTeams_Click() {
    basic::Trap(m_program.errorReport, std::string(codes::kMnuLoadTeams), [&] {
        if (GameUnderWay(m_program)) {
            ExitRequired(kGameInProgressText);
            return;
        }
        if (m_program.forms.Get<Main>().lbl_GameOver.Visible) {
            ExitRequired(kGameOverText);
            return;
        }
        m_program.forms.Get<teams::LoadTeamsForm>();
        m_program.shell.CenterAllForms();
        m_program.teams.ShowLoadTeams();
        // However the dialog was closed, the game waits for the first plate appearance.
        m_program.forms.Get<Main>().lbl_Command3.Enabled = true;
    });
}

void Menus::mnu_Layout_Click() {
    if (m_program.forms.Get<Main>().lbl_GameOver.Visible) return;
    m_program.ballpark.ExistingLayout();
}

void Menus::mnu_LineupRost_Click() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    if (!m.lbl_Command3.Enabled || m.lbl_GameOver.Visible) return;
    teams::PlayerDataForm& rosters = p.forms.Get<teams::PlayerDataForm>();
    if (rosters.lb_Team1Players.ListCount() == 0 || rosters.lb_Team2Players.ListCount() == 0) {
        rosters.Hide();  // no teams loaded
        return;
    }
    if (rosters.Visible) {
        // Open already (a lineup check can show it while the game screen stays usable): the game
        // screen keeps its state, so it is never left disabled with no window to close.
        rosters.Hide();
        return;
    }
    // A rosters window closed to input (a plate appearance stopped by Ctrl+F12 before its play
    // ended) could not be closed again over a disabled game screen: as a right click on a player,
    // the menu leaves it shut, and "Next Up..." goes on to the play whose end opens it again.
    if (!rosters.Enabled) return;
    rosters.Show();
    p.teams.Enable_Pitchers();
    for (forms::ListBox* list : {&rosters.lb_Team1Roster, &rosters.lb_Team1Players, &rosters.lb_Team2Roster,
                                 &rosters.lb_Team2Players}) {
        list->ListIndex = -1;
    }
    // The rosters window's own close enables the game screen again once the lineups are accepted.
    m.Enabled = false;
    p.stats.ParkStatsForm();
}

void Menus::mnu_Options_Click() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    if (!m.pbx_Controls.Visible) return;
    if (m.lbl_billboard.Visible) return;
    if (GameUnderWay(p) && !m.lbl_Command3.Enabled) return;  // a play is running
    if (m.lbl_GameOver.Visible) return;

    basic::ResumeNext rn;
    if (!GameUnderWay(p)) {
        // Before a game whose pitchers are not chosen the panel offers only the field markers;
        // nothing shows the other controls again.
        options::OptionsForm& panel = p.forms.Get<options::OptionsForm>();
        for (forms::Control* control : panel.Controls()) {
            if (control->Name() == "Check4") continue;
            if (rn.Test([&] {
                    return p.forms.Get<teams::PlayerDataForm>().lbl_VisPitcher.Caption.get().empty();
                })) {
                rn.Step([&] { control->Visible = false; });
            }
        }
    }
    if (rn.Test([&] { return p.forms.Get<teams::PlayerDataForm>().Visible.get(); })) return;
    rn.Step([&] { p.options.ShowOptions(); });
}

void Menus::mnu_Stats_Click() {
    Program& p = m_program;
    Main& m = p.forms.Get<Main>();
    if (!GameUnderWay(p) && !m.lbl_GameOver.Visible) return;
    if (p.forms.Get<teams::PlayerDataForm>().Visible) return;
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    // The fill reaches every blank count: only what the player sets from here on stays his.
    statistics.playerCells.Forget();
    p.stats.ReadyGrids();
    p.shell.CenterAllForms();
    p.scoring.X_BoxScore();
    if (!m.tmr_AutoPlayWait.Enabled) statistics.Show(forms::vbModal);
    // Back in sight over the game screen, also from where the rosters window parked it.
    statistics.Left = m.Left + (m.Width - statistics.Width) / 2;
}

void Menus::mnuStats_Click() {
    Program& p = m_program;
    if (!p.reports.WindowCanOpen()) return;
    const Main& m = p.forms.Get<Main>();
    // The first use creates the window and runs its load; while it is open it is only centred again
    // and brought forward.
    reports::Form1& window = p.forms.Get<reports::Form1>();
    window.Left = m.Width.Twips() * 0.5f - window.Width.Twips() * 0.5f + m.Left.Twips();
    window.Top = m.Height.Twips() * 0.5f - window.Height.Twips() * 0.5f + m.Top.Twips();
    window.Show(forms::vbModeless);
    window.ZOrder(0);
    p.shell.CenterAllForms();
}

void Menus::mnu_About_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(codes::kMnuAbout), [&] {
        if (p.forms.Get<teams::PlayerDataForm>().Visible) return;
        if (p.forms.Get<options::OptionsForm>().Visible) return;
        if (p.forms.Get<strategy::StealForm>().Visible) return;
        p.forms.Get<frmAbout>().Show(forms::vbModal);
    });
}

void Menus::mnuHelp_Click() {
    Program& p = m_program;
    basic::Trap(p.errorReport, std::string(codes::kMnuHelp), [&] {
        const std::filesystem::path page = p.services.folder.Join(kHelpPage);
        std::error_code missing;
        // A menu entry that does nothing leaves the player guessing: say which file to look for.
        if (!std::filesystem::is_regular_file(page, missing)) {
            p.services.dialogs.MsgBox(std::string(kHelpMissingText) + page.string(),
                                      platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
        } else if (!p.services.shell.Open(page.string())) {
            p.services.dialogs.MsgBox(std::string(kHelpUnopenedText) + page.string(),
                                      platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information);
        }
    });
}

}  // namespace shell
