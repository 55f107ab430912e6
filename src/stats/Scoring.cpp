#include "stats/Scoring.h"

#include <cmath>
#include <string>

#include "Program.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"

namespace stats {

namespace {

shell::Main& GameScreen(Program& p) { return p.forms.Get<shell::Main>(); }
forms::FlexGrid& LineScore(Program& p) { return p.forms.Get<StatsForm>().grd_BoxScore; }

// The inning number when it is a whole number from 1 on, else 0.
int WholeInning(const std::string& text) {
    const double n = basic::Val(text);
    if (n < 1 || n != std::floor(n)) return 0;
    return n > 32767 ? 32767 : static_cast<int>(n);
}

void Subtract(forms::FlexGrid& grid, int row, int col, double amount) {
    grid.SetTextMatrix(row, col, basic::CStr(basic::Val(grid.TextMatrix(row, col)) - amount));
}

void ZeroIfBlank(forms::FlexGrid& grid, int row, int col) {
    if (grid.TextMatrix(row, col).empty()) grid.SetTextMatrix(row, col, "0");
}

}  // namespace

Scoring::Scoring(Program& program) : m_program(program) {}

// --- The line score ------------------------------------------------------------------------------

int Scoring::InningColumn(bool home) const {
    Program& p = m_program;
    shell::Main& m = GameScreen(p);
    if (m.tb_INN_status.Text.get() != (home ? "B" : "T")) return 0;
    // Innings past the 20th have no column of their own: the last column holds them all.
    const int n = WholeInning(m.tb_INN.Text);
    return n > kLastInningCol ? kLastInningCol : n;
}

void Scoring::RunChange(bool home) {
    if (m_notPlayed) return;
    Program& p = m_program;
    basic::Trap(p.errorReport, home ? codes::kHomeScoreChange : codes::kVisitorScoreChange, [&] {
        ++p.vars.HalfInningRuns;
        forms::FlexGrid& line = LineScore(p);
        const int row = home ? kHomeRow : kVisitorRow;
        AddOne(line, row, kRunsCol);
        const int col = InningColumn(home);
        if (col == 0) return;
        if (col >= kFirstExtraInning) line.SetColWidth(col, kExtraInningWidth);
        AddOne(line, row, col);
    });
}

void Scoring::CountChange(bool home, bool hit) {
    Program& p = m_program;
    const char* code = hit ? (home ? codes::kHomeHitChange : codes::kVisHitChange)
                           : (home ? codes::kHomeErrorsChange : codes::kVisitorErrorsChange);
    basic::Trap(p.errorReport, code, [&] {
        Vars& v = p.vars;
        ++(hit ? v.HalfInningHits : v.HalfInningErrors);
        AddOne(LineScore(p), home ? kHomeRow : kVisitorRow, hit ? kHitsCol : kErrorsCol);
    });
}

void Scoring::lbl_VisitorScore_Change() { RunChange(false); }
void Scoring::lbl_HomeScore_Change() { RunChange(true); }
void Scoring::lbl_VisHit_Change() { CountChange(false, true); }
void Scoring::lbl_HomeHit_Change() { CountChange(true, true); }
void Scoring::lbl_VisitorErrors_Change() { CountChange(false, false); }
void Scoring::lbl_HomeErrors_Change() { CountChange(true, false); }

void Scoring::tb_INN_status_Change() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kInningStatusChange, [&] {
        shell::Main& m = GameScreen(p);
        forms::FlexGrid& line = LineScore(p);
        const std::string state = m.tb_INN_status.Text;
        const int n = WholeInning(m.tb_INN.Text);
        // The top half of inning n has just ended: the visitors' cell of n, if they scored nothing.
        if (state == "B" && n >= 1 && n <= kLastInningCol) {
            if (n >= kFirstExtraInning) line.SetColWidth(n, kExtraInningWidth);
            ZeroIfBlank(line, kVisitorRow, n);
        }
        // The bottom half of inning n - 1 has just ended.
        if (state == "T" && n >= 2 && n <= kLastInningCol + 1) ZeroIfBlank(line, kHomeRow, n - 1);
    });
}

void Scoring::X_BoxScore() {
    basic::Trap(m_program.errorReport, codes::kXBoxScore, [] {});
}

