/*
 * Handles the two pitching staff lists, the P drop label and the current-pitcher labels of the
 * rosters window, and keeps the game screen's pitcher card and innings books in step with a
 * change. StaffOf bundles one side's controls, so every handler serves either side from a single
 * bool. A press records the touched staff in tb_Pitcher_LB_Selected, and the drop on P acts only
 * when that marker and the staff's selection agree. A completed drop runs lbl_SetPitcher_Click,
 * which does the innings bookkeeping and scoring, and then RefreshPitcherCard.
 */
#include "lineups/PitchingChanges.h"

#include "atbat/AtBat.h"
#include "flow/Flow.h"
#include "lineups/PlayerEntry.h"
#include "lineups/Tables.h"
#include "options/Options.h"
#include "platform/basic/Trap.h"
#include "play/ballinplay/BallInPlay.h"
#include "state/Vars.h"
#include "stats/InningsPitched.h"
#include "stats/Scoring.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace lineups {

namespace {

int GameState(Program& p) { return static_cast<int>(basic::Val(teams::Companion(p).tb_GameInProgress.Text)); }

// What sets the two sides' staffs apart.
struct Staff {
    // References into live controls: a Staff is valid only while the forms it was built from
    // exist, and each handler builds it anew through StaffOf rather than storing it.
    forms::ListBox& list;
    forms::Label& current;
    forms::FlexGrid& grid;
    forms::TextBox& rowField;
    forms::TextBox& starter;
    forms::TextBox& fatigue;
    forms::TabStrip& tabs;
};

Staff StaffOf(Program& p, bool home) {
    teams::PlayerDataForm& s = teams::Store(p);
    Main_ctrls& c = teams::Companion(p);
    if (home)
        return {s.lb_HomePitchers, s.lbl_HomePitcher,       s.MSHFlexGrid2, s.tb_pitcher2,
                s.tb_HomeStarter,  c.tb_HomeFatigueCounter, s.SSTab1};
    return {s.lb_VisPitchers, s.lbl_VisPitcher,       s.MSHFlexGrid1, s.tb_pitcher1,
            s.tb_VisStarter,  c.tb_VisFatigueCounter, s.SSTab2};
}

}  // namespace

void PitchingChanges::Press(bool home) {
    basic::Trap(m_program.errorReport, home ? codes::kHomeStaffPress : codes::kVisitorStaffPress, [&] {
        teams::PlayerDataForm& s = teams::Store(m_program);
        // Both markers are zeroed before the staff code is written, so afterwards the player
        // marker reads 0 and a drop on a field position or the bench sees no player list as its
        // source.
        s.tb_Player_LB_Selected.Text = "0";
        s.tb_Pitcher_LB_Selected.Text = "0";
        s.tb_Pitcher_LB_Selected.Text = std::to_string(home ? kHomeStaff : kVisitorStaff);
        // The other staff list is cleared but the pressed one is not, so its selection survives
        // for the Click and for the drop on P, which both read it.
        for (forms::ListBox* list : {&s.lb_Team1Players, &s.lb_Team2Players, &s.lb_Team1Roster,
                                     &s.lb_Team2Roster, home ? &s.lb_VisPitchers : &s.lb_HomePitchers}) {
            list->ListIndex = -1;
        }
        (home ? s.SSTab1 : s.SSTab2).Tab = 1;
    });
}

