#include "reports/Reports.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "Program.h"
#include "builder/Builder.h"
#include "platform/ProgramFolder.h"
#include "platform/basic/Trap.h"
#include "platform/db/GameDatabase.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"
#include "reports/ReportQueries.h"
#include "reports/Tables.h"
#include "shell/Main.h"

namespace reports {

namespace {

constexpr float kTabFontSize = 8;

}  // namespace

Reports::Reports(Program& program) : m_program(program) {
    m_program.forms.OnCreate<Form1>([this](Form1& form) { Bind(form); });
}

void Reports::Bind(Form1& f) {
    f.Load = [this, &f] { Form_Load(f); };
    f.SSTab1.Click = [this](int) { SSTab1_Click(); };
    for (const auto& [index, x] : f.lbl_exit) x->Click = [this] { lbl_exit_Click(); };

    for (forms::FlexGrid* list : {&f.MSHFlexGrid2, &f.MSHFlexGrid3, &f.MSHFlexGrid4, &f.MSHFlexGrid5})
        list->DblClick = [this, list] { SortByColumn(*list); };
    for (forms::FlexGrid* aggregate : {&f.MSHFlexGrid4, &f.MSHFlexGrid5}) {
        aggregate->Click = [this, aggregate] { MarkRow(*aggregate); };
        aggregate->MouseDown = [this, aggregate](int button, int, float, float) {
            ClearMarks(*aggregate, button);
        };
    }

    f.Command5.Click = [this] { Command5_Click(); };
    f.Command3.Click = [this] { Command3_Click(); };
    f.Command9.Click = [this] { Command9_Click(); };
    f.Command2.Click = [this] { Command2_Click(); };
    f.Command1.Click = [this] { Command1_Click(); };
    f.Command10.Click = [this] { Command10_Click(); };

    f.Command6.Click = [this] { Command6_Click(); };
    f.Command7.Click = [this] { Command7_Click(); };
    f.Command8.Click = [this] { Command8_Click(); };
    f.Command14.Click = [this] { Command14_Click(); };
    f.Command12.Click = [this] { Command12_Click(); };
    f.Command13.Click = [this] { Command13_Click(); };

    f.Command4.Click = [this] { Command4_Click(); };
    f.MSHFlexGrid1.Click = [this] { MSHFlexGrid1_Click(); };
    f.MSHFlexGrid2.Click = [this] { MSHFlexGrid2_Click(); };
    f.cmd_ClearLinescores.Click = [this] { cmd_ClearLinescores_Click(); };
    f.Command25.Click = [this] { Command25_Click(); };
    f.Command35.Click = [this] { Command35_Click(); };

    f.Command30.Click = [this] { Command30_Click(); };
    f.Command34.Click = [this] { Command34_Click(); };
    f.Command33.Click = [this] { Command33_Click(); };
    f.Command36.Click = [this] { Command36_Click(); };
    for (forms::FlexGrid* grid : {&f.MSHFlexGrid9, &f.MSHFlexGrid10}) {
        grid->Click = [this, grid] { StandingsClick(*grid); };
        grid->KeyPress = [this, grid](int& ascii) { StandingsKeyPress(*grid, ascii); };
    }

    const auto bindBracket = [this](forms::Label& label, bool finalist) {
        label.Click = [this, &label, finalist] { BracketClick(label, finalist); };
        label.DblClick = [this, &label] { BracketDblClick(label); };
    };
    for (const auto& [index, label] : f.lbl_Team) bindBracket(*label, false);
    for (const auto& [index, label] : f.lbl_TeamRnd2) bindBracket(*label, false);
    for (const auto& [index, label] : f.lbl_TeamRnd3) bindBracket(*label, false);
    for (const auto& [index, label] : f.lbl_TeamRnd4) bindBracket(*label, true);
    bindBracket(f.lbl_Champ, false);
    f.cmd_Reset.Click = [this] { cmd_Reset_Click(); };
}

Form1& Reports::Window() { return m_program.forms.Get<Form1>(); }

// --- The window ----------------------------------------------------------------------------------

bool Reports::WindowCanOpen() {
    Program& p = m_program;
    if (p.forms.IsLoaded<Form1>()) return true;
    const std::string trouble = GameDatabaseTrouble();
    if (trouble.empty()) return true;
    p.services.dialogs.MsgBox(trouble + std::string(kOpensOnceReadable), platform::MsgBoxButtons::OKOnly,
                              platform::MsgBoxIcon::Exclamation);
    return false;
}

std::string Reports::GameDatabaseTrouble() {
    Program& p = m_program;
    const std::filesystem::path file = p.services.folder.Join(platform::kGameDatabase);
    std::error_code noFile;
    if (!std::filesystem::exists(file, noFile))
        return std::string(kDatabaseMissing) + file.parent_path().string() + ").";
    bool waited = false;
    try {
        db::Database database =
            db::OpenGameDatabase(p.services.folder, p.services.screen, db::Database::Mode::ReadOnly, &waited);
        if (const auto missing = MissingWindowColumn(database)) return db::MissingColumnText(*missing);
    } catch (const std::exception& e) {
        if (waited) return std::string(kDatabaseLocked);
        return std::string(kDatabaseUnreadable) + basic::ErrorOf(e).description + ".";
    }
    return "";
}

void Reports::Form_Load(Form1& f) {
    Program& p = m_program;
    const shell::Main& m = p.forms.Get<shell::Main>();
    // Every step on its own: one that fails is skipped, and the window opens whatever fails.
    basic::ResumeNext rn;
    rn.Step([&] { f.grd_LogoColorData.SetColWidth(0, 300); });
    rn.Step([&] { f.grd_LogoColorData.SetColWidth(2, 1500); });
    rn.Step([&] { f.grd_LogoColorData.Width = 7515; });
    rn.Step([&] {
        const auto noLogo = p.services.folder.Join(platform::kLogosFolder) / std::string(kNoLogo);
        // A missing picture leaves the image empty.
        if (p.services.pictures.CanLoad(noLogo)) f.img_Logo.Picture = noLogo.string();
    });
    for (forms::FlexGrid* report :
         {&f.MSHFlexGrid60, &f.MSHFlexGrid70, &f.MSHFlexGrid80, &f.MSHFlexGrid110, &f.MSHFlexGrid120})
        rn.Step([&] { report->GridLines = 0; });
    rn.Step([&] { ReadPlayoffData(); });
    rn.Step([&] { f.SSTab1.Tab = kLineScoresTab; });
    rn.Step([&] {
        f.SSTab1.FontName = "Arial Narrow";
        f.SSTab1.FontSize = kTabFontSize;
    });
    rn.Step([&] { f.Left = m.Left.Twips() + m.Width.Twips() * 0.5f - f.Width.Twips() * 0.5f; });
    rn.Step([&] { f.Top = m.Top.Twips() + m.Height.Twips() * 0.5f - f.Height.Twips() * 0.5f; });

    // The list fills report their own failures and return.
    RefillAll();

    for (int i = 0; i < f.lbl_instr.Count(); ++i)
        rn.Step([&] { f.lbl_instr[i].Caption = std::string(kBracketHelp[static_cast<std::size_t>(i)]); });
    rn.Step([&] { f.MSHFlexGrid4.Sort = forms::flexSortGenericAscending; });
    for (int tab : kHiddenTabs) rn.Step([&] { f.SSTab1.SetTabVisible(tab, false); });
    rn.Step([&] { DressLineScores(); });

    // The statistics database, for the team builder: its seasons and team ids. Without it the two
    // lists stay empty and the window opens all the same.
    const std::string statistics = p.services.folder.Join(kStatisticsDatabase).string();
    rn.Step([&] { f.conData.emplace(db::Database::Open(statistics, db::Database::Mode::ReadOnly)); });
    // The lists read through the connection just opened rather than a second one.
    rn.Step([&] {
        if (!f.conData) return;
        for (const std::string& year : QueryYears(*f.conData)) f.Combo1.AddItem(year);
        for (const std::string& team : QueryTeamIds(*f.conData)) f.Combo2.AddItem(team);
    });
    // The names of the saved teams for "Team Options".
    rn.Step([&] { p.builder.GetTeamNames(); });
}

void Reports::SSTab1_Click() {
    Form1& f = Window();
    basic::ResumeNext rn;
    rn.Step([&] { f.Picture2.Visible = false; });
    rn.Step([&] { Command4_Click(); });
    rn.Step([&] { DressLineScores(); });
    rn.Step([&] { f.Picture2.Visible = true; });
}

void Reports::DressLineScores() {
    forms::FlexGrid& g = Window().MSHFlexGrid1;
    basic::ResumeNext rn;
    // Every game's GameID in blue, left on its home row only: a click on it opens the report.
    rn.Step([&] {
        g.Redraw = false;
        const int last = g.Rows - 1;
        for (int r = 1; r <= last; ++r) SetCellForeColor(g, r, kLineGameIdCol, kHintBlue);
    });
    rn.Step([&] {
        for (int r = 1; r <= g.Rows - 1; r += 2) g.SetTextMatrix(r, kLineGameIdCol, "");
    });
    rn.Step([&] { g.Row = 1; });
    rn.Step([&] { g.Col = 1; });
    g.Redraw = true;
}

void Reports::CloseDataForm() {
    Form1& f = Window();
    f.bytSortOrder = 0;
    f.Unload();
}

// --- Sorting and marking rows --------------------------------------------------------------------

void Reports::SortByColumn(forms::FlexGrid& grid) {
    Form1& f = Window();
    f.bytSortOrder = f.bytSortOrder == kSortDescending ? kSortAscending : kSortDescending;
    // The column double-clicked, a heading's too (a press there makes no cell current), keys every
    // data row, whatever cell was current and whatever rows a drag had selected before.
    const int col = ClickedColumn(grid);
    // A list of its header alone has nothing to sort and no row 1 to go to: nothing to report either.
    basic::ResumeNext rn;
    rn.Step([&] {
        grid.Row = grid.FixedRows;
        grid.Col = col;
    });
    rn.Step([&] { grid.Sort = f.bytSortOrder; });
    rn.Step([&] { grid.Row = 1; });
    rn.Step([&] { grid.Col = 1; });
}

void Reports::MarkRow(forms::FlexGrid& grid) {
    if (m_program.services.keys.AsyncKeyState(platform::vbKeyControl) == 0) return;
    // A heading or the fixed column marks no row, nor does a list of its header alone.
    if (!ClickedDataCell(grid)) return;
    const forms::Color colour =
        grid.CellBackColor == grid.BackColor.get() ? grid.BackColorSel.get() : grid.BackColor.get();
    grid.FillStyle = forms::flexFillRepeat;
    grid.Col = grid.FixedCols;
    grid.ColSel = grid.Cols - 1;
    grid.CellBackColor = colour;
    grid.FillStyle = forms::flexFillSingle;
}

void Reports::ClearMarks(forms::FlexGrid& grid, int button) {
    if (button != forms::vbRightButton) return;
    grid.Visible = false;
    // Every data cell; the player's current cell stays where it is.
    if (grid.Rows > grid.FixedRows && grid.Cols > grid.FixedCols)
        FillBackColor(grid, grid.FixedRows, grid.FixedCols, grid.Rows - 1, grid.Cols - 1, kGridWhite);
    grid.Visible = true;
}

}  // namespace reports