int Scoring::CapHomeScore(double visitors) {
    Program& p = m_program;
    shell::Main& m = GameScreen(p);
    const double before = basic::Val(m.lbl_HomeScore.Caption);
    const double capped = visitors + 1;
    m_notPlayed = true;
    m.lbl_HomeScore.Caption = basic::CStr(capped);
    m_notPlayed = false;
    // The runs past the winning run were counted as they were written; they come out again.
    const double taken = before - capped;
    if (taken <= 0) return 0;
    Vars& v = p.vars;
    v.HalfInningRuns = static_cast<basic::Integer>(v.HalfInningRuns - static_cast<int>(taken));
    forms::FlexGrid& line = LineScore(p);
    Subtract(line, kHomeRow, kRunsCol, taken);
    const int col = InningColumn(true);
    if (col != 0) Subtract(line, kHomeRow, col, taken);
    return static_cast<int>(taken);
}

// --- Runs ----------------------------------------------------------------------------------------

void Scoring::RBI() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kRBI, [&] {
        Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        // A stretch being tried settles its runs when it is decided.
        if (basic::Val(m.tb_XBase.Text) == 1) return;
        const bool walkOffRule = v.PlayResult != kHomeRunWord &&
                                 basic::Val(m.tb_INN.Text) >= kLastRegularInning && v.TeamAtBat == 2;
        if (walkOffRule) {
            // A run the cap has already taken back off the board: nobody bats it in.
            if (m_surplusRunsToCome > 0) {
                --m_surplusRunsToCome;
                return;
            }
            const double visitors = basic::CDbl(m.lbl_VisitorScore.Caption);
            if (basic::Val(m.lbl_HomeScore.Caption) - visitors >= 2) {
                const int taken = CapHomeScore(visitors);
                // Reported one run at a time, this run is past the winning run. A hit puts all of
                // its runs on the board before it reports the first: then this call stands for the
                // winning run and the calls for the runs taken back are still to come.
                if (m_winningRunCredited) {
                    m_surplusRunsToCome = taken > 0 ? taken - 1 : 0;
                    return;
                }
                m_surplusRunsToCome = taken;
            }
        }
        const std::string team = m.Text1[1].Text;
        const bool visitorsBat = m.lbl_VisitorTeam.Caption.get() == "*" + team && v.TeamAtBat == 1;
        const bool homeBats = m.lbl_HomeTeam.Caption.get() == "*" + team && v.TeamAtBat == 2;
        if (!visitorsBat && !homeBats) return;
        StatsForm& f = p.forms.Get<StatsForm>();
        forms::FlexGrid& grid = visitorsBat ? f.grd_VisStats : f.grd_HomeStats;
        const std::string batter = m.Text1[0].Text;
        const int row = FindRow(grid, kBatterNameCol, batter);
        if (row >= 0) {
            AddOne(grid, row, kBattedInCol);
        } else {
            const int added = AppendRow(grid);
            grid.SetTextMatrix(added, kBatterNameCol, batter);
            grid.SetTextMatrix(added, kBattedInCol, "1");
        }
        if (walkOffRule && basic::Val(m.lbl_HomeScore.Caption) - basic::Val(m.lbl_VisitorScore.Caption) == 1)
            m_winningRunCredited = true;
        RunScores();
    });
}

void Scoring::RunScores() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kRunScores, [&] {
        Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        if (basic::Val(m.tb_XBase.Text) == 1) return;
        forms::ListBox& owners = m.lb_PitcherOwnedRunner;
        const options::OptionsForm& panel = p.forms.Get<options::OptionsForm>();
        const bool tell =
            panel.Check7.Value != forms::vbChecked && panel.cb_RunScored.Value != forms::vbChecked;
        std::string runner;
        std::string pitcher;
        if (owners.ListCount() > 0) {
            const std::string entry = owners.List(0);
            runner = entry.substr(0, entry.find('='));
            pitcher = entry.substr(entry.rfind('=') == std::string::npos ? 0 : entry.rfind('=') + 1);
        }
        const auto scored = [&] {
            if (owners.ListCount() == 0) return;
            if (tell) {
                p.services.dialogs.MsgBox(runner + kRunScoredText, platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Information);
            }
            owners.RemoveItem(0);
        };
        // A run on a fielding error is charged to no pitcher.
        if (basic::Val(v.ErrorLabelColour) == 255) {
            scored();
            return;
        }
        if (v.TeamAtBat != 1 && v.TeamAtBat != 2) return;
        // A run whose runner entry is missing has no pitcher to charge: no nameless row gets it.
        if (!pitcher.empty()) {
            StatsForm& f = p.forms.Get<StatsForm>();
            forms::FlexGrid& grid = v.TeamAtBat == 1 ? f.grd_HomeStats : f.grd_VisStats;
            const int row = FindRow(grid, kPitcherNameCol, pitcher);
            if (row >= 0) {
                AddOne(grid, row, kRunsChargedCol);
            } else {
                const int added = AppendRow(grid);
                grid.SetTextMatrix(added, kPitcherNameCol, pitcher);
                grid.SetTextMatrix(added, kRunsChargedCol, "1");
            }
        }
        scored();
    });
}