void PitchingChanges::Click(bool home) {
    Program& p = m_program;
    teams::PlayerDataForm& s = teams::Store(p);
    shell::Main& m = teams::GameScreen(p);
    const Staff staff = StaffOf(p, home);
    // Every step runs under ResumeNext, so a failing step is skipped and the next still runs; the
    // current pitcher's data is returned even when the photo or staff data fails.
    basic::ResumeNext rn;
    const bool selected = staff.list.ListIndex >= 0;
    // Only a pitcher taken in the visitor list arms it: the clear a press of the home list makes
    // here must not take the drop away from the home side.
    if (!home && selected) rn.Step([&] { s.tb_Pitcher_LB_Selected.Text = std::to_string(kVisitorStaff); });
    const std::string name = selected ? NamePart(staff.list.Text()) : std::string();
    if (selected) {
        rn.Step([&] {
            const auto photo = p.teams.PhotoFile(name);
            if (photo && teams::LoadPictureInto(p, s.Image1, *photo)) return;
            teams::LoadPictureInto(p, s.Image1, p.services.folder.Join(std::string(kNoPhoto)));
        });
    }
    rn.Step([&] {
        m.tb_FindSelection.Text = "";
        m.tb_FindSelection.Text = name;
    });
    // The staff data is skipped while tb_SaveGameInitiated reads 1; the current pitcher's data
    // below is returned either way.
    if (basic::Val(s.tb_SaveGameInitiated.Text) != 1) {
        rn.Step([&] {
            if (home) {
                p.teams.Return_HomePitcherData();
            } else {
                p.teams.Return_VisitorPitcherData();
            }
        });
    }
    rn.Step([&] {
        if (home) {
            p.teams.Return_CurrentHomePitcher();
        } else {
            p.teams.Return_CurrentVisPitcher();
        }
    });
}

void PitchingChanges::StartDrag(bool home, forms::DataObject& data, int& allowedEffects) {
    allowedEffects = forms::vbDropEffectMove;
    data.SetText(StaffOf(m_program, home).list.Text());
}

void PitchingChanges::lbl_P_OLEDragDrop(forms::DataObject& data) {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kDropP, [&] {
        teams::PlayerDataForm& s = teams::Store(p);
        shell::Main& m = teams::GameScreen(p);
        const int armed = static_cast<int>(basic::Val(s.tb_Pitcher_LB_Selected.Text));
        bool home;
        // Both branches require the marker to match, so when both staff lists hold a selection the
        // marker alone decides the side.
        if (s.lb_VisPitchers.ListIndex >= 0 && armed == kVisitorStaff) {
            home = false;
        } else if (s.lb_HomePitchers.ListIndex >= 0 && armed == kHomeStaff) {
            home = true;
        } else {
            // A player from a lineup or a bench, or a staff entry whose list was not the one
            // pressed: no pitcher changes, so no books are touched either.
            return;
        }
        const Staff staff = StaffOf(p, home);
        // A side whose starter flag reads 1 takes no drop here; the flag is set at the end of this
        // handler for each side with a current pitcher, so later drops for that side stop here
        // while it stays 1.
        if (basic::Val(staff.starter.Text) == 1) return;
        if (!data.HasText()) basic::Raise(461);
        const std::string text = data.GetText();
        // The dropped pitcher leaves the staff list; the caption is then cut to his name so it
        // matches the grid's name column.
        staff.list.RemoveItem(staff.list.ListIndex);
        staff.current.Caption = text;
        staff.current.Caption = NamePart(text);
        if (GameState(p) != kNoGame) {
            // The replaced pitcher's row (still in the row field) turns red and bold, drawn once.
            forms::FlexGrid& grid = staff.grid;
            // Matched numerically against column 0 of every row, row 0 included; each matching row
            // is coloured in all its columns.
            const double previous = basic::Val(staff.rowField.Text);
            grid.Visible = false;
            for (int r = 0; r < grid.Rows; ++r) {
                if (basic::Val(grid.TextMatrix(r, 0)) != previous) continue;
                for (int c = 0; c < grid.Cols; ++c) {
                    grid.Row = r;
                    grid.Col = c;
                    grid.CellForeColor = kReplacedPitcherColour;
                    grid.CellFontBold = true;
                }
            }
            grid.Visible = true;
        }
        staff.fatigue.Text = "1";
        // Row 0 is the header; the row field takes column 0 of the last row whose name column
        // equals the new caption, and keeps its old value when no row matches.
        for (int r = 1; r < staff.grid.Rows; ++r) {
            if (staff.grid.TextMatrix(r, teams::kNameCol) == staff.current.Caption.get())
                staff.rowField.Text = staff.grid.TextMatrix(r, 0);
        }
        lbl_SetPitcher_Click();
        if (GameState(p) == kFirstPlatePrepared) {
            m.pbx_Controls.Enabled = true;
            m.lbl_Command3.Enabled = true;
        }
        m.img_PITCHER.Picture = "";
        // lbl_Pitch was just set from the fielding side's current caption inside
        // lbl_SetPitcher_Click, so the range frame shows the new pitcher when his side fields.
        m.fra_RangeData[1].Caption = m.lbl_Pitch.Caption;
        // Marks each side that now has a current pitcher, including the side not changed; this is
        // the flag tested at the top of the next drop.
        if (!s.lbl_HomePitcher.Caption.get().empty()) s.tb_HomeStarter.Text = "1";
        if (!s.lbl_VisPitcher.Caption.get().empty()) s.tb_VisStarter.Text = "1";
        RefreshPitcherCard();
    });
}

