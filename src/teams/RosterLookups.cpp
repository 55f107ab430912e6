#include "teams/RosterLookups.h"

#include <vector>

#include "platform/basic/Strings.h"
#include "platform/basic/Trap.h"
#include "state/Vars.h"
#include "stats/Stats.h"
#include "teams/StoreAccess.h"
#include "teams/Teams.h"

namespace teams {

namespace {

bool IsPitcherRow(const std::string& code) { return IsPitcherCode(code); }
bool IsNotPitcherRow(const std::string& code) { return !IsPitcherCode(code); }
bool AnyRow(const std::string&) { return true; }

// The grids by their numbers, as the highlight lists name them.
forms::FlexGrid& GridNumber(PlayerDataForm& s, int n) {
    switch (n) {
        case 1:
            return s.MSHFlexGrid1;
        case 2:
            return s.MSHFlexGrid2;
        case 3:
            return s.MSHFlexGrid3;
        default:
            return s.MSHFlexGrid4;
    }
}

void HighlightWithFocus(PlayerDataForm& s, const std::vector<int>& grids) {
    for (int n : grids) GridNumber(s, n).HighLight = kHighLightWithFocus;
}

// The other grids that show their selection only while focused, after a lookup in `found`.
std::vector<int> OthersAfter(int found, bool currentPitcher) {
    switch (found) {
        case 1:
            return {currentPitcher ? 3 : 2};
        case 2:
            return {1};
        case 3:
            return {4, 2, 1};
        default:
            return {3, 2, 1};
    }
}

}  // namespace

void SelectWholeRow(forms::FlexGrid& grid, int r) {
    grid.Col = 1;
    grid.Row = r;
    grid.Col = grid.FixedCols;
    grid.Row = r;
    grid.ColSel = grid.Cols - 1;
    grid.TopRow = r;
}

int FindPlayerRow(const forms::FlexGrid& grid, const std::string& key, bool (*codeTest)(const std::string&)) {
    const int rows = grid.GetRows();
    for (int r = 1; r < rows; ++r) {
        if (grid.TextMatrix(r, kNameCol) == key && codeTest(grid.TextMatrix(r, kPosCol))) return r;
    }
    return 0;
}

void RosterLookups::Return_VisitorLineupData() {
    Run({false, false, false, Report::Always, codes::kVisitorLineupData});
}
void RosterLookups::Return_VisitorRosterData() {
    Run({false, false, false, Report::Always, codes::kVisitorRosterData});
}
void RosterLookups::Return_HomeLineupData() {
    Run({true, false, false, Report::Always, codes::kHomeLineupData});
}
void RosterLookups::Return_HomeRosterData() {
    Run({true, false, false, Report::Always, codes::kHomeRosterData});
}
void RosterLookups::Return_VisitorPitcherData() { Run({false, true, false, Report::Never, ""}); }
void RosterLookups::Return_HomePitcherData() { Run({true, true, false, Report::Never, ""}); }
void RosterLookups::Return_CurrentVisPitcher() {
    Run({false, true, true, Report::BeforeFocus, codes::kCurrentVisPitcher});
}
void RosterLookups::Return_CurrentHomePitcher() {
    Run({true, true, true, Report::BeforeFocus, codes::kCurrentHomePitcher});
}

void RosterLookups::Run(const Lookup& l) {
    Program& p = m_program;
    PlayerDataForm* s = nullptr;
    forms::FlexGrid* grid = nullptr;
    int gridNumber = 0;
    int row = 0;
    const auto find = [&] {
        s = &Store(p);
        if (l.currentPitcher) {
            if ((l.home ? s->lbl_HomePitcher : s->lbl_VisPitcher).Caption.get().empty()) return;
        } else if (!l.pitching && !s->Visible) {
            return;
        }
        gridNumber = l.pitching ? (l.home ? 2 : 1) : (l.home ? 4 : 3);
        grid = &GridNumber(*s, gridNumber);
        row = FindPlayerRow(*grid, GameScreen(p).tb_FindSelection.Text,
                            l.pitching ? IsPitcherRow : IsNotPitcherRow);
    };
    const auto show = [&] {
        if (l.currentPitcher) s->Visible = true;
        SelectWholeRow(*grid, row);
    };
    const auto focus = [&] { grid->SetFocus(); };
    const auto highlight = [&] {
        for (int n : OthersAfter(gridNumber, l.currentPitcher))
            GridNumber(*s, n).HighLight = kHighLightWithFocus;
    };

    switch (l.report) {
        case Report::Always:
            basic::Trap(p.errorReport, l.code, [&] {
                find();
                if (row == 0) return;
                show();
                focus();
                highlight();
            });
            return;
        case Report::BeforeFocus: {
            const bool ok = basic::Trap(p.errorReport, l.code, [&] {
                find();
                if (row != 0) show();
            });
            if (!ok || row == 0) return;
            basic::ResumeNext rn;
            rn.Step(focus);
            rn.Step(highlight);
            return;
        }
        case Report::Never: {
            basic::ResumeNext rn;
            rn.Step(find);
            if (row == 0) return;
            rn.Step(show);
            rn.Step(focus);
            rn.Step(highlight);
            return;
        }
    }
}

void RosterLookups::PositionPlayerData() {
    Program& p = m_program;
    shell::Main& m = GameScreen(p);
    bool disabled = false;
    bool shown = false;
    bool focused = false;
    bool wasShown = false;
    basic::Trap(p.errorReport, codes::kPositionPlayerData, [&] {
        if (!m.lbl_Command3.Enabled) return;
        // A rosters window closed to input cannot answer the click: after GAME OVER "Next Up..."
        // stays enabled while the game's end keeps the window closed, and the click does nothing.
        if (!Store(p).Enabled) return;
        m.Enabled = false;
        disabled = true;
        // The statistics window waits out of sight while the rosters window is open.
        p.stats.ParkStatsForm();
        PlayerDataForm& s = Store(p);
        const int atBat = p.vars.TeamAtBat;
        // Only the fielding side may change its pitcher.
        if (atBat == 1) {
            s.lb_HomePitchers.Enabled = true;
            s.lb_VisPitchers.Enabled = false;
        } else if (atBat == 2) {
            s.lb_VisPitchers.Enabled = true;
            s.lb_HomePitchers.Enabled = false;
        }
        // The fielding team's pitching grid is searched before its batting grid.
        struct Search {
            int atBat;
            int grid;
            bool (*codeTest)(const std::string&);
            forms::TabStrip& tabs;
            int tab;
            std::vector<int> highlights;
        };
        const Search searches[] = {
            {2, 1, IsPitcherRow, s.SSTab2, 1, {2, 3, 4}},
            {1, 2, IsPitcherRow, s.SSTab1, 1, {1, 3, 4}},
            {2, 3, AnyRow, s.SSTab2, 0, {4}},
            {1, 4, AnyRow, s.SSTab1, 0, {3}},
        };
        const std::string key = m.tb_FindSelection.Text;
        for (const Search& search : searches) {
            if (atBat != search.atBat) continue;
            forms::FlexGrid& grid = GridNumber(s, search.grid);
            const int row = FindPlayerRow(grid, key, search.codeTest);
            if (row == 0) continue;
            search.tabs.Tab = search.tab;
            SelectWholeRow(grid, row);
            wasShown = s.Visible;
            s.Show();
            shown = true;
            grid.SetFocus();
            focused = true;
            HighlightWithFocus(s, search.highlights);
            return;
        }
    });
    // Without the rosters window there is no way back to a disabled game screen: undo. The same
    // when its grid could not take the focus: a window that takes no input cannot be left either,
    // so it goes again as well.
    if (disabled && !focused) {
        PlayerDataForm& s = Store(p);
        if (shown && !wasShown && !s.Enabled) s.Hide();
        m.Enabled = true;
        p.stats.UnparkStatsForm();
    }
}

void RosterLookups::lb_NowBatting_MouseDown(int, int, float, float) {
    Program& p = m_program;
    shell::Main& m = GameScreen(p);
    bool goOn = false;
    basic::Trap(p.errorReport, codes::kNowBattingMouseDown, [&] {
        if (!m.lbl_Command3.Enabled) return;
        // The same rule as a right click on a fielder: a rosters window closed to input is not
        // brought up, where it could be neither used nor closed.
        PlayerDataForm& s = Store(p);
        if (!s.Enabled) return;
        const int atBat = p.vars.TeamAtBat;
        if (atBat == 1) s.SSTab2.Tab = 0;
        if (atBat == 2) s.SSTab1.Tab = 0;
        if (m.lb_NowBatting.Text().empty()) return;
        if (atBat == 1) {
            s.lb_VisPitchers.Enabled = false;
            s.lb_HomePitchers.Enabled = true;
        } else if (atBat == 2) {
            s.lb_HomePitchers.Enabled = false;
            s.lb_VisPitchers.Enabled = true;
        }
        s.lbl_SetPitcher.Enabled = false;
        goOn = true;
    });
    if (!goOn) return;

    basic::ResumeNext rn;
    const int atBat = p.vars.TeamAtBat;
    if (atBat != 1 && atBat != 2) return;
    PlayerDataForm& s = Store(p);
    forms::FlexGrid& grid = atBat == 1 ? s.MSHFlexGrid3 : s.MSHFlexGrid4;
    const int rows = grid.GetRows();
    rn.Step([&] {
        for (int i = 0; i < m.lb_NowBatting.ListCount(); ++i) {
            if (m.lb_NowBatting.Selected(i)) m.tb_ListSelection.Text = m.lb_NowBatting.Text();
        }
    });
    for (forms::ListBox* list :
         {&s.lb_Team1Roster, &s.lb_Team1Players, &s.lb_Team2Roster, &s.lb_Team2Players}) {
        rn.Step([&] { list->ListIndex = -1; });
    }
    // The entry is the name followed by "=" and a code of two letters or one: cutting three
    // characters, then two, leaves the name. A cut the entry is too short for matches nothing.
    const std::string entry = m.tb_ListSelection.Text;
    const int n = basic::Len(entry);
    const auto cutMatches = [&](int cut, const std::string& name) {
        return n >= cut && basic::Left(entry, n - cut) == name;
    };
    int found = 0;
    for (int r = 1; r < rows && found == 0; ++r) {
        rn.Step([&] {
            const std::string& name = grid.TextMatrix(r, kNameCol);
            if (cutMatches(3, name) || cutMatches(2, name)) found = r;
        });
    }
    if (found == 0) return;

    rn.Step([&] { m.tb_FindSelection.Text = grid.TextMatrix(found, kNameCol); });
    rn.Step([&] {
        if (const auto photo = p.teams.PhotoFile(m.tb_FindSelection.Text))
            LoadPictureInto(p, s.Image1, *photo);
    });
    rn.Step([&] { SelectWholeRow(grid, found); });
    rn.Step([&] {
        if (s.Visible) return;
        s.Show();
        p.teams.Enable_Pitchers();
    });
    rn.Step([&] { grid.SetFocus(); });
    const std::vector<int> others = atBat == 1 ? std::vector<int>{1, 2, 4} : std::vector<int>{1, 2, 3};
    for (int other : others) rn.Step([&] { GridNumber(s, other).HighLight = kHighLightWithFocus; });
}

}  // namespace teams
