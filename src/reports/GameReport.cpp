// The game statistics report on "Game Stats": one stored game's batting and pitching lines of both
// teams with their TOTALS rows, and its line score.
#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"
#include "stats/InningsPitched.h"

namespace reports {

namespace {

// Field columns of a player grid: the name to the left, centred up and down; the rest centred.
void AlignPlayerGrid(forms::FlexGrid& g) {
    for (int c = 1; c < g.Cols; ++c)
        g.SetColAlignment(c, c == kReportNameCol ? forms::flexAlignLeftCenter : forms::flexAlignCenterCenter);
}

// One row more at the bottom holding the sums of the columns 2..lastSumCol over the rows above, and
// "TOTALS" once a row was summed. The innings column (none in a batting grid) adds up in outs, as
// the statistics window adds it: 6.67 and 6.67 make 13.33, three stored .33 make 1.
void AddTotals(forms::FlexGrid& g, int lastSumCol, int inningsCol) {
    g.Rows = g.Rows + 1;
    const int totals = g.Rows - 1;
    for (int r = 1; r < totals; ++r) {
        for (int c = 2; c <= lastSumCol && c < g.Cols; ++c) {
            const double sofar = CellNumber(g, totals, c);
            const double cell = CellNumber(g, r, c);
            const double sum = c == inningsCol
                                   ? stats::InningsOfThirds(stats::ThirdsOf(sofar) + stats::ThirdsOf(cell))
                                   : sofar + cell;
            g.SetTextMatrix(totals, c, NumberText(sum));
        }
        g.SetTextMatrix(totals, kReportNameCol, std::string(kTotals));
    }
    BlackBoldRow(g, 0);
    if (g.TextMatrix(totals, kReportNameCol) == kTotals) BlackBoldRow(g, totals);
}

}  // namespace

void Reports::LoadTeamBox(forms::FlexGrid& batting, forms::FlexGrid& pitching, const std::string& team) {
    Program& p = m_program;
    Form1& f = Window();
    const std::string gameId = f.tb_GameNum.Text;
    batting.Visible = true;
    // One connection for both halves of the team's report.
    db::Database database = OpenGameDatabase(p.services.folder);
    batting.BindRows(Fetch(database, BoxBattingQuery(gameId, team)));
    SetWidths(batting, kReportBattingWidths);
    pitching.Visible = true;
    pitching.BindRows(Fetch(database, BoxPitchingQuery(gameId, team)));
    SetWidths(pitching, kReportPitchingWidths);
    for (forms::FlexGrid* g : {&batting, &pitching}) {
        for (int r = 1; r < g->Rows; ++r) g->SetRowHeight(r, kReportRowHeight);
        g->BackColorBkg = kGridWhite;
        AlignPlayerGrid(*g);
    }
    for (int r = 0; r < pitching.Rows; ++r) {
        pitching.SetTextMatrix(r, kReportIpCol, basic::Format(pitching.TextMatrix(r, kReportIpCol), "0.00"));
    }
}

void Reports::GetHomeBoxScore() {
    basic::Trap(m_program.errorReport, tags::kGetHomeBoxScore, [&] {
        Form1& f = Window();
        f.SSTab1.Tab = kGameStatsTab;
        LoadTeamBox(f.MSHFlexGrid80, f.MSHFlexGrid110, f.tb_HomeTeamID.Text);
        GetVisBoxScore();
    });
}

void Reports::GetVisBoxScore() {
    basic::Trap(m_program.errorReport, tags::kGetVisBoxScore, [&] {
        Form1& f = Window();
        LoadTeamBox(f.MSHFlexGrid60, f.MSHFlexGrid70, f.tb_VisTeamID.Text);
        GetLineScore();
    });
}

void Reports::GetLineScore() {
    Program& p = m_program;
    basic::Trap(p.errorReport, tags::kGetLineScore, [&] {
        Form1& f = Window();
        if (f.MSHFlexGrid1.Rows < 2) return;
        forms::FlexGrid& line = f.MSHFlexGrid120;
        line.BackColorBkg = kGridWhite;
        line.Visible = true;
        {
            db::Database database = OpenGameDatabase(p.services.folder);
            line.BindRows(Fetch(database, GameLineScoreQuery(f.tb_GameNum.Text)));
        }
        SetWidths(line, kReportLineWidths);
        for (int c = kLineFirstInningCol; c <= kLineErrorsCol && c < line.Cols; ++c)
            line.SetColAlignment(c, forms::flexAlignCenterCenter);
        // Reads the visitor's and the home team's rows: a game stored without both (a GameID that
        // matches nothing) ends the report here, in the error box.
        for (int c = kLineFirstInningCol; c <= kLineErrorsCol; ++c) {
            if (line.TextMatrix(1, c).empty()) line.SetColWidth(c, 0);
        }
        for (int c = kLineNinthCol; c <= kLineErrorsCol; ++c) {
            if (line.TextMatrix(2, c).empty()) line.SetTextMatrix(2, c, std::string(kUnplayedHalf));
        }

        forms::FlexGrid* const players[] = {&f.MSHFlexGrid60, &f.MSHFlexGrid80, &f.MSHFlexGrid70,
                                            &f.MSHFlexGrid110};
        forms::FlexGrid* const all[] = {&f.MSHFlexGrid60, &f.MSHFlexGrid70, &f.MSHFlexGrid120,
                                        &f.MSHFlexGrid80, &f.MSHFlexGrid110};
        for (forms::FlexGrid* g : all) g->Visible = false;
        for (forms::FlexGrid* g : players) {
            if (g == &f.MSHFlexGrid70 || g == &f.MSHFlexGrid110)
                AddTotals(*g, kReportPitchingLastSumCol, kReportIpCol);
            else
                AddTotals(*g, kReportBattingLastSumCol, -1);
        }
        BlackBoldRow(line, 0);
        line.SetTextMatrix(0, kLineErrorsCol, std::string(kErrorsHeader));
        for (forms::FlexGrid* g : {&f.MSHFlexGrid70, &f.MSHFlexGrid110}) {
            const int last = g->Rows - 1;
            g->SetTextMatrix(last, kReportIpCol, basic::Format(CellNumber(*g, last, kReportIpCol), ".00"));
        }
        for (forms::FlexGrid* g : all) g->Visible = true;
    });
}

}  // namespace reports
