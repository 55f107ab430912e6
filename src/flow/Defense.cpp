// The defense on the field with its fielding percentages, pitcher fatigue, and the team colours
// and fonts of the field labels.
#include <array>
#include <utility>

#include "Program.h"
#include "flow/Flow.h"
#include "flow/Tables.h"
#include "options/OptionsForm.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Trap.h"
#include "shell/Main.h"
#include "state/Main_ctrls.h"
#include "state/Vars.h"
#include "stats/StatsForm.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace flow {

namespace {

// Turns a code view into the owned string that `basic::Trap` takes to name the step in its error
// report.
std::string Code(std::string_view code) { return std::string(code); }

// The nine fielder labels, pitcher first, in position index order.
std::array<forms::Label*, 9> Fielders(shell::Main& m) {
    // Index 0 is the pitcher, matching `tb_FieldPosition[0]`, so `PlaceDefense` can pair label
    // index 1 to 8 with the same index in the percentage boxes.
    return {&m.lbl_Pitch, &m.lbl_Catch, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd,
            &m.lbl_SS,    &m.lbl_LF,    &m.lbl_CF,  &m.lbl_RF};
}

// The batter, then the runners on first, second and third; `SetTeamColor` gives them the batting
// side's colours and `SetTeamFont` gives them the team's font.
std::array<forms::Label*, 4> Offense(shell::Main& m) {
    return {&m.lbl_Batter, &m.lbl_1Brunner, &m.lbl_2Brunner, &m.lbl_3Brunner};
}

// The column that both the batting and pitching grids are read at for each fielder's percentage
// box.
constexpr int kFpctCol = 20;

}  // namespace

// The home side's defense comes from `lb_Team2Players` and grids 4 and 2, the visitors' from
// `lb_Team1Players` and grids 3 and 1; any error is reported under the side's own code.
void Flow::PlaceDefense(bool home) {
    basic::Trap(m_program.errorReport, Code(home ? codes::kHomeDefense : codes::kVisitorDefense), [&] {
        Program& p = m_program;
        shell::Main& m = p.forms.Get<shell::Main>();
        Main_ctrls& c = p.forms.Get<Main_ctrls>();
        teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
        forms::ListBox& lineup = home ? store.lb_Team2Players : store.lb_Team1Players;
        forms::FlexGrid& batting = home ? store.MSHFlexGrid4 : store.MSHFlexGrid3;
        forms::FlexGrid& pitching = home ? store.MSHFlexGrid2 : store.MSHFlexGrid1;
        const std::string pitcher = (home ? store.lbl_HomePitcher : store.lbl_VisPitcher).Caption;

        // Only a lineup that has players but not exactly nine is refused here; an empty lineup
        // goes on to the reads below.
        if (lineup.ListCount() > 0 && lineup.ListCount() != 9) {
            AskForNinePlayers();
            return;
        }
        // All nine boxes are blanked first, so a fielder whose name matches no row shows an empty
        // box rather than an earlier figure.
        c.tb_FieldPosition.ForEach([](forms::TextBox& box, int) { box.Text = ""; });

        // Each suffix is three characters, so one comparison of an item's last three characters
        // places it. For example, "Smith=SS" has the tail "=SS" and puts "Smith" on `lbl_SS`.
        const std::array<std::pair<std::string_view, forms::Label*>, 7> suffixes = {{{"=1B", &m.lbl_1st},
                                                                                     {"=2B", &m.lbl_2nd},
                                                                                     {"=3B", &m.lbl_3rd},
                                                                                     {"=SS", &m.lbl_SS},
                                                                                     {"=LF", &m.lbl_LF},
                                                                                     {"=CF", &m.lbl_CF},
                                                                                     {"=RF", &m.lbl_RF}}};
        // Each item is read by selecting it, as the rosters window's own reaction expects.
        for (int i = 0; i <= 8; ++i) {
            lineup.SetListIndex(i);
            const std::string item = lineup.Text();
            // An item shorter than three characters cannot end in a three-character suffix, and
            // skipping it keeps `substr` from starting before the text.
            if (item.size() < 3) continue;
            const std::string tail = item.substr(item.size() - 3);
            for (const auto& [suffix, label] : suffixes) {
                if (tail == suffix) label->Caption = item.substr(0, item.size() - 3);
            }
        }
        // The catcher's two-character "=C" gets its own pass, since the last three characters of
        // "Diaz=C" are "z=C" and match nothing above. An item ending "=CF" ends in "CF", so a
        // centre fielder is never taken as the catcher.
        for (int i = 0; i <= 8; ++i) {
            lineup.SetListIndex(i);
            const std::string item = lineup.Text();
            if (item.size() >= 2 && item.substr(item.size() - 2) == "=C")
                m.lbl_Catch.Caption = item.substr(0, item.size() - 2);
        }

        const auto fielders = Fielders(m);
        // Row 0 is skipped as the title row, and index 0 (the pitcher) is left to the pitching
        // grid. When two rows hold one name, the later row's percentage is the one that stays.
        for (int r = 1; r < batting.Rows; ++r) {
            const std::string& name = batting.TextMatrix(r, 1);
            for (int index = 1; index < 9; ++index) {
                if (name == fielders[static_cast<std::size_t>(index)]->Caption.get())
                    c.tb_FieldPosition[index].Text = batting.TextMatrix(r, kFpctCol);
            }
        }
        // The pitcher's label is set from the rosters window before the search, so the pitching
        // grid is matched against that name and not against whatever the label held before.
        m.lbl_Pitch.Caption = pitcher;
        for (int r = 1; r < pitching.Rows; ++r) {
            if (pitching.TextMatrix(r, 1) == m.lbl_Pitch.Caption.get())
                c.tb_FieldPosition[0].Text = pitching.TextMatrix(r, kFpctCol);
        }
        if (!home) p.teams.Set_Photos();
    });
}

