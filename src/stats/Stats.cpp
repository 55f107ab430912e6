#include "stats/Stats.h"

#include <cstdio>
#include <exception>
#include <limits>

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Trap.h"
#include "platform/db/GameDatabase.h"
#include "playbyplay/PlayByPlay.h"
#include "reports/Form1.h"
#include "reports/Reports.h"
#include "shell/CustMsgBox.h"
#include "shell/Main.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "stats/BoxRpt.h"
#include "stats/BoxScoreText.h"
#include "stats/EditedCells.h"
#include "stats/GameRecords.h"
#include "stats/HtmlRpt.h"
#include "stats/Scoring.h"
#include "stats/StatsForm.h"
#include "stats/StatsStore.h"
#include "stats/Tables.h"
#include "teams/PlayerDataForm.h"

namespace stats {

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyDelete = 46;
constexpr int kToEnd = std::numeric_limits<int>::max();
constexpr int kStoreNameColWidth = 300;
constexpr std::string_view kGameDataFolder = "gamedata";

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

StatsForm& Window(Program& p) { return p.forms.Get<StatsForm>(); }
shell::Main& GameScreen(Program& p) { return p.forms.Get<shell::Main>(); }

GameSheet SheetOf(const StatsForm& f) {
    return {f.grd_VisStats, f.grd_HomeStats, f.grd_BoxScore, f.lbl_VisTeam.Caption, f.lbl_HomeTeam.Caption};
}

// The grid the edit box serves, by the mark the click left.
forms::FlexGrid* SelectedGrid(StatsForm& f) {
    const std::string& mark = f.lbl_GridSelected.Caption;
    if (mark == kVisitorGridMark) return &f.grd_VisStats;
    if (mark == kHomeGridMark) return &f.grd_HomeStats;
    if (mark == kLineScoreMark) return &f.grd_BoxScore;
    return nullptr;
}

// The player's text into the grid's current cell; the window remembers a team grid's cell.
void WriteForPlayer(StatsForm& f, forms::FlexGrid& grid, const std::string& text) {
    if (&grid == &f.grd_BoxScore) {
        grid.Text = text;
    } else {
        f.playerCells.Set(grid, text);
    }
}

std::string_view MarkOf(const StatsForm& f, const forms::FlexGrid& grid) {
    if (&grid == &f.grd_VisStats) return kVisitorGridMark;
    if (&grid == &f.grd_HomeStats) return kHomeGridMark;
    return kLineScoreMark;
}

// The winner is decided by the game screen's scoreboard run boxes.
FinalScore ScoreboardRuns(const shell::Main& m) {
    return {m.lbl_VisitorScore.Caption, m.lbl_HomeScore.Caption};
}

void LayOutTeamGrid(forms::FlexGrid& grid, bool home) {
    for (int c = 0; c < kTeamCols; ++c) {
        const TeamColumn& column = kTeamColumns[static_cast<std::size_t>(c)];
        grid.SetTextMatrix(0, c, std::string(home ? column.homeHeading : column.visitorHeading));
        grid.SetColWidth(c, column.width);
    }
    for (int c = 0; c < kTeamCols; ++c) {
        if (kTeamColumns[static_cast<std::size_t>(c)].centred)
            grid.SetColAlignment(c, forms::flexAlignCenterTop);
    }
}

void LayOutLineScore(StatsForm& f) {
    forms::FlexGrid& line = f.grd_BoxScore;
    line.SetTextMatrix(kVisitorRow, 0, f.lbl_VisTeam.Caption);
    line.SetTextMatrix(kHomeRow, 0, f.lbl_HomeTeam.Caption);
    for (int c = 1; c <= kLastInningCol; ++c) line.SetTextMatrix(0, c, std::to_string(c));
    for (int c = kRunsCol; c <= kErrorsCol; ++c) {
        line.SetTextMatrix(0, c, std::string(kTotalsHeadings[static_cast<std::size_t>(c - kRunsCol)]));
    }
    line.SetColWidth(0, kLineNameWidth);
    for (int c = 1; c <= kLastInningCol; ++c) line.SetColWidth(c, c < kFirstExtraInning ? kInningWidth : 0);
    for (int c = kRunsCol; c <= kErrorsCol; ++c) line.SetColWidth(c, kTotalsWidth);
    for (int r : {kVisitorRow, kHomeRow}) {
        for (int c = kRunsCol; c <= kErrorsCol; ++c) line.SetTextMatrix(r, c, "0");
    }
    line.SetColAlignment(0, forms::flexAlignLeftTop);
    for (int c = kRunsCol; c <= kErrorsCol; ++c) line.SetColAlignment(c, forms::flexAlignCenterTop);
    for (int c = 1; c <= kLastInningCol; ++c) line.SetColAlignment(c, forms::flexAlignLeftTop);
}

// The report's time stamp as a month-first date and time text, made fit for a file name:
// "12/14/2026 18:05:07" becomes "12142026_180507".
std::string ReportStamp(const std::tm& t) {
    char text[80];
    std::snprintf(text, sizeof text, "%02d%02d%04d_%02d%02d%02d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

void WidenStoreNameColumns(Program& p) {
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    store.MSHFlexGrid2.SetColWidth(0, kStoreNameColWidth);
    store.MSHFlexGrid4.SetColWidth(0, kStoreNameColWidth);
}

}  // namespace

Stats::Stats(Program& program) : clock(LocalNow), m_program(program) {
    forms::FormRegistry& forms = m_program.forms;
    forms.OnCreate<StatsForm>([this](StatsForm& form) { Bind(form); });
    forms.OnCreate<BoxRpt>([this](BoxRpt& form) { Bind(form); });
    forms.OnCreate<HtmlRpt>([this](HtmlRpt& form) { Bind(form); });
}

void Stats::Bind(StatsForm& f) {
    f.Load = [this, &f] { Form_Load(f); };
    f.lbl_Exit.Click = [this] { CloseStats(); };
    for (forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats, &f.grd_BoxScore})
        grid->Click = [this, grid] { GridClick(*grid); };
    // The other two grids leave their keys to the grid itself: the arrows move the current cell.
    f.grd_VisStats.KeyDown = [this](int& key, int) { grd_VisStats_KeyDown(key); };
    f.Text1.KeyDown = [this](int& key, int) { Text1_KeyDown(key); };
    f.Command2.Click = [this] { Command2_Click(); };
    f.Command5.Click = [this] { Command5_Click(); };
    f.Command4.Click = [this] { Command4_Click(); };
    f.Command6.Click = [this] { HtmlRptLaunch(); };
}

void Stats::Bind(BoxRpt& b) {
    b.UnloadEvent = [&b](int&) { b.RichTextBox1.Left = 0; };
    b.mnuSave.Click = [this] { mnuSave_Click(); };
}

void Stats::Bind(HtmlRpt& r) {
    r.WebBrowser1.DocumentComplete = [this] { WebBrowser1_DocumentComplete(); };
}

// --- The statistics window -----------------------------------------------------------------------

void Stats::Form_Load(StatsForm& f) {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kFormLoad, [&] {
        LayOutTeamGrid(f.grd_VisStats, false);
        LayOutTeamGrid(f.grd_HomeStats, true);
        LayOutLineScore(f);
        f.Picture2.Width = kContainerWidth;
        f.Width = kStatsWidth;
        // Last, so that a database that will not open leaves a window that works in every other way.
        f.db = db::OpenGameDatabase(p.services.folder, p.services.screen);
    });
}

