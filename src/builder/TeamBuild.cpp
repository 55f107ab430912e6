#include "builder/TeamBuild.h"

#include <cctype>
#include <optional>

#include "Program.h"
#include "builder/BuilderGrid.h"
#include "builder/BuilderQueries.h"
#include "builder/Tables.h"
#include "platform/basic/Trap.h"
#include "reports/Form1.h"
#include "reports/GridWork.h"

namespace builder {

namespace {

using reports::Form1;

// A year as typed: digits alone (blanks around them and a sign allowed), else nothing.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    const bool negative = text[begin] == '-';
    if (text[begin] == '-' || text[begin] == '+') ++begin;
    if (begin > end || end - begin >= 9) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string RowCount(const forms::FlexGrid& grid) {
    return std::string(kRowCount) + std::to_string(grid.Rows - 1);
}

// The window's pointer shows the hourglass while a random step reads, and always gets its own shape
// back: at End, or when the step leaves early.
class Hourglass {
  public:
    explicit Hourglass(Form1& form) : m_form(form), m_saved(form.MousePointer) {
        m_form.MousePointer = forms::vbHourglass;
    }
    ~Hourglass() { End(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
    void End() {
        if (m_on) m_form.MousePointer = m_saved;
        m_on = false;
    }

  private:
    Form1& m_form;
    int m_saved;
    bool m_on = true;
};

}  // namespace

Form1& TeamBuild::Window() { return m_program.forms.Get<Form1>(); }

std::optional<std::string> TeamBuild::ReadStatistics(const std::function<void(db::Database&)>& read) {
    try {
        db::Database statistics =
            db::Database::Open(m_program.services.folder.Join(reports::kStatisticsDatabase).string(),
                               db::Database::Mode::ReadOnly);
        read(statistics);
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(kStatisticsUnreadable) + "\r\n\r\n" + basic::ErrorOf(e).description;
    }
}

void TeamBuild::GiveUp(const std::string& message) {
    Form1& f = Window();
    m_program.services.dialogs.MsgBox(message, platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation);
    f.Command23.Enabled = true;
    if (!f.Check1.Ticked()) {
        f.Combo1.Enabled = true;
        f.Combo2.Enabled = true;
    }
}

// --- BUILD TEAM and a season's team ------------------------------------------------------------------

void TeamBuild::Command23_Click() {
    basic::Trap(m_program.errorReport, tags::kCommand23, [&] {
        Form1& f = Window();
        if (f.Check1.Ticked()) {
            Command29_Click();
            return;
        }
        if (f.Text16.Text.get().empty() || f.Text17.Text.get().empty() ||
            f.Combo1.Text.get() == kYearPlaceholder || f.Combo2.Text.get() == kTeamPlaceholder)
            return;
        f.Command23.Enabled = false;
        f.Text12.Text = f.Text17.Text.get();
        f.Text15.Text = f.Text17.Text.get();
        f.Text13.Text = f.Text16.Text.get();
        f.Text14.Text = f.Text16.Text.get();
        f.Combo1.Enabled = false;
        f.Combo2.Enabled = false;
        Command15_Click();
    });
}

void TeamBuild::Command15_Click() {
    Form1& f = Window();
    forms::FlexGrid& grid = f.MSHFlexGrid6;
    if (f.Text12.Text.get().empty() || f.Text13.Text.get().empty()) return;
    const std::optional<std::int64_t> year = WholeNumber(f.Text12.Text);
    if (!year) return GiveUp(std::string(kYearNotWhole));
    grid.Visible = true;
    const std::string teamId = f.Text13.Text;
    db::Result batters;
    if (const auto failure =
            ReadStatistics([&](db::Database& s) { batters = QuerySeasonBatters(s, *year, teamId); }))
        return GiveUp(*failure);
    if (batters.rows.empty()) {
        // A season with pitchers but no batters (its batting splits missing, say) is named as such.
        bool pitchers = false;
        ReadStatistics(
            [&](db::Database& s) { pitchers = !QuerySeasonPitchers(s, *year, teamId).rows.empty(); });
        if (!pitchers) {
            return GiveUp(std::string(kNoSeasonStart) + teamId + std::string(kNoSeasonYear) +
                          std::to_string(*year) + ".");
        }
        return GiveUp(std::string(kNoBatters) + teamId + std::string(kNoSeasonYear) + std::to_string(*year) +
                      std::string(kNoTeamFromSeason));
    }
    // The team's name is its year and id as the database spells them, whatever the case typed.
    m_pending = {false, batters.Text(0, 1)};
    grid.Bind(batters);
    reports::SetWidths(grid, kSeasonBattingWidths);
    FormatRows(grid, kSeasonBattingFormats);
    RemoveRepeatedRows(grid, 1);
    for (int r = 1; r < grid.Rows; ++r) {
        if (grid.TextMatrix(r, kSeasonLayout.posCol) == kPitcherPosition)
            grid.SetTextMatrix(r, kSeasonLayout.posCol, std::string(kPitcherBats));
    }
    f.lbl_count.Caption = RowCount(grid);
    Command16_Click();
}

void TeamBuild::Command16_Click() {
    Form1& f = Window();
    forms::FlexGrid& grid = f.MSHFlexGrid7;
    if (f.Text14.Text.get().empty() || f.Text15.Text.get().empty()) return;
    const std::optional<std::int64_t> year = WholeNumber(f.Text15.Text);
    if (!year) return GiveUp(std::string(kYearNotWhole));
    grid.Visible = true;
    const std::string teamId = f.Text14.Text;
    db::Result pitchers;
    if (const auto failure =
            ReadStatistics([&](db::Database& s) { pitchers = QuerySeasonPitchers(s, *year, teamId); }))
        return GiveUp(*failure);
    if (pitchers.rows.empty()) {
        return GiveUp(std::string(kNoPitchers) + teamId + std::string(kNoSeasonYear) + std::to_string(*year) +
                      std::string(kNoTeamFromSeason));
    }
    grid.Bind(pitchers);
    reports::SetWidths(grid, kSeasonPitchingWidths);
    FormatRows(grid, kSeasonPitchingFormats);
    RemoveRepeatedRows(grid, 1);
    f.lbl_count2.Caption = RowCount(grid);
    Command18_Click();
}

// --- A random team ---------------------------------------------------------------------------------

bool TeamBuild::FillRandomGrid(forms::FlexGrid& grid, DrawRows draw, std::span<const ColumnWidth> widths,
                               std::span<const ColumnFormat> formats, bool batting) {
    Hourglass wait(Window());
    grid.FontName = std::string(kRandomGridFont);
    grid.FontSize = kRandomGridFontSize;
    // The draws come from the cosmetic stream: building a team mid-game moves none of its dice.
    platform::Random& random = m_program.services.cosmeticRandom;
    random.Randomize();
    db::Result rows;
    if (const auto failure = ReadStatistics([&](db::Database& s) { rows = draw(s, random); })) {
        wait.End();
        GiveUp(*failure);
        return false;
    }
    if (rows.rows.empty()) {
        wait.End();
        GiveUp(std::string(batting ? kNoRandomBatters : kNoRandomPitchers));
        return false;
    }
    if (batting) m_pending = {true, ""};
    grid.Bind(rows);
    reports::SetWidths(grid, widths);
    RemoveRepeatedRows(grid, 1);
    // The same player drawn twice (two of his seasons) would give the team one name on two rows,
    // which the game cannot tell apart: the later draw goes, as a repeated season does.
    RemoveRepeatedRows(grid, kRandomLayout.nameCol);
    if (batting) ComputeRandomRates(grid);
    FormatRows(grid, formats);
    grid.Visible = true;
    return true;
}

void TeamBuild::Command29_Click() {
    if (FillRandomGrid(Window().MSHFlexGrid6, DrawRandomBatters, kRandomBattingWidths, kRandomBattingFormats,
                       true))
        Command31_Click();
}

void TeamBuild::Command31_Click() {
    if (FillRandomGrid(Window().MSHFlexGrid7, DrawRandomPitchers, kRandomPitchingWidths,
                       kRandomPitchingFormats, false))
        Command18_Click();
}

// --- FINALIZE and RESET -----------------------------------------------------------------------------

void TeamBuild::Command18_Click() {
    Form1& f = Window();
    if (!f.MSHFlexGrid6.Visible || !f.MSHFlexGrid7.Visible) {
        m_program.services.dialogs.MsgBox(std::string(kBothRequired), platform::MsgBoxButtons::OKOnly,
                                          platform::MsgBoxIcon::Information);
        return;
    }
    forms::FlexGrid& g = f.MSHFlexGrid8;
    MergeBuildGrids(f.MSHFlexGrid6, f.MSHFlexGrid7, g);
    // From here the grid holds this build: the save and the logo go by what it is.
    m_built = m_pending;
    const int pitchingHeader = f.MSHFlexGrid6.Rows;
    m_built.pitchingHeader = pitchingHeader;
    basic::ResumeNext rn;
    rn.Step([&] {
        reports::SetWidths(g, m_built.random ? std::span<const ColumnWidth>(kRandomBuilderWidths)
                                             : std::span<const ColumnWidth>(kSeasonBuilderWidths));
    });
    rn.Step([&] { g.Visible = true; });
    rn.Step([&] { f.lbl_count3.Caption = RowCount(g); });
    rn.Step([&] {
        if (!g.TextMatrix(1, 1).empty()) f.Frame1.Visible = true;
    });
    // Column 19 holds a rate in every player row (a random team's pitchers get their average
    // against left-handed batters formatted here), but for a season's pitchers it holds their
    // strikeouts, which stay whole; the copied header keeps its title.
    const int lastRate = m_built.random ? g.Rows - 1 : pitchingHeader - 1;
    for (int r = 1; r <= lastRate; ++r) {
        if (r != pitchingHeader) rn.Step([&] { FormatCell(g, r, kFinalizeRateCol, ".000"); });
    }
    for (int r = 0; r < g.Rows; ++r) rn.Step([&] { g.SetTextMatrix(r, kEmptiedCol, ""); });
    rn.Step([&] { g.SetColWidth(kEmptiedCol, 0); });
    // A key typed before any click goes into the first player's first field the grid shows, never
    // into a random team's hidden columns.
    rn.Step([&] {
        g.Row = 1;
        g.Col = FirstPlayerCol(g);
    });
}

void TeamBuild::RowsSwapped(int a, int b) {
    m_built.pitchingHeader = RowAfterSwap(m_built.pitchingHeader, a, b);
}

void TeamBuild::Command24_Click() {
    basic::Trap(m_program.errorReport, tags::kCommand24, [&] {
        Form1& f = Window();
        // Every step on its own: RESET brings the builder back to empty from wherever it stands.
        basic::ResumeNext rn;
        for (forms::FlexGrid* grid : {&f.MSHFlexGrid6, &f.MSHFlexGrid7, &f.MSHFlexGrid8}) {
            rn.Step([&] { grid->Clear(); });
            rn.Step([&] { grid->Rows = kResetRows; });
            rn.Step([&] { grid->Visible = false; });
        }
        for (forms::TextBox* box : {&f.Text12, &f.Text13, &f.Text14, &f.Text15})
            rn.Step([&] { box->Text = ""; });
        rn.Step([&] { f.Combo1.Text = std::string(kYearPlaceholder); });
        rn.Step([&] { f.Combo2.Text = std::string(kTeamPlaceholder); });
        rn.Step([&] { f.Check1.Value = forms::vbUnchecked; });
        rn.Step([&] { f.Frame1.Visible = false; });
        rn.Step([&] { f.lbl_DefBack.BackColor = kDefaultBackLooks; });
        rn.Step([&] { f.lbl_DefFore.BackColor = kDefaultFontLooks; });
        rn.Step([&] { f.lbl_count3.Caption = ""; });
        rn.Step([&] { f.Combo1.Enabled = true; });
        rn.Step([&] { f.Combo2.Enabled = true; });
        for (forms::FlexGrid* grid : {&f.MSHFlexGrid6, &f.MSHFlexGrid7, &f.MSHFlexGrid8}) {
            rn.Step([&] { grid->Redraw = false; });
            rn.Step([&] { grid->SelectionMode = forms::flexSelectionByRow; });
            rn.Step([&] { grid->SelectionMode = forms::flexSelectionFree; });
            rn.Step([&] { grid->Redraw = true; });
        }
        rn.Step([&] { f.Command23.Enabled = true; });
        rn.Step([&] { f.Text16.Visible = false; });
        m_built = {};
        m_pending = {};
    });
}

// --- The choices ----------------------------------------------------------------------------------

void TeamBuild::Check1_Click() {
    Form1& f = Window();
    const bool yearWasEnabled = f.Combo1.Enabled;
    f.Combo1.Enabled = !yearWasEnabled;
    // Random mode shows the box for the team's name.
    f.Text16.Visible = yearWasEnabled;
    f.Combo2.Enabled = !f.Combo2.Enabled.get();
}

void TeamBuild::Combo1_Change() {
    Form1& f = Window();
    f.Text17.Text = f.Combo1.Text.get();
}

void TeamBuild::Combo2_Change() {
    Form1& f = Window();
    f.Text16.Text = f.Combo2.Text.get();
}

void TeamBuild::Text16_Click() { Window().Text16.Text = ""; }

}  // namespace builder
