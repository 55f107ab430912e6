// The batters' and pitchers' lines of the team stats grids: each play's result, at-bats, innings
// pitched, and the totals rows of a finished game.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "playbyplay/PlayByPlay.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/BoxRpt.h"
#include "stats/InningsPitched.h"
#include "stats/Scoring.h"
#include "stats/StatGrids.h"
#include "stats/Stats.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "teams/PlayerDataForm.h"

namespace stats {

namespace {

shell::Main& GameScreen(Program& p) { return p.forms.Get<shell::Main>(); }

// The batter's column for a result word; 0 for a result that is no strikeout, walk or hit.
int BatterColumn(const std::string& result) {
    if (result == "K") return kStrikeoutsCol;
    if (result == "BB") return kWalksCol;
    if (result == "Single") return kSinglesCol;
    if (result == "Double") return kDoublesCol;
    if (result == "Triple") return kTriplesCol;
    if (result == kHomeRunWord) return kHomeRunsCol;
    return 0;
}

bool IsHit(const std::string& result) {
    return result == "Single" || result == "Double" || result == "Triple" || result == kHomeRunWord;
}

// One more on the scoreboard's hit count, which must hold a number.
void OneMoreHit(forms::Label& hits) { hits.Caption = basic::CStr(basic::CDbl(hits.Caption) + 1); }

// The innings of a pitcher from his entry mark to a clock figure, as number text.
std::string InningsText(double mark, double clock) { return basic::CStr(InningsBetween(mark, clock)); }

}  // namespace

// --- The players' lines --------------------------------------------------------------------------

void Scoring::AddBatterStat() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kAddBatterStat, [&] {
        const Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        const std::string team = m.Text1[1].Text;
        const bool visitors = m.lbl_VisitorTeam.Caption.get() == "*" + team && v.TeamAtBat == 1;
        const bool home = !visitors && m.lbl_HomeTeam.Caption.get() == "*" + team && v.TeamAtBat == 2;
        if (!visitors && !home) return;
        const std::string result = v.PlayResult;
        const int col = BatterColumn(result);
        if (col == 0) return;
        // The home team's hits reach the scoreboard from the pitcher's line, so each counts once.
        if (visitors && IsHit(result)) OneMoreHit(m.lbl_VisHit);
        if (result == "Single") p.playByPlay.PlaySingle();
        if (result == "Double") p.playByPlay.PlayDouble();
        if (result == "Triple") p.playByPlay.PlayTriple();
        if (result == "HOME RUN!") p.playByPlay.PlayHomeRun();
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = visitors ? f.grd_VisStats : f.grd_HomeStats;
        AddOne(grid, PlayerRow(grid, kBatterNameCol, m.Text1[0].Text), col);
    });
}

void Scoring::AddPitcherStat() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kAddPitcherStat, [&] {
        const Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        const std::string team = m.Text2[1].Text;
        const bool visitors = team == m.lbl_VisitorTeam.Caption.get() && v.TeamAtBat == 2;
        const bool home = !visitors && team == m.lbl_HomeTeam.Caption.get() && v.TeamAtBat == 1;
        if (!visitors && !home) return;
        const std::string result = v.PlayResult;
        // The pitcher's columns for the result: strikeouts, walks, hits, and home runs among them.
        std::vector<int> cols;
        if (result == "K") cols = {kStrikeoutsByCol};
        if (result == "BB") cols = {kWalksAllowedCol};
        if (IsHit(result)) cols = {kHitsAllowedCol};
        if (result == kHomeRunWord) cols = {kHitsAllowedCol, kHomeRunsAllowedCol};
        if (cols.empty()) return;
        if (visitors && IsHit(result)) OneMoreHit(m.lbl_HomeHit);
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = visitors ? f.grd_VisStats : f.grd_HomeStats;
        const int row = PlayerRow(grid, kPitcherNameCol, m.Text2[0].Text);
        for (const int col : cols) AddOne(grid, row, col);
    });
}

void Scoring::AtBatFor(bool home) {
    Program& p = m_program;
    basic::Trap(p.errorReport, home ? codes::kHomeAtBat : codes::kVisitorAtBat, [&] {
        const Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        // A walk is no at-bat.
        if (basic::Val(p.forms.Get<Main_ctrls>().tb_IntBB.Text) == 1) return;
        const forms::Label& side = home ? m.lbl_HomeTeam : m.lbl_VisitorTeam;
        if (side.Caption.get() != "*" + m.Text1[1].Text.get() || v.TeamAtBat != (home ? 2 : 1)) return;
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = home ? f.grd_HomeStats : f.grd_VisStats;
        AddOne(grid, PlayerRow(grid, kBatterNameCol, m.Text1[0].Text), kAtBatsCol);
    });
}

