// The change of sides at three outs, the batting list, the extra-inning columns, the intentional
// walk's result and the autoplay stop.
#include "Program.h"
#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "play/hits/Tables.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/Scoring.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace flow {

namespace {

std::string Code(std::string_view code) { return std::string(code); }

}  // namespace

void Flow::WhosAtBat() {
    basic::Trap(m_program.errorReport, Code(codes::kWhosAtBat), [&] {
        Vars& v = m_program.vars;
        shell::Main& m = m_program.forms.Get<shell::Main>();
        // A game that is over has no half inning left to close. The third out that ended it
        // closed its half and left the outs at 3 on the board, where the called plays and the
        // steal dialog still look after the play has been told.
        if (m.lbl_GameOver.Visible) return;
        // Closing a half sets the outs to 0, so one call closes at most one half inning.
        if (basic::Val(m.tb_OUTS.Text) > 2 && v.TeamAtBat == 1) {
            CloseHalfInning(/*visitorsComeToBat=*/false);
        } else if (basic::Val(m.tb_OUTS.Text) > 2 && v.TeamAtBat == 2) {
            CloseHalfInning(/*visitorsComeToBat=*/true);
        }
    });
}

void Flow::CloseHalfInning(bool visitorsComeToBat) {
    Program& p = m_program;
    Vars& v = p.vars;
    shell::Main& m = p.forms.Get<shell::Main>();
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();

    v.TeamAtBat = visitorsComeToBat ? 1 : 2;
    m.tb_TOTAL_OUTS.Text = basic::CStr(basic::Val(m.tb_TOTAL_OUTS.Text) + 3);
    // The end-of-game rules, while the outs still hold the third out.
    p.scoring.EndOfGame();
    for (forms::Label* base : {&m.lbl_1B, &m.lbl_2B, &m.lbl_3B}) base->BackColor = kBaseEmpty;
    for (std::string& move : m.ReplayMoves) move.clear();
    if (m.lbl_GameOver.Visible) {
        // The runners left on base leave the field with the game: no name stays by a base whose
        // light went out, whichever caller closed the half.
        EmptyRunners();
        for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
            runner->Visible = false;
        return;
    }

    if (visitorsComeToBat) {
        m.tb_INN.Text = basic::CStr(basic::Val(m.tb_INN.Text) + 1);
        m.tb_INN_status.Text = "T";
        SetHomeTeamColor();
        ExtraInnings();
    } else {
        SetVisitorTeamColor();
        m.tb_INN_status.Text = "B";
    }

    forms::Label& batting = visitorsComeToBat ? m.lbl_VisitorTeam : m.lbl_HomeTeam;
    forms::Label& fielding = visitorsComeToBat ? m.lbl_HomeTeam : m.lbl_VisitorTeam;
    forms::Label& battingTwin = visitorsComeToBat ? store.lbl_VisitorTeam2 : store.lbl_HomeTeam2;
    forms::Label& fieldingTwin = visitorsComeToBat ? store.lbl_HomeTeam2 : store.lbl_VisitorTeam2;
    const std::string battingName = (visitorsComeToBat ? store.lbl_TeamName1 : store.lbl_TeamName2).Caption;
    const std::string fieldingName = (visitorsComeToBat ? store.lbl_TeamName2 : store.lbl_TeamName1).Caption;
    batting.Caption = "*" + battingName;
    batting.FontName = "ArialNarrowBold";
    batting.FontSize = 8;
    battingTwin.Caption = batting.Caption.get();
    fielding.Caption = fieldingName;
    fieldingTwin.Caption = fielding.Caption.get();
    m.lbl_TeamAtBat.Caption = batting.Caption.get();

    LineupAtBat();

    EmptyRunners();

    Clear_Defense();
    if (visitorsComeToBat)
        Home_Defense();
    else
        Visitor_Defense();

    m.lb_PitcherOwnedRunner.Clear();
    m.tb_OUTS.Text = "0";
    c.tb_InningInProgress.Text = "0";
    m.lbl_Batter.Caption = "";
    m.lbl_Command3.Enabled = true;
    m.lbl6sideA.Visible = false;
    AutoplayStop();
    m.img_RedDie.ForEach([](forms::Image& face, int) { face.Visible = false; });

    if (LoadFieldingPitcher()) {
        m.fra_RangeData[1].Caption = m.lbl_Pitch.Caption.get();
        p.atbat.CalcPitcherCardData();
    } else {
        // No row to put on the card: the user is sent to the rosters, as "Next Up..." sends him
        // when it finds no row for the pitcher.
        PositionFailure();
    }
    PitcherFatigueCalc();
    m.lbl_Batter.Left = m.lbl_Catch.Left;
    m.lbl_Batter.Top = m.lbl_Catch.Top + m.lbl_Catch.Height;
}

