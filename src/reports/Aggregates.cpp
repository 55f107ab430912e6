// The batting and pitching aggregates: every player's totals over the stored games, with their
// rates, for everyone, by team or by player.
#include <array>
#include <cmath>
#include <optional>

#include "Program.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"
#include "stats/InningsPitched.h"

namespace reports {

namespace {

// Every column centred, the names (and, but in the pitchers' team list, the team) to the left.
void Align(forms::FlexGrid& grid, bool teamLeft) {
    grid.SetColAlignment(-1, forms::flexAlignCenterTop);
    grid.SetColAlignment(1, forms::flexAlignLeftTop);
    if (teamLeft) grid.SetColAlignment(2, forms::flexAlignLeftTop);
}

// --- Batting ---

// Average and slugging of every row from its sums; "0" without at-bats.
void BattingRates(forms::FlexGrid& g) {
    g.Cols = kBattingAggregateCols;
    g.SetTextMatrix(0, kAvgCol, "AVG");
    g.SetTextMatrix(0, kSlgCol, "SLG");
    const auto sum = [&g](int r, int singles, int doubles, int triples, int homers) {
        return singles * CellNumber(g, r, kAggSinglesCol) + doubles * CellNumber(g, r, kAggDoublesCol) +
               triples * CellNumber(g, r, kAggTriplesCol) + homers * CellNumber(g, r, kAggHomeRunsCol);
    };
    for (int r = 1; r < g.Rows; ++r) {
        const double atBats = CellNumber(g, r, kAggTabCol);
        g.SetTextMatrix(r, kAvgCol, atBats > 0 ? NumberText(sum(r, 1, 1, 1, 1) / atBats) : "0");
    }
    for (int r = 1; r < g.Rows; ++r) {
        const double atBats = CellNumber(g, r, kAggTabCol);
        g.SetTextMatrix(r, kSlgCol, atBats > 0 ? NumberText(sum(r, 1, 2, 3, 4) / atBats) : "0");
    }
}

enum class Batters { All, ByTeam, ByPlayer };

void FillBatting(Program& p, Form1& f, Batters which, const char* tag) {
    forms::FlexGrid& g = f.MSHFlexGrid4;
    // An empty name searches nothing: the list stays as it was, hidden if it was.
    if (which == Batters::ByPlayer && f.Text6.Text.get().empty()) return;
    g.Visible = true;
    basic::Trap(p.errorReport, tag, [&] {
        db::Database database = OpenGameDatabase(p.services.folder);
        switch (which) {
            case Batters::All:
                g.BindRows(Fetch(database, BattingTotalsQuery()));
                break;
            case Batters::ByTeam:
                g.BindRows(Fetch(database, BattingTotalsByTeamQuery(f.Text5.Text)));
                break;
            case Batters::ByPlayer:
                g.BindRows(Fetch(database, BattingTotalsByPlayerQuery(f.Text6.Text)));
                break;
        }
        if (which != Batters::ByPlayer) BattingRates(g);
        SetWidths(g, which == Batters::ByPlayer ? std::span<const ColumnWidth>(kBattingPlayerWidths)
                                                : std::span<const ColumnWidth>(kBattingAggregateWidths));
        Align(g, true);
        FormatColumn(g, kAvgCol, ".000", forms::flexAlignRightCenter);
        FormatColumn(g, kSlgCol, ".000", forms::flexAlignRightCenter);
    });
}

// --- Pitching ---

// The sums of one pitcher's row and the seven rates from them, each only where it divides by
// something: nothing otherwise, which the list shows as "0". The innings are the outs over three,
// not the figure shown with its thirds as .33 and .67.
struct PitchingSums {
    double ks, bbs, hits, homers, runs, tip;
};
using Rate = std::optional<double>;

Rate PerNine(double count, double tip) { return count > 0 && tip > 0 ? Rate(count * 9 / tip) : std::nullopt; }

std::array<Rate, kPitchingRateTitles.size()> RatesOf(const PitchingSums& s) {
    return {PerNine(s.ks, s.tip),
            PerNine(s.bbs, s.tip),
            PerNine(s.hits, s.tip),
            PerNine(s.homers, s.tip),
            s.ks > 0 && s.bbs > 0 ? Rate(s.ks / s.bbs) : std::nullopt,
            PerNine(s.runs, s.tip),
            s.bbs + s.hits > 0 && s.tip > 0 ? Rate((s.bbs + s.hits) / s.tip) : std::nullopt};
}

// The statements give TIP as outs; the list shows them as innings, thirds as .33 and .67. An empty
// sum stays empty.
void InningsOfOuts(forms::FlexGrid& g) {
    for (int r = 1; r < g.Rows; ++r) {
        if (g.TextMatrix(r, kPitchTipCol).empty()) continue;
        const long outs = std::lround(CellNumber(g, r, kPitchTipCol));
        g.SetTextMatrix(r, kPitchTipCol, NumberText(stats::InningsOfThirds(outs)));
    }
}

// Reads TIP as the statement gives it, in outs.
void PitchingRates(forms::FlexGrid& g) {
    g.Cols = kPitchingAggregateCols;
    for (std::size_t i = 0; i < kPitchingRateTitles.size(); ++i)
        g.SetTextMatrix(0, kPitchTipCol + 1 + static_cast<int>(i), std::string(kPitchingRateTitles[i]));
    for (int r = 1; r < g.Rows; ++r) {
        const PitchingSums sums{CellNumber(g, r, kPitchKsCol),   CellNumber(g, r, kPitchBBsCol),
                                CellNumber(g, r, kPitchHitsCol), CellNumber(g, r, kPitchHomeRunsCol),
                                CellNumber(g, r, kPitchRunsCol), CellNumber(g, r, kPitchTipCol) / 3};
        const auto rates = RatesOf(sums);
        for (std::size_t i = 0; i < rates.size(); ++i)
            g.SetTextMatrix(r, kPitchTipCol + 1 + static_cast<int>(i),
                            rates[i] ? NumberText(*rates[i]) : "0");
    }
}

enum class Pitchers { All, ByTeam, ByPlayer };

void FillPitching(Program& p, Form1& f, Pitchers which, const char* tag) {
    forms::FlexGrid& g = f.MSHFlexGrid5;
    if (which == Pitchers::ByPlayer && f.Text10.Text.get().empty()) return;
    g.Visible = true;
    basic::Trap(p.errorReport, tag, [&] {
        db::Database database = OpenGameDatabase(p.services.folder);
        std::span<const ColumnWidth> widths = kPitchingAllWidths;
        switch (which) {
            case Pitchers::All:
                g.BindRows(Fetch(database, PitchingTotalsQuery()));
                break;
            case Pitchers::ByTeam:
                g.BindRows(Fetch(database, PitchingTotalsByTeamQuery(f.Text11.Text)));
                widths = kPitchingTeamWidths;
                break;
            case Pitchers::ByPlayer:
                g.BindRows(Fetch(database, PitchingTotalsByPlayerQuery(f.Text10.Text)));
                widths = kPitchingPlayerWidths;
                break;
        }
        if (which != Pitchers::ByPlayer) PitchingRates(g);
        InningsOfOuts(g);
        SetWidths(g, widths);
        Align(g, which != Pitchers::ByTeam);
        for (int col = kPitchTipCol; col < kPitchingAggregateCols && col < g.Cols; ++col)
            FormatColumn(g, col, ".00", forms::flexAlignRightCenter);
    });
}

}  // namespace

void Reports::Command6_Click() { FillBatting(m_program, Window(), Batters::All, tags::kCommand6); }

void Reports::Command7_Click() { FillBatting(m_program, Window(), Batters::ByPlayer, tags::kCommand7); }

void Reports::Command8_Click() { FillBatting(m_program, Window(), Batters::ByTeam, tags::kCommand8); }

void Reports::Command14_Click() { FillPitching(m_program, Window(), Pitchers::All, tags::kCommand14); }

void Reports::Command12_Click() { FillPitching(m_program, Window(), Pitchers::ByTeam, tags::kCommand12); }

void Reports::Command13_Click() { FillPitching(m_program, Window(), Pitchers::ByPlayer, tags::kCommand13); }

}  // namespace reports
