/*
 * Handles the pitching staff on the team store form. It enables the pitcher lists by the side at
 * bat, shows or hides the form for a pitching change, and moves rows in the two pitcher grids.
 * Each method runs inside basic::Trap with its own error code. The four movers pass MSHFlexGrid1
 * or MSHFlexGrid2 and a direction to MoveRow, which swaps the current row's cells with a
 * neighbour's and then moves the selection.
 */
#include "teams/PitchingStaff.h"

#include <algorithm>

#include "platform/basic/Trap.h"
#include "shell/Shell.h"
#include "state/Vars.h"
#include "teams/StoreAccess.h"

namespace teams {

namespace {
// The movers keep the current row within the first 31 rows, whatever the grid holds.
constexpr int kLastMoverRow = 31;
}  // namespace

void PitchingStaff::Enable_Pitchers() {
    basic::Trap(m_program.errorReport, codes::kEnablePitchers, [&] {
        // Unless the companion's game flag reads 1, both lists keep their current enabled state.
        if (basic::Val(Companion(m_program).tb_GameInProgress.Text) != 1) return;
        PlayerDataForm& s = Store(m_program);
        const int atBat = m_program.vars.TeamAtBat;
        // TeamAtBat 1 enables only the home list and 2 only the visitor list; any other value
        // changes neither.
        if (atBat == 1) {
            s.lb_VisPitchers.Enabled = false;
            s.lb_HomePitchers.Enabled = true;
        }
        if (atBat == 2) {
            s.lb_HomePitchers.Enabled = false;
            s.lb_VisPitchers.Enabled = true;
        }
    });
}

void PitchingStaff::PitchingChange() {
    basic::Trap(m_program.errorReport, codes::kPitchingChange, [&] {
        PlayerDataForm& s = Store(m_program);
        // Toggles the form: a visible form is hidden, a hidden one is shown modally.
        if (s.Visible) {
            s.Hide();
        } else {
            s.Show(forms::vbModal);
            Enable_Pitchers();
            m_program.shell.SetFormOnTop(s, true);
        }
        // This runs on both branches, so the previous-pitcher boxes take the pitcher captions as
        // they stand at each toggle.
        s.tb_VisPreviousPitcher.Text = s.lbl_VisPitcher.Caption;
        s.tb_HomePreviousPitcher.Text = s.lbl_HomePitcher.Caption;
    });
}

void PitchingStaff::MoveVisPitcherRowDown() {
    MoveRow(Store(m_program).MSHFlexGrid1, true, codes::kMoveVisPitcherRowDown);
}
void PitchingStaff::MoveVisPitcherRowUp() {
    MoveRow(Store(m_program).MSHFlexGrid1, false, codes::kMoveVisPitcherRowUp);
}
void PitchingStaff::MoveHomePitcherRowDown() {
    MoveRow(Store(m_program).MSHFlexGrid2, true, codes::kMoveHomePitcherRowDown);
}
void PitchingStaff::MoveHomePitcherRowUp() {
    MoveRow(Store(m_program).MSHFlexGrid2, false, codes::kMoveHomePitcherRowUp);
}

void PitchingStaff::MoveRow(forms::FlexGrid& grid, bool down, const char* code) {
    basic::Trap(m_program.errorReport, code, [&] {
        const int row = grid.Row;
        // The down movers never exchange the second-to-last row with the last one.
        const bool exchange = down ? row < grid.Rows - 2 : row > 1;
        if (exchange) {
            const int neighbour = down ? row + 1 : row - 1;
            // Column 0 stays in place; every other column swaps through a copy of the neighbour's
            // text.
            for (int c = 1; c < grid.Cols; ++c) {
                const std::string moved = grid.TextMatrix(neighbour, c);
                grid.SetTextMatrix(neighbour, c, grid.TextMatrix(row, c));
                grid.SetTextMatrix(row, c, moved);
            }
        }
        // Past either end of the grid the current row stays on the row at that end.
        const int target = std::clamp(grid.RowSel + (down ? 1 : -1), 0, grid.Rows - 1);
        grid.Row = target;
        // FixedCols through the last column selects the whole row past the fixed columns.
        grid.Col = grid.FixedCols;
        grid.ColSel = grid.Cols - 1;
        grid.SetFocus();
        // These caps run after the clamp and override it: after a down move the current row is at
        // most 31, and after an up move it is at least 1.
        if (down && grid.Row > kLastMoverRow) grid.Row = kLastMoverRow;
        if (!down && grid.Row < 1) grid.Row = 1;
    });
}

}  // namespace teams