void Scoring::VisitorAtBat() { AtBatFor(false); }
void Scoring::HomeAtBat() { AtBatFor(true); }

void Scoring::SacBunt_RemoveAtBat() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kSacBuntRemoveAtBat, [&] {
        const Vars& v = p.vars;
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        if (basic::Val(c.tb_SacBuntSuccess.Text) != 1) return;
        if (v.TeamAtBat != 1 && v.TeamAtBat != 2) return;
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = v.TeamAtBat == 1 ? f.grd_VisStats : f.grd_HomeStats;
        const int row = FindRow(grid, kBatterNameCol, GameScreen(p).Text1[0].Text);
        const double atBats = row < 0 ? 0 : basic::Val(grid.TextMatrix(row, kAtBatsCol));
        // A batter with no at-bat yet (no row, or a blank count after a walk, an earlier sacrifice
        // or a steal as a pinch runner) has none to give back until the results ticker credits this
        // play's: the flag waits for the take-back at the end of the play.
        if (atBats <= 0) return;
        grid.SetTextMatrix(row, kAtBatsCol, atBats > 1 ? basic::CStr(atBats - 1) : "");
        c.tb_SacBuntSuccess.Text = "0";
    });
}

// --- Innings pitched -----------------------------------------------------------------------------

void Scoring::IP() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kIP, [&] {
        const Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        const teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        const double inProgress = basic::Val(p.forms.Get<Main_ctrls>().tb_InningInProgress.Text);
        std::string leaving;
        if (inProgress == 1) {
            leaving = m.Text2[0].Text;
        } else if (inProgress == 0) {
            leaving = (v.TeamAtBat == 1 ? s.tb_HomePreviousPitcher : s.tb_VisPreviousPitcher).Text;
        } else {
            return;
        }
        if (v.TeamAtBat != 1 && v.TeamAtBat != 2) return;
        // Innings that belong to no named pitcher go nowhere.
        if (leaving.empty()) return;
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = v.TeamAtBat == 1 ? f.grd_HomeStats : f.grd_VisStats;
        const forms::TextBox& figure =
            v.TeamAtBat == 1 ? m.tb_InningsPitched_Home : m.tb_InningsPitched_Visitor;
        int row = FindRow(grid, kPitcherNameCol, leaving);
        if (row < 0) {
            row = AppendRow(grid);
            grid.SetTextMatrix(row, kPitcherNameCol, leaving);
        }
        grid.SetTextMatrix(row, kInningsPitchedCol, basic::CStr(basic::Val(figure.Text)));
    });
}

void Scoring::AddPitcher(bool home) {
    Program& p = m_program;
    basic::Trap(p.errorReport, home ? codes::kAddHomePitcher : codes::kAddVisPitcher, [&] {
        teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        const std::string name = (home ? s.lbl_HomePitcher : s.lbl_VisPitcher).Caption;
        (home ? s.tb_HomePreviousPitcher : s.tb_VisPreviousPitcher).Text = name;
        (home ? s.tb_PreviousPitcher2 : s.tb_PreviousPitcher1).Text =
            basic::CStr(basic::Val((home ? s.tb_pitcher2 : s.tb_pitcher1).Text));
        StatsForm& f = p.forms.Get<StatsForm>();
        PlayerRow(home ? f.grd_HomeStats : f.grd_VisStats, kPitcherNameCol, name);
    });
}

void Scoring::Add_Vis_Pitcher() { AddPitcher(false); }
void Scoring::Add_Home_Pitcher() { AddPitcher(true); }

