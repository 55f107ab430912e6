/*
 * Fills and dresses the team store window's grids and lists after the team tables are bound.
 * FlexGrid_Headers titles all four grids. Load_Visitor and Load_Home each rebuild one side's
 * pitching staff and batting order from the grids, put the team name on the game screen, the store
 * and the statistics window, and then colour and format grids. Both loads do nothing while
 * tb_Initialize reads 1. Errors in the public procedures go to the error report under their own
 * codes, while Form_Load runs each step on its own.
 */
#include "teams/TeamStore.h"

#include "options/Options.h"
#include "platform/basic/Trap.h"
#include "shell/Shell.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "teams/StoreAccess.h"

namespace teams {

namespace {

// Writes a header row; the fixed column's header and the hidden column stay as they are.
void WriteHeaders(forms::FlexGrid& grid, const std::array<RosterColumn, kRosterColumns>& columns) {
    // Cols is set first so the titled columns exist; title i lands in column i + 1.
    grid.Cols = kGridCols;
    for (int i = 0; i < kRosterColumns; ++i)
        grid.SetTextMatrix(0, i + 1, std::string(columns[static_cast<std::size_t>(i)].title));
}

// The statistics window shows each team's name over its grid, in its line score and over its
// pitching part.
void ShowTeamOnStatsForm(Program& p, bool home, const std::string& name) {
    stats::StatsForm& f = p.forms.Get<stats::StatsForm>();
    forms::Label& team = home ? f.lbl_HomeTeam : f.lbl_VisTeam;
    team.Caption = name;
    // The box score's first column takes the same name, in the row the statistics tables give that
    // side.
    f.grd_BoxScore.SetTextMatrix(home ? stats::kHomeRow : stats::kVisitorRow, 0, team.Caption);
    (home ? f.lbl_HomeTeamPitch : f.lbl_VisTeamPitch).Caption = team.Caption.get();
}

}  // namespace

void TeamStore::Form_Load(PlayerDataForm& form) {
    Program& p = m_program;
    basic::ResumeNext rn;
    // The label options of the panel reach the game screen's labels, which the window's lists
    // mirror; touching the panel loads it when it is not loaded yet.
    rn.Step([&] { p.options.Check1_DoStuff(); });
    rn.Step([&] { p.options.Check2_DoStuff(); });
    for (forms::FlexGrid* grid :
         {&form.MSHFlexGrid1, &form.MSHFlexGrid2, &form.MSHFlexGrid3, &form.MSHFlexGrid4}) {
        // The font reaches all four grids, batting and pitching of both sides.
        rn.Step([&] {
            grid->FontName = "Calibri";
            grid->FontSize = 9.0f;
        });
    }
    // The size is set before centring, so CenterAllForms works from the final width and height.
    rn.Step([&] { form.Width = 17880; });
    rn.Step([&] { form.Height = 10245; });
    rn.Step([&] { form.Left = GameScreen(p).Left; });
    rn.Step([&] { p.shell.CenterAllForms(); });
    for (forms::ListBox* list :
         {&form.lb_Team1Players, &form.lb_Team1Roster, &form.lb_Team2Players, &form.lb_Team2Roster}) {
        // A ListIndex of -1 leaves no entry selected in any of the four player lists.
        rn.Step([&] { list->ListIndex = -1; });
    }
    // These are emptied again by Load_Visitor and Load_Home before they refill them.
    rn.Step([&] { form.lb_VisPitchers.Clear(); });
    rn.Step([&] { form.lb_HomePitchers.Clear(); });
}

void TeamStore::FlexGrid_Headers() {
    basic::Trap(m_program.errorReport, codes::kFlexGridHeaders, [&] {
        PlayerDataForm& s = Store(m_program);
        WriteHeaders(s.MSHFlexGrid1, kPitchingColumns);
        WriteHeaders(s.MSHFlexGrid3, kBattingColumns);
        WriteHeaders(s.MSHFlexGrid2, kPitchingColumns);
        WriteHeaders(s.MSHFlexGrid4, kBattingColumns);
    });
}

void TeamStore::FormatHomeFlexGrids() {
    PlayerDataForm& s = Store(m_program);
    FormatGrids(s.MSHFlexGrid1, s.MSHFlexGrid3);
}

void TeamStore::FormatVisFlexGrids() {
    PlayerDataForm& s = Store(m_program);
    FormatGrids(s.MSHFlexGrid2, s.MSHFlexGrid4);
}

void TeamStore::FormatGrids(forms::FlexGrid& pitching, forms::FlexGrid& batting) {
    // The colours go through the current cell, as the grid offers them, header row included.
    const auto colour = [](forms::FlexGrid& grid, const auto& columns) {
        // Row 0 is included, so the header cells of a listed column take its colour as well; the
        // grid's current cell ends on the last row and the last listed column.
        for (int r = 0; r < grid.Rows; ++r) {
            for (const ColumnColour& c : columns) {
                grid.Row = r;
                grid.Col = c.col;
                grid.CellBackColor = c.colour;
            }
        }
    };
    colour(pitching, kPitchingColumnColours);
    colour(batting, kBattingColumnColours);
    const auto rates = [](forms::FlexGrid& grid, const auto& columns) {
        // Rates start at row 1 so the titles keep their text.
        for (int r = 1; r < grid.Rows; ++r) {
            for (int c : columns) FormatCell(grid, r, c, ".000");
        }
    };
    rates(pitching, kPitchingRateCols);
    rates(batting, kBattingRateCols);
}

void TeamStore::BuildStaff(bool home) {
    PlayerDataForm& s = Store(m_program);
    forms::FlexGrid& grid = s.PitchingGrid(home);
    forms::ListBox& staff = home ? s.lb_HomePitchers : s.lb_VisPitchers;
    // Each row whose code IsPitcherCode accepts is added as "name=P" in grid order, whatever the
    // exact code; the list is not cleared here, so callers clear it first.
    for (int r = 1; r < grid.Rows; ++r) {
        if (IsPitcherCode(grid.TextMatrix(r, kPosCol))) staff.AddItem(grid.TextMatrix(r, kNameCol) + "=P");
    }
}

void TeamStore::BuildBattingOrder(bool home) {
    PlayerDataForm& s = Store(m_program);
    forms::FlexGrid& grid = s.BattingGrid(home);
    forms::ListBox& lineup = home ? s.lb_Team2Players : s.lb_Team1Players;
    // Only rows 1 to kLineupRows form the order, and pitcher rows among them are skipped: nine
    // rows with one pitcher give eight entries.
    for (int r = 1; r <= kLineupRows; ++r) {
        const std::string& code = grid.TextMatrix(r, kPosCol);
        if (IsPitcherCode(code)) continue;
        lineup.AddItem(grid.TextMatrix(r, kNameCol) + "=" + code);
    }
}

void TeamStore::Load_Visitor() {
    basic::Trap(m_program.errorReport, codes::kLoadVisitor, [&] {
        PlayerDataForm& s = Store(m_program);
        // While Val of tb_Initialize's text is 1, lists and captions stay as they were.
        if (basic::Val(s.tb_Initialize.Text) == 1) return;
        s.lb_Team1Players.Clear();
        s.lb_VisPitchers.Clear();
        BuildStaff(false);
        // Row 1's team column of MSHFlexGrid1 names the visitors, as TeamLoading binds their
        // pitching rows there.
        s.lbl_TeamName1.Caption = s.MSHFlexGrid1.TextMatrix(1, kTeamCol);
        ShowTeamOnStatsForm(m_program, false, s.lbl_TeamName1.Caption);
        BuildBattingOrder(false);
        shell::Main& m = GameScreen(m_program);
        // With an empty name the game screen and the store keep their old captions, and
        // lbl_VisitingTeam copies whatever the game screen still shows.
        if (!s.lbl_TeamName1.Caption.get().empty()) {
            // The visitors bat first: their name carries the at-bat mark.
            const std::string marked = std::string(kAtBatMark) + s.lbl_TeamName1.Caption.get();
            m.lbl_VisitorTeam.Caption = marked;
            s.lbl_VisitorTeam2.Caption = marked;
        }
        s.lbl_VisitingTeam.Caption = m.lbl_VisitorTeam.Caption;
        FormatVisFlexGrids();
    });
}

void TeamStore::Load_Home() {
    basic::Trap(m_program.errorReport, codes::kLoadHome, [&] {
        PlayerDataForm& s = Store(m_program);
        if (basic::Val(s.tb_Initialize.Text) == 1) return;
        s.lb_Team2Players.Clear();
        s.lbl_TeamName2.Caption = s.MSHFlexGrid2.TextMatrix(1, kTeamCol);
        ShowTeamOnStatsForm(m_program, true, s.lbl_TeamName2.Caption);
        BuildBattingOrder(true);
        // Cleared just before BuildStaff, which only appends.
        s.lb_HomePitchers.Clear();
        BuildStaff(true);
        shell::Main& m = GameScreen(m_program);
        // The home name goes out without the at-bat mark.
        if (!s.lbl_TeamName2.Caption.get().empty()) {
            m.lbl_HomeTeam.Caption = s.lbl_TeamName2.Caption;
            s.lbl_HomeTeam2.Caption = s.lbl_TeamName2.Caption;
        }
        s.lbl_HomeTeam.Caption = m.lbl_HomeTeam.Caption;
        FormatHomeFlexGrids();
    });
}

}  // namespace teams