void Flow::AskForNinePlayers() {
    m_program.services.dialogs.MsgBox(std::string(kLineupSizeText), platform::MsgBoxButtons::OKOnly,
                                      platform::MsgBoxIcon::Exclamation, std::string(kLineupSizeTitle));
    m_program.forms.Get<teams::PlayerDataForm>().Show();
}

// Only the nine names are blanked; the percentage boxes keep their text until `PlaceDefense`
// clears them.
void Flow::Clear_Defense() {
    basic::Trap(m_program.errorReport, Code(codes::kClearDefense), [&] {
        shell::Main& m = m_program.forms.Get<shell::Main>();
        for (forms::Label* fielder : {&m.lbl_LF, &m.lbl_CF, &m.lbl_RF, &m.lbl_1st, &m.lbl_2nd, &m.lbl_3rd,
                                      &m.lbl_SS, &m.lbl_Catch, &m.lbl_Pitch})
            fielder->Caption = "";
    });
}

// --- Pitcher fatigue ---

void Flow::PitcherFatigueCalc() {
    Program& p = m_program;
    Main_ctrls& c = p.forms.Get<Main_ctrls>();
    // `TeamAtBat` 1 means the visitors bat, so the home pitcher's counter and factor are used; any
    // value other than 1 or 2 leaves both untouched.
    if (p.vars.TeamAtBat != 1 && p.vars.TeamAtBat != 2) return;
    const bool home = p.vars.TeamAtBat == 1;
    forms::TextBox& counter = home ? c.tb_HomeFatigueCounter : c.tb_VisFatigueCounter;
    forms::TextBox& factor = home ? c.tb_HomePitcherFatigue : c.tb_VisPitcherFatigue;
    // The factor is written with the ".000" pattern, and the screen label is then formatted again
    // from that box's text, so the two always show the same three decimals.
    factor.Text = basic::Format(FatigueFactor(basic::Val(counter.Text)), ".000");
    p.forms.Get<shell::Main>().lbl_PitcherFatigue.Caption = basic::Format(basic::Val(factor.Text), ".000");
}

void Flow::tb_INN_Change() {
    basic::Trap(m_program.errorReport, Code(codes::kInningChange), [&] {
        Main_ctrls& c = m_program.forms.Get<Main_ctrls>();
        // Every inning change adds one to both sides' counters, whoever pitched; `CLng` keeps the
        // stored count a whole number.
        c.tb_HomeFatigueCounter.Text = basic::CStr(basic::CLng(basic::Val(c.tb_HomeFatigueCounter.Text) + 1));
        c.tb_VisFatigueCounter.Text = basic::CStr(basic::CLng(basic::Val(c.tb_VisFatigueCounter.Text) + 1));
    });
}

// --- Team colours and fonts ---