void PitchingChanges::RefreshPitcherCard() {
    Program& p = m_program;
    const int atBat = p.vars.TeamAtBat;
    if (atBat != 1 && atBat != 2) return;
    const Staff fielding = StaffOf(p, atBat == 1);
    // A side without a pitcher yet has no row to show: the card keeps what it holds until the
    // next plate appearance fills it, rather than showing the grid's headers as a pitcher.
    if (fielding.current.Caption.get().empty()) return;
    // The row field is rewritten from the last matching row's column 0, normalised through Val and
    // CStr; no match leaves the earlier value, and a value below 1 stops the refresh.
    for (int r = 1; r < fielding.grid.Rows; ++r) {
        if (fielding.grid.TextMatrix(r, teams::kNameCol) == fielding.current.Caption.get())
            fielding.rowField.Text = basic::CStr(basic::Val(fielding.grid.TextMatrix(r, 0)));
    }
    const int row = basic::CInt(fielding.rowField.Text.get());
    if (row < 1) return;
    shell::Main& m = teams::GameScreen(p);
    // Columns 1 to 20 of the pitcher's row fill the card fields Text2[0] to Text2[19] in order;
    // CalcPitcherCardData then works from them with fatigue shown as fresh.
    for (int k = 0; k < 20; ++k) m.Text2[k].Text = fielding.grid.TextMatrix(row, k + 1);
    m.lbl_PitcherFatigue.Caption = std::string(kFreshFatigue);
    p.atbat.CalcPitcherCardData();
}

void PitchingChanges::lbl_SetPitcher_Click() {
    basic::Trap(m_program.errorReport, codes::kSetPitcher, [&] {
        teams::PlayerDataForm& s = teams::Store(m_program);
        for (forms::FlexGrid* grid : {&s.MSHFlexGrid1, &s.MSHFlexGrid2}) {
            grid->Col = grid->FixedCols;
            grid->Row = 1;
            grid->TopRow = 1;
        }
        s.tb_Initialize.Text = "1";
        Do_PlayerDataForm_Stuff();
        m_program.scoring.Add_Vis_Pitcher();
        m_program.scoring.Add_Home_Pitcher();
    });
}

