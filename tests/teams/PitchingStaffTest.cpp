// The pitching staffs during a game: which staff list is open, the pitching change and the movers.
#include "Program.h"
#include "TeamsFixture.h"
#include "state/Vars.h"
#include "support/SubsystemAccess.h"

namespace teams_test {
namespace {

using PitchingStaffTest = TeamsFixture;

// Enable_Pitchers acts only when tb_GameInProgress is "1". It then disables the staff list of the
// side at bat: TeamAtBat 1 closes the visitors' list and 2 closes the home list. TeamAtBat 0, or
// any other game state, leaves both lists as they were.
TEST_F(PitchingStaffTest, OnlyTheFieldingSidesStaffOpensWhileAGameIsUnderWay) {
    struct Case {
        const char* state;
        int atBat;
        bool visitorsOpen;
        bool homeOpen;
    };
    const Case cases[] = {
        {"0", 1, true, true},  {"999", 2, true, true},  // before play: as they were
        {"1", 1, false, true}, {"1", 2, true, false},  {"1", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + std::to_string(c.atBat));
        // Both lists start enabled in each case, so the expectations show only what this call
        // turned off.
        store().lb_VisPitchers.Enabled = true;
        store().lb_HomePitchers.Enabled = true;
        ctrls().tb_GameInProgress.Text = c.state;
        program().vars.TeamAtBat = static_cast<std::int16_t>(c.atBat);
        program().teams.Enable_Pitchers();
        EXPECT_EQ(store().lb_VisPitchers.Enabled.get(), c.visitorsOpen);
        EXPECT_EQ(store().lb_HomePitchers.Enabled.get(), c.homeOpen);
    }
}

// When the rosters window is shown, PitchingChange hides it and copies each side's current pitcher
// label into that side's previous-pitcher box.
TEST_F(PitchingStaffTest, APitchingChangeRecordsTheCurrentPitchersAsThePreviousOnes) {
    store().lbl_VisPitcher.Caption = "Vis_Ace";
    store().lbl_HomePitcher.Caption = "Home_Ace";
    store().Show();
    program().teams.PitchingChange();
    EXPECT_FALSE(store().Visible.get());
    EXPECT_EQ(store().tb_VisPreviousPitcher.Text.get(), "Vis_Ace");
    EXPECT_EQ(store().tb_HomePreviousPitcher.Text.get(), "Home_Ace");

    // Hidden, it opens modally; leaving the window hands back.
    p.io.modal.OnceModal("PlayerDataForm", [](forms::Form& form) { form.Hide(); });
    // The window is now hidden, so this call shows PlayerDataForm modally. The queued handler
    // hides it so that the modal call returns, and the window stays loaded.
    program().teams.PitchingChange();
    EXPECT_TRUE(program().forms.IsLoaded<teams::PlayerDataForm>());
    EXPECT_EQ(p.io.modal.Opened().back(), "PlayerDataForm");
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

// Forty rows are filled with "row:col" text in every cell, so after a move each cell shows which
// row it came from.
class MoverTest : public TeamsFixture {
  protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        store().Show();
        forms::FlexGrid& g = grid();
        g.Rows = 40;
        for (int r = 0; r < 40; ++r) {
            for (int c = 0; c < g.Cols; ++c)
                g.SetTextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
        }
    }
    forms::FlexGrid& grid() { return store().MSHFlexGrid1; }
    // Column 1 is selected, the first column after the row-number column 0.
    void At(int row) {
        grid().Row = row;
        grid().Col = 1;
    }
};

// Moving row 5 down swaps its cells with row 6 in columns 1 through 21, while column 0 keeps its
// row numbers. The selection then follows to row 6 and spans to column 21.
TEST_F(MoverTest, RowsMoveWithEveryColumnButTheRowNumber) {
    At(5);
    SubsystemAccess::Staff(program().teams).MoveVisPitcherRowDown();
    EXPECT_EQ(grid().TextMatrix(6, 1), "5:1");
    EXPECT_EQ(grid().TextMatrix(5, 21), "6:21");  // the hidden column too
    EXPECT_EQ(grid().TextMatrix(6, 0), "6:0");
    EXPECT_EQ(grid().GetRow(), 6);
    EXPECT_EQ(grid().GetColSel(), 21);

    At(6);
    SubsystemAccess::Staff(program().teams).MoveVisPitcherRowUp();
    EXPECT_EQ(grid().TextMatrix(5, 1), "5:1");
    EXPECT_EQ(grid().GetRow(), 5);
}

// Moving row 1 up changes nothing. Moving row 38 or 39 down exchanges nothing and leaves the
// selection on row 31. Moving row 31 down changes row 31's text and also ends on row 31. No case
// raises an error report.
TEST_F(MoverTest, TheMoversStopAtTheirBounds) {
    struct Case {
        int row;
        bool down;
        int newRow;
        bool exchanged;
    };
    const Case cases[] = {
        {1, false, 1, false},   // the first row stays first
        {38, true, 31, false},  // the second-to-last row is not exchanged; the row is held at 31
        {39, true, 31, false},  // the last row
        {31, true, 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The text is captured before the move so the check afterwards shows whether this row's
        // cell was exchanged.
        const std::string before = grid().TextMatrix(c.row, 1);
        At(c.row);
        c.down ? SubsystemAccess::Staff(program().teams).MoveVisPitcherRowDown()
               : SubsystemAccess::Staff(program().teams).MoveVisPitcherRowUp();
        EXPECT_EQ(grid().GetRow(), c.newRow);
        EXPECT_EQ(grid().TextMatrix(c.row, 1) != before, c.exchanged);
    }
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

}  // namespace
}  // namespace teams_test
