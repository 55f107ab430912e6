// The "Win/Loss" tab: the standings and the matchup counts, the selection a delete takes, and the
// deletes of standings and matchups.
#include "Program.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"

namespace reports {

void Reports::Command30_Click() {
    Program& p = m_program;
    forms::FlexGrid& g = Window().MSHFlexGrid9;
    basic::Trap(p.errorReport, tags::kCommand30, [&] {
        db::Database database = OpenGameDatabase(p.services.folder);
        g.BindRows(Fetch(database, StandingsQuery()));
        g.Width = static_cast<float>(kStandingsGridWidth);
        SetWidths(g, kStandingsWidths);
        g.SetColAlignment(kStandingsWinsCol, forms::flexAlignCenterTop);
        g.SetColAlignment(kStandingsLossesCol, forms::flexAlignCenterTop);
        // The stored WinPCT is never set: the percentage is worked out from the wins and losses.
        for (int r = 1; r < g.Rows; ++r) {
            const double wins = CellNumber(g, r, kStandingsWinsCol);
            const double losses = CellNumber(g, r, kStandingsLossesCol);
            g.SetTextMatrix(r, kStandingsPctCol,
                            wins + losses > 0 ? NumberText(wins / (wins + losses)) : "0");
        }
        FormatColumn(g, kStandingsPctCol, ".000", forms::flexAlignRightCenter);
    });
}

void Reports::Command34_Click() {
    Program& p = m_program;
    forms::FlexGrid& g = Window().MSHFlexGrid10;
    basic::Trap(p.errorReport, tags::kCommand34, [&] {
        g.Visible = true;
        db::Database database = OpenGameDatabase(p.services.folder);
        g.BindRows(Fetch(database, MatchupsQuery()));
        SetWidths(g, kMatchupWidths);
        g.SetColAlignment(2, forms::flexAlignCenterTop);
    });
}

void Reports::RefillStandings() {
    Command30_Click();
    Command34_Click();
}

void Reports::Command33_Click() {
    DeleteCommand(kAskClearWinLoss, kWinLossCleared, tags::kCommand33, DeleteStandingsAndMatchups,
                  [this] { RefillStandings(); });
}

void Reports::Command36_Click() {
    // The selection as the grid showed it when it was clicked, typing included; bound, so whatever
    // it holds can only name a team or a matchup.
    const std::string selection = Window().lbl_DEL2.Caption;
    if (selection.empty()) return;
    DeleteCommand(
        kAskDeleteSelection, kDataDeleted, tags::kCommand36,
        [&selection](db::Database& database) { DeleteSelection(database, selection); },
        [this] { RefillStandings(); });
}

void Reports::StandingsClick(forms::FlexGrid& grid) {
    Form1& f = Window();
    // A heading or the fixed column is nothing to delete: the click leaves the selection empty.
    if (ClickedDataCell(grid) && grid.Col == kSelectionCol) {
        f.lbl_DEL2.Caption = grid.TextMatrix(grid.RowSel, grid.ColSel);
    } else {
        f.lbl_DEL2.Caption = "";
    }
}

void Reports::StandingsKeyPress(forms::FlexGrid& grid, int& ascii) {
    // On the screen only: the next refresh shows the stored values again.
    TypeIntoCurrentCell(grid, ascii);
}

}  // namespace reports