void PitchingChanges::Do_PlayerDataForm_Stuff() {
    Program& p = m_program;
    basic::Trap(p.errorReport, codes::kPlayerDataFormStuff, [&] {
        teams::PlayerDataForm& s = teams::Store(p);
        shell::Main& m = teams::GameScreen(p);
        const int atBat = p.vars.TeamAtBat;
        const bool homeFields = atBat == 1;
        const bool visitorsField = atBat == 2;
        // Innings are booked only when the card holds a pitcher (Text2[0] not empty) and a side is
        // fielding; entry holds the fielding side's start mark, replaced its per-pitcher innings.
        if (!m.Text2[0].Text.get().empty() && (homeFields || visitorsField)) {
            forms::ListBox& entry = homeFields ? m.lb_IP_Home : m.lb_IP_Visitor;
            forms::TextBox& innings = homeFields ? m.tb_InningsPitched_Home : m.tb_InningsPitched_Visitor;
            forms::ListBox& replaced = homeFields ? m.lb_IP_Home_ALL : m.lb_IP_Visitor_ALL;
            // A grounder misplayed in the last play can still be rolling, its play over and the
            // out it took back not yet counted: it gets there first, so the leaving pitcher's
            // innings are those his last play left, however quickly the change is made.
            p.ballInPlay.SettleRollingBall();
            p.flow.RefreshInningsElapsed();
            // Worked example: with start mark 2 in the list and InningsElapsed 4, the list reads 2
            // and 4, the innings text becomes InningsBetween(2, 4), item 0 is dropped and 4,
            // reformatted to two decimals, stays as the next pitcher's start mark.
            entry.AddItem(basic::CStr(p.vars.InningsElapsed));
            // The outgoing pitcher's innings, counted in outs so that thirds subtract exactly.
            innings.Text =
                basic::CStr(stats::InningsBetween(basic::CDbl(entry.List(0)), basic::CDbl(entry.List(1))));
            entry.RemoveItem(0);
            entry.SetList(0, basic::Format(basic::CDbl(entry.List(0)), ".00"));
            p.scoring.IP();
            replaced.AddItem(innings.Text);
        }
        const double visitorRow = basic::Val(s.tb_pitcher1.Text);
        const double homeRow = basic::Val(s.tb_pitcher2.Text);
        // Both row fields at 0 lock the game screen's controls and both above 0 unlock them; a mix
        // leaves them as they are.
        if (visitorRow == 0 && homeRow == 0) m.pbx_Controls.Enabled = false;
        if (visitorRow > 0 && homeRow > 0) m.pbx_Controls.Enabled = true;
        if (homeFields) m.lbl_Pitch.Caption = s.lbl_HomePitcher.Caption;
        if (visitorsField) m.lbl_Pitch.Caption = s.lbl_VisPitcher.Caption;
        if (!homeFields && !visitorsField) return;
        forms::FlexGrid& grid = homeFields ? s.MSHFlexGrid2 : s.MSHFlexGrid1;
        for (int r = 1; r < grid.Rows; ++r) {
            if (grid.TextMatrix(r, teams::kNameCol) == m.lbl_Pitch.Caption.get())
                teams::Companion(p).tb_FieldPosition[0].Text = grid.TextMatrix(r, 20);
        }
    });
}

void PitchingChanges::CurrentPitcherLabel(bool home) {
    Program& p = m_program;
    basic::Trap(p.errorReport, home ? codes::kHomePitcherClick : codes::kVisPitcherMouseDown, [&] {
        teams::PlayerDataForm& s = teams::Store(p);
        shell::Main& m = teams::GameScreen(p);
        const Staff staff = StaffOf(p, home);
        (home ? s.tb_HomePreviousPitcher : s.tb_VisPreviousPitcher).Text = staff.current.Caption;
        m.tb_FindSelection.Text = "";
        m.tb_FindSelection.Text = staff.current.Caption;
        if (home) {
            p.teams.Return_CurrentHomePitcher();
        } else {
            p.teams.Return_CurrentVisPitcher();
        }
        // All six lists lose their selection, both staffs included, so a later drop on P finds no
        // selected staff entry until one is clicked again.
        for (forms::ListBox* list : {&s.lb_Team1Players, &s.lb_Team2Players, &s.lb_Team1Roster,
                                     &s.lb_Team2Roster, &s.lb_VisPitchers, &s.lb_HomePitchers}) {
            list->ListIndex = -1;
        }
        staff.tabs.Tab = 1;
    });
}

}  // namespace lineups
