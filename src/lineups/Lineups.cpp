/*
 * Binds the rosters window's controls to the list, drop and pitching handlers every time that
 * window is created, and runs the lineup check that hands control back to the game screen. The
 * constructor only registers a creation callback, so a window created later still gets its events.
 * Each binding lambda captures this object plus a list code or position by value and forwards to a
 * member of lists, drops or pitching. The check reads both lineups and both current-pitcher labels
 * from the window. It then either re-shows the window with a warning or unlocks the game screen
 * and may start a game.
 */
#include "lineups/Lineups.h"

#include "lineups/Tables.h"
#include "options/Options.h"
#include "platform/Dialogs.h"
#include "platform/basic/Trap.h"
#include "savegame/SaveGame.h"
#include "state/Vars.h"
#include "stats/Stats.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace lineups {

// The three members are built before the callback is registered, so every window created after
// construction finds them ready; the callback runs Bind on each new window instance, not just the
// first.
Lineups::Lineups(Program& program) : lists(program), drops(program), pitching(program), m_program(program) {
    m_program.forms.OnCreate<teams::PlayerDataForm>([this](teams::PlayerDataForm& form) { Bind(form); });
}

void Lineups::Bind(teams::PlayerDataForm& form) {
    // Each player list gets the same three events with its own list code copied into the lambdas,
    // so a press, a drag start and a selection change on one list always report that list's code.
    const auto bindList = [this](forms::ListBox& list, int code) {
        list.MouseDown = [this, code](int, int, float, float) { lists.Press(code); };
        list.OLEStartDrag = [this, code](forms::DataObject& data, int& effects) {
            lists.StartDrag(code, data, effects);
        };
        list.Click = [this, code] { lists.Selection(code); };
    };
    bindList(form.lb_Team1Roster, kVisitorBench);
    bindList(form.lb_Team1Players, kVisitorLineup);
    bindList(form.lb_Team2Players, kHomeLineup);
    bindList(form.lb_Team2Roster, kHomeBench);
    form.cmdMoveUp.Click = [this] { lists.cmdMoveUp_Click(); };
    form.cmdMoveDown.Click = [this] { lists.cmdMoveDown_Click(); };
    form.cmdMoveUp2.Click = [this] { lists.cmdMoveUp2_Click(); };
    form.cmdMoveDown2.Click = [this] { lists.cmdMoveDown2_Click(); };

    const std::pair<forms::Label*, const char*> positions[] = {
        {&form.lbl_C, codes::kDropC},   {&form.lbl_1B, codes::kDrop1B}, {&form.lbl_2B, codes::kDrop2B},
        {&form.lbl_3B, codes::kDrop3B}, {&form.lbl_SS, codes::kDropSS}, {&form.lbl_LF, codes::kDropLF},
        {&form.lbl_CF, codes::kDropCF}, {&form.lbl_RF, codes::kDropRF}};
    for (const auto& [label, code] : positions) {
        // The label's caption at bind time is copied as the position code the drop assigns; a
        // caption changed later has no effect on drops until a new window is bound.
        const std::string position = label->Caption;
        const char* dropCode = code;  // a structured binding is no capture for every compiler
        label->OLEDragDrop = [this, position, dropCode](forms::DataObject& data, int&, int, int, float,
                                                        float) {
            drops.PositionDrop(data, position, dropCode);
        };
    }
    form.lbl_DH.OLEDragDrop = [this](forms::DataObject& data, int&, int, int, float, float) {
        drops.lbl_DH_OLEDragDrop(data);
    };
    form.lbl_Bench.OLEDragDrop = [this](forms::DataObject&, int&, int, int, float, float) {
        drops.lbl_Bench_OLEDragDrop();
    };
    form.Timer1.TimerEvent = [this] { drops.Timer1_Timer(); };

    form.lb_VisPitchers.MouseDown = [this](int, int, float, float) { pitching.lb_VisPitchers_MouseDown(); };
    form.lb_HomePitchers.MouseDown = [this](int, int, float, float) { pitching.lb_HomePitchers_MouseDown(); };
    form.lb_VisPitchers.Click = [this] { pitching.lb_VisPitchers_Click(); };
    form.lb_HomePitchers.Click = [this] { pitching.lb_HomePitchers_Click(); };
    form.lb_VisPitchers.OLEStartDrag = [this](forms::DataObject& data, int& effects) {
        pitching.StartDrag(false, data, effects);
    };
    form.lb_HomePitchers.OLEStartDrag = [this](forms::DataObject& data, int& effects) {
        pitching.StartDrag(true, data, effects);
    };
    form.lbl_P.OLEDragDrop = [this](forms::DataObject& data, int&, int, int, float, float) {
        pitching.lbl_P_OLEDragDrop(data);
    };
    form.lbl_SetPitcher.Click = [this] { pitching.lbl_SetPitcher_Click(); };
    form.lbl_HomePitcher.Click = [this] { pitching.lbl_HomePitcher_Click(); };
    form.lbl_VisPitcher.MouseDown = [this](int, int, float, float) { pitching.lbl_VisPitcher_MouseDown(); };

    form.lbl_exit.Click = [this] { lbl_exit_Click(); };
}

void Lineups::CheckLineupsAndStart() {
    Program& p = m_program;
    teams::PlayerDataForm& s = teams::Store(p);
    shell::Main& m = teams::GameScreen(p);
    const auto warn = [&](std::string_view text) {
        p.services.dialogs.MsgBox(std::string(text), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Exclamation, platform::kApplicationTitle);
    };
    // Each failed check re-shows the window and returns before the game screen is enabled, so play
    // cannot begin with a lineup count other than kLineupSize or with a side lacking a current
    // pitcher.
    const bool passed = basic::Trap(p.errorReport, codes::kCheckLineups, [&] {
        if (teams::OptionsPanel(p).Check5.Ticked()) m.Picture1.Visible = true;
        p.stats.ParkStatsForm();
        s.Hide();
        p.teams.Set_Photos();
        if (s.lb_Team1Players.ListCount() != kLineupSize) {
            s.lb_Team1Roster.ListIndex = -1;
            warn(kVisitorLineupShort);
            s.Show();
            return;
        }
        if (s.lb_Team2Players.ListCount() != kLineupSize) {
            s.lb_Team2Roster.ListIndex = -1;
            warn(kHomeLineupShort);
            s.Show();
            return;
        }
        // Both captions must be non-empty; the pitcher controls are enabled again so the missing
        // one can be dropped on P.
        if (s.lbl_HomePitcher.Caption.get().empty() || s.lbl_VisPitcher.Caption.get().empty()) {
            warn(kTwoPitchers);
            s.Show();
            p.teams.Enable_Pitchers();
            return;
        }
        s.Hide();
        drops.DoUpdate();
        m.Enabled = true;
        p.options.EnableOptions();
        // A game already under way is not restarted: StartGame runs only when the companion's game
        // state reads other than kGameUnderWay.
        if (basic::CDbl(teams::Companion(p).tb_GameInProgress.Text.get()) != kGameUnderWay)
            p.savegame.StartGame();
    });
    // A check that failed half way must not leave the game screen locked behind a hidden window:
    // the user gets the game screen back and can open the window again from its menu.
    if (!passed && !s.Visible && !m.Enabled) m.Enabled = true;
}

}  // namespace lineups
