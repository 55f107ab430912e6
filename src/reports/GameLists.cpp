// The stored rows per game: the batting and pitching lists with their three searches each.
#include "Program.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Reports.h"
#include "reports/Tables.h"

namespace reports {

namespace {

// One search of a list: which rows, from the text of which box. Every search shows the list first;
// a failure is reported under the search's own tag and leaves the list as far as it got.
struct GameSearch {
    bool pitching;
    Search search;
    forms::TextBox Form1::*box;
    const char* tag;
};

void Run(Program& p, Form1& f, const GameSearch& s) {
    forms::FlexGrid& grid = s.pitching ? f.MSHFlexGrid3 : f.MSHFlexGrid2;
    grid.Visible = true;
    const std::string text = (f.*s.box).Text;
    basic::Trap(p.errorReport, s.tag, [&] {
        db::Database database = OpenGameDatabase(p.services.folder);
        grid.BindRows(s.pitching ? Fetch(database, GamePitchingQuery(s.search, text))
                                 : Fetch(database, GameBattingQuery(s.search, text)));
        if (s.pitching) {
            SetWidths(grid, kGamePitchingWidths);
            const int gameIdWidth = s.search == Search::ByPlayer ? kGameIdWidthByPlayer : kGameIdWidthOthers;
            SetWidths(grid, std::array<ColumnWidth, 1>{
                                {{kGamePitchingGameIdCol, kGamePitchingGameIdCol, gameIdWidth}}});
        } else {
            SetWidths(grid, kGameBattingWidths);
        }
        grid.SetColAlignment(-1, forms::flexAlignCenterTop);
        grid.SetColAlignment(1, forms::flexAlignLeftTop);
        grid.SetColAlignment(s.pitching ? kGamePitchingTeamCol : kGameBattingTeamCol,
                             forms::flexAlignLeftTop);
        // Innings in two decimals, except by team, where they show as stored.
        if (s.pitching && s.search != Search::ByTeam)
            FormatColumn(grid, kGamePitchingIpCol, ".00", forms::flexAlignRightCenter);
    });
}

}  // namespace

void Reports::Command5_Click() {
    Run(m_program, Window(), {false, Search::ByPlayer, &Form1::Text1, tags::kCommand5});
}

void Reports::Command3_Click() {
    Run(m_program, Window(), {false, Search::ByTeam, &Form1::Text2, tags::kCommand3});
}

void Reports::Command9_Click() {
    Run(m_program, Window(), {false, Search::ByGame, &Form1::Text7, tags::kCommand9});
}

void Reports::Command2_Click() {
    Run(m_program, Window(), {true, Search::ByPlayer, &Form1::Text3, tags::kCommand2});
}

void Reports::Command1_Click() {
    Run(m_program, Window(), {true, Search::ByTeam, &Form1::Text4, tags::kCommand1});
}

void Reports::Command10_Click() {
    Run(m_program, Window(), {true, Search::ByGame, &Form1::Text8, tags::kCommand10});
}

// A click in the batting list forgets the game chosen for deletion.
void Reports::MSHFlexGrid2_Click() { Window().lbl_DEL.Caption = ""; }

}  // namespace reports