void Stats::CloseStats() {
    Program& p = m_program;
    basic::Trap(p.errorReport, "", [&] {
        Window(p).Hide();
        GameScreen(p).Enabled = true;
    });
}

void Stats::FillBlankCounts() {
    StatsForm& f = Window(m_program);
    for (forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats}) {
        for (int r = 1; r < grid->Rows; ++r) {
            for (int c = kBatterFirstCountCol; c <= kBatterLastCountCol; ++c) {
                if (grid->TextMatrix(r, c).empty()) grid->SetTextMatrix(r, c, "0");
            }
            if (grid->TextMatrix(r, kPitcherNameCol).empty()) continue;
            for (int c = kPitcherFirstCountCol; c <= kInningsPitchedCol; ++c) {
                if (grid->TextMatrix(r, c).empty()) grid->SetTextMatrix(r, c, "0");
            }
        }
    }
}

void Stats::ReadyGrids() {
    Program& p = m_program;
    FillBlankCounts();
    if (GameScreen(p).lbl_GameOver.Visible) p.scoring.TotalFinalStats();
}

void Stats::CompleteFinishedGrids() {
    Program& p = m_program;
    if (!GameScreen(p).lbl_GameOver.Visible || p.vars.TotalsDone) return;
    // As though "Game Stats" had readied the grids before the player set his cells: those keep what
    // he left, a blank one too, and the totals add what the game had there.
    Window(p).playerCells.Beneath([this] { ReadyGrids(); });
}

