// The stored line scores, the click on a game that opens its report, and the commands that delete
// stored statistics.
#include "Program.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"

namespace reports {

namespace {

constexpr float kLineScoreFontSize = 8;

}  // namespace

void Reports::Command4_Click() {
    Program& p = m_program;
    forms::FlexGrid& g = Window().MSHFlexGrid1;
    const bool filled = basic::Trap(p.errorReport, tags::kCommand4, [&] {
        g.Visible = false;
        g.FontName = "Calibri";
        g.FontSize = kLineScoreFontSize;
        db::Database database = OpenGameDatabase(p.services.folder);
        g.BindRows(Fetch(database, LineScoresQuery()));
        SetWidths(g, kLineScoreWidths);
        g.SetColAlignment(-1, forms::flexAlignCenterTop);
    });
    if (!filled) return;  // the list stays hidden
    basic::ResumeNext rn;
    // Each game's two rows in one colour, white and light cyan by turns.
    rn.Step([&] {
        g.Redraw = false;
        bool cyan = false;
        for (int r = 1; r <= g.Rows - 1; r += 2, cyan = !cyan)
            FillBackColor(g, r, 1, std::min(r + 1, g.Rows - 1), g.Cols - 1,
                          cyan ? kLineScoreCyan : kGridWhite);
    });
    g.Redraw = true;
    // The current cell stays where the fill put it, on the first game's first cell: never on the
    // heading, where a click would find no game.
    rn.Step([&] { g.SetColAlignment(kLineTeamCol, forms::flexAlignLeftTop); });
    g.Visible = true;
}

void Reports::MSHFlexGrid1_Click() {
    Form1& f = Window();
    forms::FlexGrid& g = f.MSHFlexGrid1;
    f.tb_GameNum.Text = "";
    f.tb_HomeTeamID.Text = "";
    f.tb_VisTeamID.Text = "";
    const int row = g.Row;
    // A click on the heading or the fixed column moved nothing: it opens no game, whatever cell is
    // current.
    if (!ClickedDataCell(g) || g.Col != kLineGameIdCol || g.Cols <= kLineHostCol) return;
    const std::string gameId = g.TextMatrix(row, kLineGameIdCol);
    if (gameId.empty()) return;
    f.tb_GameNum.Text = gameId;
    f.lbl_DEL.Caption = gameId;
    // Both teams from the clicked game's own two rows, told apart by Host: after a delete a visitor
    // row shows its GameID too, and the row above it belongs to another game.
    const auto teamOf = [&](int r, std::string_view host) -> std::string {
        if (r < g.FixedRows || r >= g.Rows || g.TextMatrix(r, kLineHostCol) != host) return "";
        return g.TextMatrix(r, kLineTeamCol);
    };
    const bool homeRow = g.TextMatrix(row, kLineHostCol) == kHomeHost;
    f.tb_VisTeamID.Text = homeRow ? teamOf(row - 1, kVisitorHost) : teamOf(row, kVisitorHost);
    f.tb_HomeTeamID.Text = homeRow ? teamOf(row, kHomeHost) : teamOf(row + 1, kHomeHost);
    GetHomeBoxScore();
}

// --- Deletes -------------------------------------------------------------------------------------

void Reports::DeleteCommand(std::string_view question, std::string_view notice, const char* tag,
                            const std::function<void(db::Database&)>& remove,
                            const std::function<void()>& refill) {
    Program& p = m_program;
    if (p.services.dialogs.MsgBox(std::string(question), platform::MsgBoxButtons::YesNo) !=
        platform::MsgBoxResult::Yes)
        return;
    // The statements of a command stand or fall together; only a delete that was committed says so.
    const bool deleted = basic::Trap(p.errorReport, tag, [&] {
        db::Database database = OpenGameDatabase(p.services.folder, true);
        remove(database);
    });
    if (deleted)
        p.services.dialogs.MsgBox(std::string(notice), platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Information);
    refill();
}

void Reports::RefillAll() {
    Command1_Click();
    Command2_Click();
    Command4_Click();
    Command5_Click();
    Command6_Click();
    Command14_Click();
    Command30_Click();
    Command34_Click();
}

void Reports::cmd_ClearLinescores_Click() {
    DeleteCommand(kAskClearLinescores, kLinescoresCleared, tags::kClearLinescores, DeleteLineScores,
                  [this] { Command4_Click(); });
}

void Reports::Command25_Click() {
    DeleteCommand(kAskPurge, kPurged, tags::kCommand25, DeleteAllStatistics, [this] { RefillAll(); });
}

void Reports::Command35_Click() {
    const std::string gameId = Window().lbl_DEL.Caption;
    if (gameId.empty()) return;
    DeleteCommand(
        kAskDeleteGame, kDataDeleted, tags::kCommand35,
        [&gameId](db::Database& database) { DeleteGameStatistics(database, gameId); },
        [this] { RefillAll(); });
}

}  // namespace reports