void Flow::EmptyRunners() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.lb_BaseRunner.Clear();
    for (forms::Label* runner : {&m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner})
        runner->Caption = std::string(play::hits::kEmptyBase);
    for (int i = 0; i < 4; ++i) m.lb_BaseRunner.AddItem(std::string(play::hits::kEmptyBase));
}

// The new fielding pitcher's row onto the pitcher's data card; the last row of his name wins.
bool Flow::LoadFieldingPitcher() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    const bool visitorsField = p.vars.TeamAtBat == 2;
    forms::FlexGrid& pitching = visitorsField ? store.MSHFlexGrid1 : store.MSHFlexGrid2;
    const std::string pitcher = (visitorsField ? store.lbl_VisPitcher : store.lbl_HomePitcher).Caption;
    forms::TextBox& pitcherRow = visitorsField ? store.tb_pitcher1 : store.tb_pitcher2;
    int found = -1;
    for (int i = 1; i < pitching.Rows; ++i) {
        if (pitching.TextMatrix(i, 1) == pitcher) found = i;
    }
    // The row last stored may be the title row, or another pitcher's: it never goes on his card.
    if (found < 0) return false;
    pitcherRow.Text = pitching.TextMatrix(found, 0);
    const int row = basic::CLng(pitcherRow.Text.get());
    for (int k = 0; k < 20; ++k) m.Text2[k].Text = pitching.TextMatrix(row, k + 1);
    return true;
}

void Flow::LineupAtBat() {
    basic::Trap(m_program.errorReport, Code(codes::kLineupAtBat), [&] {
        Program& p = m_program;
        Vars& v = p.vars;
        shell::Main& m = p.forms.Get<shell::Main>();
        teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
        forms::ListBox& lineup = v.TeamAtBat == 1 ? store.lb_Team1Players : store.lb_Team2Players;
        for (int k = 0; k < 9; ++k)
            v.BattingOrder[static_cast<std::size_t>(k)] =
                k < lineup.ListCount() ? lineup.List(k) : std::string();
        p.teams.Set_Photos();
        m.lb_NowBatting.Clear();
        for (int i = 0; i < lineup.ListCount(); ++i) m.lb_NowBatting.AddItem(lineup.List(i));
        basic::ResumeNext rn;
        rn.Step([&] {
            const std::string name = lineups::NamePart(m.lb_NowBatting.List(0));
            if (name != m.lbl_Batter.Caption.get()) m.lbl_Batter.Caption = name;
        });
    });
}

void Flow::ExtraInnings() {
    basic::Trap(m_program.errorReport, Code(codes::kExtraInnings), [&] {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        forms::FlexGrid& lineScore = m_program.forms.Get<stats::StatsForm>().grd_BoxScore;
        for (int n = kFirstExtraInning; n <= kLastExtraInning; ++n) {
            if (m.tb_INN_status.Text.get() == "T" && basic::Val(m.tb_INN.Text) == n)
                lineScore.SetColWidth(n, kExtraInningWidth);
        }
    });
}

void Flow::pbx_Reset() {
    basic::Trap(m_program.errorReport, Code(codes::kIntentionalWalk), [&] {
        Vars& v = m_program.vars;
        shell::Main& m = m_program.forms.Get<shell::Main>();
        v.GroundoutFlag = "Yellow";
        v.ResultColour = "Gray";
        v.PlayText = "BB";
        v.PlayResult = "BB";
        v.PlayText = "BB" + std::string(".......") + m.lbl_Batter.Caption.get();
        m.lbl6sideA.Visible = false;
        m_program.playByPlay.ResultsTicker();
        m.lb_PitcherOwnedRunner.AddItem(m.Text1[0].Text.get() + "=" + m.Text2[0].Text.get());
        m.lbl_Batter.Caption = "";
    });
}

// --- Autoplay stop ---

void Flow::AutoplayStop() {
    options::OptionsForm& options = m_program.forms.Get<options::OptionsForm>();
    const auto choice = StopChoice(options.Combo1.Text.get());
    if (!choice) return;
    const shell::Main& m = m_program.forms.Get<shell::Main>();
    if (basic::Val(m.tb_INN.Text) == choice->inning && m_program.vars.TeamAtBat == choice->teamAtBat)
        options.Check7.Value = forms::vbUnchecked;
}

void Flow::lbl_Stop_Click() {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    m.tmr_AutoPlayWait.Enabled = false;
    m_program.forms.Get<options::OptionsForm>().Check7.Value = forms::vbUnchecked;
    m.lbl_Stop.Visible = false;
}

}  // namespace flow
