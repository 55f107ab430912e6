#include "popups/PopCard.h"

#include "Program.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Strings.h"
#include "shell/Main.h"
#include "state/Vars.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace popups {

namespace {

constexpr int kRateDigits = 4;      // the last characters a count is cut to
constexpr int kFieldingDigits = 5;  // the last characters of a fielding percentage read

bool AnyPosition(const std::string&) { return true; }
bool PitcherPosition(const std::string& code) { return code == kPitcherPosition; }

// The card's title and value labels, top to bottom.
struct CardLabels {
    std::array<forms::Label*, kCardLines> titles;
    std::array<forms::Label*, kCardLines> values;
};

CardLabels LabelsOf(shell::Main& m) {
    return {{&m.lbl_PopBats, &m.lbl_PopSLUG, &m.lbl_PopAVG, &m.lbl_PopHR, &m.lbl_PopRBI, &m.lbl_PopSB,
             &m.lbl_PopOBP},
            {&m.lbl_bats, &m.lbl_slug, &m.lbl_avg, &m.lbl_hr, &m.lbl_rbi, &m.lbl_sb, &m.lbl_obp}};
}

// Which of the last three labels a fill writes first: the player of the team at bat gets his
// BATS line before the fielding line and the name, a fielder after them.
enum class Tail { BatsFirst, BatsLast };

void Fill(shell::Main& m, const forms::FlexGrid& grid, int row, const CardLayout& layout, Tail tail) {
    const CardLabels card = LabelsOf(m);
    const auto line = [&](int i) {
        const CardLine& l = layout[static_cast<std::size_t>(i)];
        card.titles[static_cast<std::size_t>(i)]->Caption = std::string(l.title);
        card.values[static_cast<std::size_t>(i)]->Caption = CardText(l.rule, grid.TextMatrix(row, l.column));
    };
    for (int i : kFillOrder) line(i);
    if (tail == Tail::BatsFirst) line(0);
    m.lbl_fpct.Caption = CardText(CardRule::FieldingLine, grid.TextMatrix(row, kFieldingColumn));
    m.lbl_name.Caption = grid.TextMatrix(row, kNameColumn);
    if (tail == Tail::BatsLast) line(0);
}

// The team's colours are those of its scoreboard name: its text on its back colour.
void Colour(shell::Main& m, const forms::Label& team) {
    const forms::Color back = team.BackColor;
    const forms::Color text = team.ForeColor;
    m.pb_PopData.BackColor = back;
    m.lbl_name.BackColor = back;
    m.lbl_fpct.BackColor = back;
    for (forms::Control* control : m.Controls()) {
        if (control->Container() == &m.pb_PopData) control->ForeColor = text;
    }
}

}  // namespace

std::string CardText(CardRule rule, const std::string& cell) {
    switch (rule) {
        case CardRule::Copy:
            return cell;
        case CardRule::Rate:
            return basic::Format(basic::Val(cell), ".000");
        case CardRule::FieldingLine:
            return std::string(kFieldingTitle) +
                   basic::Format(basic::Val(basic::Right(cell, kFieldingDigits)), "0.000");
        case CardRule::CountTwo:
            return basic::Right(basic::Format(basic::Val(cell), "00"), kRateDigits);
        case CardRule::CutCountThree:
            return basic::Format(basic::Val(basic::Right(cell, kRateDigits)), "000");
    }
    return cell;
}

void PopCard::PopData_Offense() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (m.ScaleMode == forms::vbPixels) return;
    // Without the team store no player can be found, and asking it would load the rosters window.
    if (!p.forms.IsLoaded<teams::PlayerDataForm>()) return;
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    const int atBat = p.vars.TeamAtBat;
    if (atBat != 1 && atBat != 2) return;
    forms::FlexGrid& grid = atBat == 2 ? s.MSHFlexGrid4 : s.MSHFlexGrid3;
    const forms::Label& team = atBat == 2 ? m.lbl_HomeTeam : m.lbl_VisitorTeam;

    const int row = teams::FindPlayerRow(grid, m.tb_FindSelection.Text, AnyPosition);
    if (row == 0) return;
    teams::SelectWholeRow(grid, row);
    Fill(m, grid, row, kBatterLayout, Tail::BatsFirst);
    Colour(m, team);
}

void PopCard::PopData_Defense() {
    Program& p = m_program;
    shell::Main& m = p.forms.Get<shell::Main>();
    if (!p.forms.IsLoaded<teams::PlayerDataForm>()) return;
    teams::PlayerDataForm& s = p.forms.Get<teams::PlayerDataForm>();
    const int atBat = p.vars.TeamAtBat;
    if (atBat != 1 && atBat != 2) return;
    // The side in the field: the visitors while the home team bats, and the other way round.
    const bool homeFields = atBat == 1;
    forms::FlexGrid& pitching = homeFields ? s.MSHFlexGrid2 : s.MSHFlexGrid1;
    forms::FlexGrid& batting = homeFields ? s.MSHFlexGrid4 : s.MSHFlexGrid3;
    const forms::Label& team = homeFields ? m.lbl_HomeTeam : m.lbl_VisitorTeam;
    const std::string key = m.tb_FindSelection.Text;

    if (const int row = teams::FindPlayerRow(pitching, key, PitcherPosition); row != 0) {
        if (homeFields) {
            // The home pitching table scrolls the row to the top but selects its first cell only.
            pitching.Col = 1;
            pitching.Row = row;
            pitching.Col = pitching.FixedCols;
            pitching.Row = row;
            pitching.TopRow = row;
        } else {
            teams::SelectWholeRow(pitching, row);
        }
        Fill(m, pitching, row, kPitcherLayout, Tail::BatsLast);
        Colour(m, team);
        return;
    }
    const int row = teams::FindPlayerRow(batting, key, AnyPosition);
    if (row == 0) return;
    teams::SelectWholeRow(batting, row);
    Fill(m, batting, row, kBatterLayout, Tail::BatsLast);
    Colour(m, team);
}

}  // namespace popups