// --- The end of the game -------------------------------------------------------------------------

void Scoring::EndOfGame() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kEndOfGame, [&] {
        Vars& v = p.vars;
        shell::Main& m = GameScreen(p);
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        forms::FlexGrid& line = LineScore(p);
        const auto stopPlay = [&] {
            m.pbx_Controls.Enabled = false;
            m.Command4.Enabled = false;
            m.Command5.Enabled = false;
            m.Command6.Enabled = false;
        };
        const auto caretAtEnd = [&] { m.lb_ResultsTicker.SelStart = static_cast<int>(v.TickerText.size()); };
        const auto noGame = [&] {
            c.tb_GameInProgress.Text = "0";
            c.tb_ItemIsOpen.Text = "0";
        };
        const double inning = basic::Val(m.tb_INN.Text);
        const auto visitors = [&] { return basic::Val(m.lbl_VisitorScore.Caption); };
        const auto home = [&] { return basic::Val(m.lbl_HomeScore.Caption); };
        const auto outs = [&] { return basic::Val(m.tb_OUTS.Text); };
        const auto half = [&] { return m.tb_INN_status.Text.get(); };
        const double totalOuts = basic::Val(m.tb_TOTAL_OUTS.Text);

        // The home team ahead at three outs after a top half: the home half is not played. In a
        // bottom half a home lead is a walk-off, whatever the outs.
        if (inning >= kLastRegularInning && outs() > 2 && home() > visitors() && half() != "B") {
            m.lbl_GameOver.Width = static_cast<float>(m.ScaleWidth());
            m.lbl_GameOver.Visible = true;
            CalcIP_Final();
            m.lb_ResultsTicker.Text = "";
            m.lb_ResultsTicker.Text = v.TickerText;
            caretAtEnd();
            m.lbl_GameOver.Left = 0;
            stopPlay();
            m.tb_OUTS.Text = "3";
            m.tb_INN_status.Text = "X";
            caretAtEnd();
            noGame();
            if (m.lbl_GameOver.Visible && inning == kLastRegularInning && half() == "X")
                ZeroIfBlank(line, kVisitorRow, kLastRegularInning);
        }
        // The walk-off.
        if (inning >= kLastRegularInning && totalOuts > 50 && half() == "B" && visitors() < home()) {
            m.lbl_GameOver.Visible = true;
            CalcIP_Final();
            stopPlay();
            caretAtEnd();
            noGame();
            if (v.PlayResult != kHomeRunWord && m.lbl_GameOver.Visible) {
                CapHomeScore(basic::CDbl(m.lbl_VisitorScore.Caption));
                line.SetTextMatrix(kHomeRow, kRunsCol, m.lbl_HomeScore.Caption);
            }
        }
        // The visitors ahead once the bottom half is complete.
        if (inning >= kLastRegularInning && totalOuts > 53 && half() == "B" && outs() > 2 &&
            visitors() > home()) {
            m.lbl_GameOver.Visible = true;
            CalcIP_Final();
            stopPlay();
            m.tb_OUTS.Text = "3";
            noGame();
            caretAtEnd();
            const int n = WholeInning(m.tb_INN.Text);
            if (m.lbl_GameOver.Visible && half() == "B" && n >= kLastRegularInning && n <= kLastInningCol)
                ZeroIfBlank(line, kHomeRow, n);
        }
        if (m.lbl_GameOver.Visible) p.forms.Get<options::OptionsForm>().Check7.Value = forms::vbUnchecked;
    });
}

}  // namespace stats