void Scoring::CalcIP_Final() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kCalcIPFinal, [&] {
        shell::Main& m = GameScreen(p);
        const double inning = basic::Val(m.tb_INN.Text);
        const double homeMark = basic::CDbl(m.lb_IP_Home.List(0));
        const double visitorMark = basic::CDbl(m.lb_IP_Visitor.List(0));
        // The home pitcher has pitched the top of the last inning.
        m.tb_IP_Home_Final.Text = InningsText(homeMark, inning);
        // The visitors' pitcher has pitched the bottom of the last inning as far as it went: to its
        // third out, or to the walk-off; none of it when the game ended after the top half.
        double visitorsClock = inning - 1;
        if (m.tb_INN_status.Text.get() == "B") {
            const double outs = std::clamp(basic::Val(m.tb_OUTS.Text), 0.0, 3.0);
            visitorsClock += std::floor(outs) / 3;
        }
        m.tb_IP_Visitor_Final.Text = InningsText(visitorMark, visitorsClock);

        StatsForm& f = p.forms.Get<StatsForm>();
        const teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
        const auto writeFinal = [](forms::FlexGrid& grid, const std::string& pitcher,
                                   const std::string& figure) {
            for (int r = 0; r < grid.Rows; ++r) {
                if (grid.TextMatrix(r, kPitcherNameCol) == pitcher)
                    grid.SetTextMatrix(r, kInningsPitchedCol, basic::CStr(basic::Val(figure)));
            }
        };
        writeFinal(f.grd_HomeStats, s.lbl_HomePitcher.Caption, m.tb_IP_Home_Final.Text);
        writeFinal(f.grd_VisStats, s.lbl_VisPitcher.Caption, m.tb_IP_Visitor_Final.Text);
        if (m.lbl_GameOver.Visible) {
            p.forms.Get<teams::PlayerDataForm>().Enabled = false;
            m.Command1.Enabled = false;
            m.lb_NowBatting.Enabled = false;
        }
    });
}

// --- Totals and the box report -------------------------------------------------------------------

double Scoring::SumGridColumn(const forms::FlexGrid& grid, int col) {
    if (col == kInningsPitchedCol) {
        long outs = 0;
        for (int r = 0; r < grid.Rows; ++r) {
            const std::string cell = grid.TextMatrix(r, col);
            if (basic::IsNumeric(cell)) outs += ThirdsOf(basic::CDbl(cell));
        }
        return InningsOfThirds(outs);
    }
    double total = 0;
    for (int r = 0; r < grid.Rows; ++r) {
        const std::string cell = grid.TextMatrix(r, col);
        if (basic::IsNumeric(cell)) total += basic::CDbl(cell);
    }
    // Rounded once, half to even, so that fractions edited into cells add up before they round.
    return std::nearbyint(total);
}

void Scoring::TotalFinalStats() {
    Vars& v = m_program.vars;
    if (v.TotalsDone) return;
    v.TotalsDone = true;
    StatsForm& f = m_program.forms.Get<StatsForm>();
    for (forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats}) {
        if (grid->TextMatrix(grid->Rows - 1, kPitcherNameCol) != kTotalsName) {
            const int row = AppendRow(*grid);
            for (int c = kInningsPitchedCol; c >= kPitcherFirstCountCol; --c)
                grid->SetTextMatrix(row, c, basic::CStr(SumGridColumn(*grid, c)));
            grid->SetTextMatrix(row, kPitcherNameCol, std::string(kTotalsName));
        }
        const int last = grid->Rows - 1;
        if (grid->TextMatrix(last, kBatterNameCol) != kTotalsName) {
            for (int c = kBatterLastCountCol; c >= kBatterFirstCountCol; --c)
                grid->SetTextMatrix(last, c, basic::CStr(SumGridColumn(*grid, c)));
            grid->SetTextMatrix(last, kBatterNameCol, std::string(kTotalsName));
        }
        if (grid->TextMatrix(last, kPitcherNameCol) != kTotalsName) continue;
        // The totals row is coloured cell by cell as the current cell; the player's stays his.
        const forms::FlexGrid::CurrentCellKept kept(*grid);
        for (int c = 0; c < grid->Cols; ++c) {
            grid->Row = last;
            grid->Col = c;
            grid->CellForeColor = forms::vbWhite;
            grid->CellFontBold = true;
        }
    }
}

void Scoring::Picture2_DblClick() {
    Program& p = m_program;
    p.stats.ReadyGrids();
    const bool ctrl = p.services.keys.AsyncKeyState(platform::vbKeyControl) != 0;
    if (p.forms.Get<teams::PlayerDataForm>().lbl_VisitingTeam.Caption.get() == kNoVisitorTeam) return;
    if (ctrl) {
        p.stats.RunBoxRpt2();
    } else {
        p.stats.RunBoxRpt();
    }
    p.forms.Get<BoxRpt>().Show(forms::vbModal);
}

}  // namespace stats