void Stats::ParkStatsForm() { Window(m_program).Left = kParkedLeft; }

void Stats::UnparkStatsForm() {
    shell::Main& m = GameScreen(m_program);
    StatsForm& f = Window(m_program);
    f.Left = m.Left + (m.Width - f.Width) / 2;
}

// --- Editing and printing ------------------------------------------------------------------------

void Stats::GridClick(forms::FlexGrid& grid) {
    StatsForm& f = Window(m_program);
    if (f.Check1.Value != forms::vbChecked) return;
    // The box opens over the current cell, which a click on the headings or the team names does not
    // move; a team grid with no data row yet has none to edit. The headings stay as they are.
    if (!grid.CurrentIsDataCell()) return;
    f.lbl_GridSelected.Caption = std::string(MarkOf(f, grid));
    f.Text1.Visible = true;
    f.Text1.Width = static_cast<float>(grid.CellWidth());
    f.Text1.Height = static_cast<float>(grid.CellHeight());
    f.Text1.Top = grid.Top + static_cast<float>(grid.CellTop());
    f.Text1.Left = grid.Left + static_cast<float>(grid.CellLeft());
    const std::string text = grid.Text;
    f.Text1.Text = text;
    f.Text1.SelStart = 0;
    f.Text1.SelLength = static_cast<int>(text.size());
    f.Text1.ZOrder(0);
    f.Text1.SetFocus();
}

void Stats::grd_VisStats_KeyDown(int& keyCode) {
    StatsForm& f = Window(m_program);
    forms::FlexGrid& grid = f.grd_VisStats;
    if (keyCode == kKeyEnter) {
        GridClick(grid);
    } else if (keyCode == kKeyDelete && grid.CurrentIsDataCell()) {
        WriteForPlayer(f, grid, "");
    }
}

void Stats::Text1_KeyDown(int& keyCode) {
    if (keyCode != kKeyEnter) return;
    StatsForm& f = Window(m_program);
    forms::FlexGrid* grid = SelectedGrid(f);
    // The headings and the team names are the game's, whatever cell the grid holds current now.
    if (!grid || !grid->CurrentIsDataCell()) return;
    // Stored, a text the saved game cannot keep, or a count "SAVE to DB" cannot store, would stop
    // every later Save Game or the save of the finished game: the box keeps it for the player to
    // correct, naming the cell.
    const std::string refusal = CellRefusal(f, *grid, grid->Row, grid->Col, f.Text1.Text);
    if (!refusal.empty()) {
        m_program.services.dialogs.MsgBox(refusal + kCellRefusedEnd, platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Exclamation, platform::kApplicationTitle);
        basic::ResumeNext rn;
        rn.Step([&] { f.Text1.SetFocus(); });
        return;
    }
    WriteForPlayer(f, *grid, f.Text1.Text);
    if (grid->Row != grid->Rows - 1) grid->Row = grid->Row + 1;
    // A grid that cannot take the focus (its window hidden) still gets the text.
    basic::ResumeNext rn;
    rn.Step([&] { grid->SetFocus(); });
    f.Text1.Visible = false;
}

void Stats::Command2_Click() {
    Program& p = m_program;
    StatsForm& f = Window(p);
    bool print = false;
    basic::Trap(p.errorReport, codes::kPrint, [&] { print = f.grd_VisStats.Rows >= 2; });
    if (!print) return;
    // The settings chosen in the dialog serve this page only; the system's defaults stay as they are.
    if (!p.services.dialogs.ShowPrinter()) return;
    // The page shows a finished game's TOTALS, however long the window has been open.
    CompleteFinishedGrids();
    f.Hide();
    const std::vector<platform::PageGrid> page = {
        {&f.grd_VisStats, kPrintLeft, kPrintTops[0]},
        {&f.grd_HomeStats, kPrintLeft, kPrintTops[1]},
        {&f.grd_BoxScore, kPrintLeft, kPrintTops[2]},
    };
    if (!p.services.printer.PrintGrids(page)) {
        p.services.dialogs.MsgBox("The statistics could not be printed.", platform::MsgBoxButtons::OKOnly,
                                  platform::MsgBoxIcon::Exclamation);
    }
}