void Flow::SetTeamColor(bool visitors) {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    stats::StatsForm& statistics = p.forms.Get<stats::StatsForm>();
    teams::PlayerDataForm& store = p.forms.Get<teams::PlayerDataForm>();
    options::OptionsForm& options = p.forms.Get<options::OptionsForm>();
    forms::Label& team = visitors ? m.lbl_VisitorTeam : m.lbl_HomeTeam;
    forms::Label& other = visitors ? m.lbl_HomeTeam : m.lbl_VisitorTeam;
    forms::FlexGrid& lineScore = statistics.grd_BoxScore;

    // `TeamAtBat` 2 means the home side bats, so this block runs only while the team being
    // coloured is in the field. Its fielders then take its colours, and the batter and runners
    // take the batting side's colours.
    if (p.vars.TeamAtBat == (visitors ? 2 : 1)) {
        const auto fielders = Fielders(m);
        for (forms::Label* label : fielders) label->ForeColor = team.ForeColor.get();
        for (forms::Label* label : fielders) label->BackColor = team.BackColor.get();
        const auto offense = Offense(m);
        for (forms::Label* label : offense) label->ForeColor = other.ForeColor.get();
        for (forms::Label* label : offense) label->BackColor = other.BackColor.get();
        // The statistics window's visitor label is refreshed from the game screen's visitor label,
        // whichever side is being coloured.
        statistics.lbl_VisTeam.ForeColor = m.lbl_VisitorTeam.ForeColor.get();
        statistics.lbl_VisTeam.BackColor = m.lbl_VisitorTeam.BackColor.get();
    }
    // The name cells are coloured as the current cell. The player's current cell is put back after:
    // he may have the statistics window open as a play changes sides, and a key must not reach a
    // team's name.
    {
        const forms::FlexGrid::CurrentCellKept kept(lineScore);
        // A black team colour shows as colour 1 in the line score, whose cells take 0 as "none".
        lineScore.Row = 1;
        lineScore.Col = 0;
        if (m.lbl_VisitorTeam.BackColor.get() == 0) lineScore.CellBackColor = 1;
        if (m.lbl_VisitorTeam.ForeColor.get() == 0) lineScore.CellForeColor = 1;

        // In the line score, row 1 holds the visitors and row 2 the home side, with the name in
        // column 0.
        lineScore.Row = visitors ? 1 : 2;
        lineScore.Col = 0;
        lineScore.CellBackColor = team.BackColor.get();
        lineScore.CellForeColor = team.ForeColor.get();
        // The grid reads a cell colour of 0 back as its own default, so the colours just written are
        // taken from the team label itself.
        forms::Label& statsLabel = visitors ? statistics.lbl_VisTeam : statistics.lbl_HomeTeam;
        statsLabel.BackColor = team.BackColor.get();
        statsLabel.ForeColor = team.ForeColor.get();
        if (team.BackColor.get() == 0) lineScore.CellBackColor = 1;
        if (team.ForeColor.get() == 0) lineScore.CellForeColor = 1;
    }

    // Each colour box is read as a number, rounded to a whole one and written back as plain
    // decimal text. All four option boxes are refreshed whichever side was coloured.
    const auto decimal = [](const forms::TextBox& box) {
        return basic::CStr(basic::CLng(basic::Val(box.Text)));
    };
    options.tb_HomeFontColor.Text = decimal(store.tb_HomeForeColor);
    options.tb_HomeBackColor.Text = decimal(store.tb_HomeBackColor);
    options.tb_VisFontColor.Text = decimal(store.tb_VisForeColor);
    options.tb_VisBackColor.Text = decimal(store.tb_VisBackColor);
}

// The font is not tied to who is batting: all 13 labels (fielders at 0 to 8, offense at 9 to 12)
// take this team's font name and size.
void Flow::SetTeamFont(bool visitors) {
    shell::Main& m = m_program.forms.Get<shell::Main>();
    const forms::Label& team = visitors ? m.lbl_VisitorTeam : m.lbl_HomeTeam;
    std::array<forms::Label*, 13> field{};
    const auto fielders = Fielders(m);
    const auto offense = Offense(m);
    std::copy(fielders.begin(), fielders.end(), field.begin());
    std::copy(offense.begin(), offense.end(), field.begin() + 9);
    for (forms::Label* label : field) label->FontName = team.FontName.get();
    for (forms::Label* label : field) label->FontSize = team.FontSize.get();
}

}  // namespace flow