// --- Saving a finished game ----------------------------------------------------------------------

void Stats::Command5_Click() {
    Program& p = m_program;
    StatsForm& f = Window(p);
    // The save stores every row but the TOTALS row, and the box score file shows the TOTALS, of a
    // window opened before the last out as of one opened after it.
    CompleteFinishedGrids();
    // Every pitcher needs his innings before anything is stored, finished game or not.
    for (const forms::FlexGrid* grid : {&f.grd_HomeStats, &f.grd_VisStats}) {
        if (MissingInningsPitched(*grid)) {
            p.services.dialogs.MsgBox(kMissingInningsText, platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Information, platform::kApplicationTitle);
            return;
        }
    }
    const shell::Main& m = GameScreen(p);
    if (m.lbl_GameOver.Visible && m.lbl_GameOver.ForeColor != kSavedMark) RecordBattingData();
}

void Stats::RecordBattingData() {
    Program& p = m_program;
    shell::Main& m = GameScreen(p);
    if (m.lbl_GameOver.ForeColor == kSavedMark) return;
    StatsForm& f = Window(p);
    f.tb_TimeStamp.Text = GameID();
    ApplyZeroInningsRule(f);
    try {
        if (!f.db) f.db = db::OpenGameDatabase(p.services.folder, p.services.screen);
        // A key already stored (a clock set back, two saves within a second) would mix two games'
        // rows: the save takes the next free second.
        f.tb_TimeStamp.Text = FreeGameID(*f.db, f.tb_TimeStamp.Text, p.services.folder.Join(kGameDataFolder));
        const GameRecord record = BuildGameRecord(f, f.tb_TimeStamp.Text, ScoreboardRuns(m));
        StoreGameRecord(*f.db, record);
    } catch (const std::exception& e) {
        // Nothing of the game was stored: the game stays unsaved and the save can be tried again,
        // on a freshly opened database.
        f.db.reset();
        p.services.dialogs.MsgBox(kSaveFailedText + basic::ErrorOf(e).description + kSaveRetryText,
                                  platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
        return;
    }
    // The saved mark, only now that every row is stored.
    m.lbl_GameOver.ForeColor = kSavedMark;
    PrintBoxScore();
}

void Stats::PrintBoxScore() {
    Program& p = m_program;
    StatsForm& f = Window(p);
    shell::Main& m = GameScreen(p);
    bool write = false;
    basic::Trap(p.errorReport, "", [&] {
        f.Hide();
        write = f.grd_VisStats.Rows >= 2;
    });
    if (!write) return;

    std::string message = kSavedText;
    basic::ResumeNext rn;
    rn.Step([&] {
        m.lb_ResultsTicker.FontName = "courier new";
        m.lb_ResultsTicker.FontSize = 9;
    });
    try {
        const std::string gameId = f.tb_TimeStamp.Text;
        const std::filesystem::path file = p.services.folder.Join(kGameDataFolder) / (gameId + ".html");
        WriteFileAtomically(file, BoxScoreHtml(SheetOf(f), gameId, f.tb_Comments.Text, p.vars.TickerText));
    } catch (const std::exception& e) {
        message = kSavedNoFileText + basic::ErrorOf(e).description;
    }
    rn.Step([&] {
        m.lb_ResultsTicker.FontSize = 9;
        m.lb_ResultsTicker.FontName = "Arial";
    });

    shell::CustMsgBox& box = p.forms.Get<shell::CustMsgBox>();
    rn.Step([&] {
        box.Label1.Alignment = forms::vbCenter;
        box.Label1.Top = kMessageTop;
        box.Label1.Caption = message;
    });
    rn.Step([&] { p.playByPlay.PlayMessageSound(); });
    rn.Step([&] {
        p.shell.SetFormOnTop(f, false);
        f.Left = kParkedLeft;
    });
    rn.Step([&] {
        p.shell.SetFormOnTop(box, true);
        box.Show(forms::vbModeless);
    });
}

void Stats::Command4_Click() {
    // A game database the window cannot read is said once, as "Stats/Rpts" says it.
    if (!m_program.reports.WindowCanOpen()) return;
    Window(m_program).Hide();
    m_program.forms.Get<reports::Form1>().Show(forms::vbModal);
}

void Stats::HtmlRptLaunch() {
    Program& p = m_program;
    StatsForm& f = Window(p);
    f.Visible = false;
    HtmlRpt& report = p.forms.Get<HtmlRpt>();
    const std::string gameId = f.tb_TimeStamp.Text;
    report.WebBrowser1.Navigate((p.services.folder.Join(kGameDataFolder) / (gameId + ".html")).string());
}

void Stats::WebBrowser1_DocumentComplete() {
    Program& p = m_program;
    const shell::Main& m = GameScreen(p);
    HtmlRpt& report = p.forms.Get<HtmlRpt>();
    report.Left = m.Width / 2 - report.Width / 2 + m.Left;
    report.Top = m.Height / 2 - report.Height / 2 + m.Top;
    report.Show(forms::vbModeless);
    p.shell.SetFormOnTop(report, true);
}

// --- The box report ------------------------------------------------------------------------------

void Stats::RunBoxRpt() {
    Program& p = m_program;
    BoxRpt& b = p.forms.Get<BoxRpt>();
    forms::RichTextBox& box = b.RichTextBox1;
    b.ScaleMode = forms::vbPixels;
    box.FontName = "Courier New";
    box.FontSize = 9;
    box.SelStart = kToEnd;
    box.SelText = BoxReportFirstForm(SheetOf(Window(p)), p.vars.TickerText);
    WidenStoreNameColumns(p);

    box.SelStart = 1;
    box.SelLength = kToEnd;
    box.FontSize = 9;
    box.FontBold = true;
    box.SelColor = kReportColour;
    box.SelAlignment = forms::rtfLeft;

    box.SelStart = 0;
    box.SelLength = kToEnd;
    box.SelTabCount = kReportTabCount;
    for (int i = 0; i < kReportTabCount; ++i) {
        const int stop =
            i < static_cast<int>(kReportTabs.size())
                ? kReportTabs[static_cast<std::size_t>(i)]
                : kReportTabs.back() + kReportTabStep * (i - static_cast<int>(kReportTabs.size()) + 1);
        box.SetSelTabs(i, stop);
    }
    box.SelLength = 0;
    // This form can be saved as rich text: the window offers "SAVE" with it.
    b.mnuSave.Visible = true;
    p.shell.CenterAllForms();
}

void Stats::RunBoxRpt2() {
    Program& p = m_program;
    BoxRpt& b = p.forms.Get<BoxRpt>();
    b.RichTextBox1.Left = kReportParkedLeft;
    b.ScaleMode = forms::vbPixels;
    b.Text1.FontName = "Courier New";
    b.Text1.FontSize = 9;
    b.Text1.Text = b.Text1.Text.get() + BoxReportSecondForm(SheetOf(Window(p)), p.vars.TickerText);
    WidenStoreNameColumns(p);
    b.Text1.FontSize = 9;
    b.Text1.SelStart = 0;
    b.Text1.SelLength = 0;
    p.shell.CenterAllForms();
}

void Stats::mnuSave_Click() {
    Program& p = m_program;
    const std::string stamp = ReportStamp(clock());
    Window(p).tb_TimeStamp.Text = stamp;
    BoxRpt& b = p.forms.Get<BoxRpt>();
    b.CommonDialog1.Filter = kRtfFilter;
    platform::FileDialogRequest request;
    request.filter = b.CommonDialog1.Filter;
    request.defaultExtension = "rtf";
    request.fileName = stamp + ".rtf";
    const std::optional<std::string> file = p.services.dialogs.SaveFile(request);
    if (!file) return;
    b.CommonDialog1.FileName = *file;
    // As the HTML box score is written: a save that fails keeps the file that was there.
    try {
        WriteBytesAtomically(*file, b.RichTextBox1.TextRTF());
    } catch (const std::exception&) {
        p.services.dialogs.MsgBox("The report could not be saved as " + *file + ".",
                                  platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
    }
}

std::string Stats::GameID() const {
    const std::tm t = clock();
    char text[80];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d", t.tm_year % 100, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

}  // namespace stats
