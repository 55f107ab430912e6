// The statistics window: its load state, closing, the Game Stats command, editing the grids and
// printing them.
#include <gtest/gtest.h>

#include <filesystem>

#include "Program.h"
#include "platform/KeyState.h"
#include "platform/ProgramFolder.h"
#include "state/Main_ctrls.h"
#include "stats/Stats.h"
#include "stats/StatsFixture.h"
#include "stats/Tables.h"
#include "support/FixedCells.h"
#include "teams/PlayerDataForm.h"
#include "teams/Teams.h"

namespace stats_test {
namespace {

using StatsWindowTest = StatsFixture;

// A started program loads the window hidden. Both team grids hold only their heading row with 18
// columns, and the run, hit and error cells of both line-score rows start at "0". Columns 10 to 20
// have zero width, which hides the extra innings. The database is open and no error has been
// reported.
TEST_F(StatsWindowTest, LoadsWithEmptyGridsAndTheLineScoreAtZero) {
    stats::StatsForm& f = form();
    EXPECT_FALSE(f.Visible);
    EXPECT_EQ(f.Width.Twips(), stats::kStatsWidth);
    for (const forms::FlexGrid* grid : {&f.grd_VisStats, &f.grd_HomeStats}) {
        EXPECT_EQ(grid->Rows, 1);
        EXPECT_EQ(grid->Cols, 18);
    }
    EXPECT_EQ(f.grd_VisStats.TextMatrix(0, 1), "VIS_Player");
    EXPECT_EQ(f.grd_HomeStats.TextMatrix(0, 11), "HOME_Pitcher");
    EXPECT_EQ(f.grd_HomeStats.TextMatrix(0, 16), "R_");
    EXPECT_EQ(f.grd_VisStats.ColWidth(17), 500);
    EXPECT_EQ(f.grd_VisStats.ColAlignment(2), forms::flexAlignCenterTop);

    const forms::FlexGrid& line = f.grd_BoxScore;
    EXPECT_EQ(line.TextMatrix(1, 0), "Team");
    EXPECT_EQ(line.TextMatrix(0, 20), "20");
    EXPECT_EQ(line.TextMatrix(0, 23), "E");
    for (int r : {1, 2}) {
        for (int c = 21; c <= 23; ++c) EXPECT_EQ(line.TextMatrix(r, c), "0");
        EXPECT_EQ(line.TextMatrix(r, 5), "");
    }
    EXPECT_EQ(line.ColWidth(9), 350);
    for (int c = 10; c <= 20; ++c) EXPECT_EQ(line.ColWidth(c), 0);
    EXPECT_TRUE(f.db.has_value());
    EXPECT_FALSE(program().errorReport.LastReport());
}

// This test builds its own program, because the game database has to be gone before Start runs.
// The fixture's SetUp would start the program at once.
TEST(StatsWindowLoad, AMissingDatabaseIsReportedAndTheWindowStillWorks) {
    testing_support::HeadlessProgram p;
    std::filesystem::remove(p.program->services.folder.Join(platform::kGameDatabase));
    p.program->Start();
    stats::StatsForm& f = p.program->forms.Get<stats::StatsForm>();
    int reports = 0;
    for (const platform::DialogCall& call : p.io.dialogs.Messages()) {
        // rfind from position 0 matches only messages that begin with the code, so the count shows
        // the failure was reported exactly once.
        if (call.text.rfind("[ErrKLV005F-004]", 0) == 0) ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(f.db.has_value());
    // Without a database the window still lays out its line-score headings and its width.
    EXPECT_EQ(f.grd_BoxScore.TextMatrix(0, 21), "R");
    EXPECT_EQ(f.Width.Twips(), stats::kStatsWidth);
}

TEST_F(StatsWindowTest, CloseHidesTheWindowAndEnablesTheGameScreen) {
    // The game screen is disabled first, so that the test can see the close enable it again.
    main().Enabled = false;
    form().Show();
    form().lbl_Exit.Click();
    EXPECT_FALSE(form().Visible);
    EXPECT_TRUE(main().Enabled);
}

TEST_F(StatsWindowTest, GameStatsFillsBlankCountsAndShowsTheWindowCentred) {
    // No game has been filled yet, so the command opens nothing modally.
    main().mnu_Stats.Click();
    EXPECT_TRUE(p.io.modal.Opened().empty());  // no game yet

    FillGame();
    // Row 3 of the visitors has a batter (Cy Ng) but no pitcher. Only the batter's blank becomes
    // "0"; the pitcher blank stays. In home row 2, Gus Hale's blank pitcher count becomes "0".
    form().grd_VisStats.SetTextMatrix(3, 4, "");   // a batter's blank count
    form().grd_VisStats.SetTextMatrix(3, 13, "");  // no pitcher in that row: stays blank
    form().grd_HomeStats.SetTextMatrix(2, 12, "");
    // Parking the window off to the side lets the test see it moved back into place.
    form().Left = stats::kParkedLeft;
    program().forms.Get<Main_ctrls>().tb_GameInProgress.Text = "1";
    // While autoplay waits between plays the window stays hidden, but comes back into place.
    main().tmr_AutoPlayWait.Enabled = true;
    main().mnu_Stats.Click();
    EXPECT_TRUE(p.io.modal.Opened().empty());
    // A Left below the parked value shows the window was moved back, even though it was not
    // opened.
    EXPECT_LT(form().Left.Twips(), stats::kParkedLeft);

    main().tmr_AutoPlayWait.Enabled = false;
    // The hook runs while the window is shown modally and closes it, so that Click returns to the
    // test.
    p.io.modal.OnceModal("StatsForm", [](forms::Form& shown) {
        EXPECT_TRUE(shown.Visible);
        static_cast<stats::StatsForm&>(shown).lbl_Exit.Click();
    });
    main().mnu_Stats.Click();
    EXPECT_EQ(p.io.modal.Opened(), std::vector<std::string>{"StatsForm"});
    EXPECT_EQ(form().grd_VisStats.TextMatrix(3, 4), "0");
    EXPECT_EQ(form().grd_VisStats.TextMatrix(3, 13), "");
    EXPECT_EQ(form().grd_HomeStats.TextMatrix(2, 12), "0");
    // Centred means the window's left edge is the game screen's left plus half the difference of
    // the two widths.
    EXPECT_FLOAT_EQ(form().Left.Twips(),
                    main().Left.Twips() + (main().Width.Twips() - form().Width.Twips()) / 2);
}

TEST_F(StatsWindowTest, TeamNamesReachTheWindowFromTeamLoading) {
    // The second Load_Visitor reads the team name from cell (1, 2) of the player data grid. It
    // carries that name to the team label, the line score's first column and the pitching label.
    program().teams.Load_Visitor();  // no teams in the store: the names stay as they are
    program().forms.Get<teams::PlayerDataForm>().MSHFlexGrid1.SetTextMatrix(1, 2, kVisitors);
    program().teams.Load_Visitor();
    EXPECT_EQ(form().lbl_VisTeam.Caption.get(), kVisitors);
    EXPECT_EQ(form().grd_BoxScore.TextMatrix(1, 0), kVisitors);
    EXPECT_EQ(form().lbl_VisTeamPitch.Caption.get(), kVisitors);
}

class StatsEditTest : public StatsFixture {
  protected:
    // Every editing test starts with the filled game on a shown window.
    void SetUp() override {
        StatsFixture::SetUp();
        FillGame();
        form().Show();
    }
    void Edit(forms::FlexGrid& grid, int row, int col) {
        // A cell press followed by a click is how a cell is chosen. The click opens the edit box
        // only when Check1 is checked.
        grid.DeliverCellPress(row, col);
        grid.Click();
    }
    void Type(const std::string& text) {
        // Replaces the edit box's text and presses Enter (key code 13) in the box, which stores
        // the text into the selected cell.
        form().Text1.DeliverTextEdit(text);
        int enter = 13;
        form().Text1.KeyDown(enter, 0);
    }
};

TEST_F(StatsEditTest, EnterStoresTheTextAndMovesDownTheColumn) {
    form().Check1.Value = forms::vbChecked;
    forms::FlexGrid& grid = form().grd_VisStats;
    Edit(grid, 1, 10);
    EXPECT_TRUE(form().Text1.Visible);
    EXPECT_EQ(form().Text1.Text.get(), "4");
    EXPECT_EQ(form().lbl_GridSelected.Caption.get(), "V");
    // The box is laid over the selected cell: its left is the grid's left plus the cell's left,
    // and its width is the cell's width.
    EXPECT_FLOAT_EQ(form().Text1.Left.Twips(), grid.Left.Twips() + grid.CellLeft());
    EXPECT_FLOAT_EQ(form().Text1.Width.Twips(), grid.CellWidth());
    Type("5");
    EXPECT_EQ(grid.TextMatrix(1, 10), "5");
    EXPECT_EQ(grid.Row, 2);
    EXPECT_FALSE(form().Text1.Visible);

    // Enter in the visitors' grid opens the box on the next cell; on the last row it stays.
    int enter = 13;
    // Enter on the grid itself reopens the box on row 2, which the earlier Enter in the box moved
    // to.
    grid.KeyDown(enter, 0);
    Type("7");
    EXPECT_EQ(grid.TextMatrix(2, 10), "7");
    // On the last row, Enter still opens the box and stores what is typed, here an empty text, but
    // the row stays where it is.
    grid.Row = grid.Rows - 1;
    grid.KeyDown(enter, 0);
    Type("");
    EXPECT_EQ(grid.TextMatrix(grid.Rows - 1, 10), "");
    EXPECT_EQ(grid.Row, grid.Rows - 1);
}

// With Check1 unchecked, Enter (13) opens no box. Delete (46) still clears the selected cell, here
// the batter name in row 1.
TEST_F(StatsEditTest, WithoutEditGridsClicksOpenNothingButDeleteStillEmpties) {
    forms::FlexGrid& grid = form().grd_VisStats;
    Edit(grid, 1, 1);
    int enter = 13;
    grid.KeyDown(enter, 0);
    EXPECT_FALSE(form().Text1.Visible);
    int del = 46;
    grid.KeyDown(del, 0);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
}

TEST_F(StatsEditTest, AClickOnAnotherGridMovesTheBoxAndDropsWhatWasTyped) {
    form().Check1.Value = forms::vbChecked;
    Edit(form().grd_HomeStats, 1, 2);
    form().Text1.DeliverTextEdit("9");
    Edit(form().grd_BoxScore, 1, 21);
    EXPECT_EQ(form().lbl_GridSelected.Caption.get(), "grd_BoxScore");
    // The box now shows the visitors' runs, 3; the 9 typed into the home grid is never stored.
    EXPECT_EQ(form().Text1.Text.get(), "3");
    Type("12");
    EXPECT_EQ(form().grd_HomeStats.TextMatrix(1, 2), "0");
    EXPECT_EQ(form().grd_BoxScore.TextMatrix(1, 21), "12");
    EXPECT_EQ(form().grd_BoxScore.TextMatrix(1, 22), "4");  // nothing is recomputed
}

// The keys that move a grid's current cell stop at its first data row and column: PageUp and
// Ctrl+Home from the first rows reach row 1, and Enter and Delete then act on a data cell, never
// on a heading. The line score's hidden extra innings are passed over.
TEST_F(StatsEditTest, MovingKeysStopAtTheFirstDataRowAndSkipHiddenInnings) {
    using testing_support::PressGridKey;
    form().Check1.Value = forms::vbChecked;
    struct Case {
        const char* what;
        forms::FlexGrid* grid;
        std::pair<int, int> from;
        int key, shift;
        std::pair<int, int> to;
    };
    stats::StatsForm& f = form();
    const Case cases[] = {
        {"PageUp from row 2", &f.grd_VisStats, {2, 3}, platform::vbKeyPageUp, 0, {1, 3}},
        {"PageUp from row 1", &f.grd_VisStats, {1, 3}, platform::vbKeyPageUp, 0, {1, 3}},
        {"Ctrl+Home", &f.grd_VisStats, {3, 5}, platform::vbKeyHome, forms::vbCtrlMask, {1, 1}},
        {"Up from row 1", &f.grd_HomeStats, {1, 4}, platform::vbKeyUp, 0, {1, 4}},
        {"Ctrl+Home", &f.grd_HomeStats, {2, 4}, platform::vbKeyHome, forms::vbCtrlMask, {1, 1}},
        {"Left from column 1", &f.grd_HomeStats, {2, 1}, platform::vbKeyLeft, 0, {2, 1}},
        {"PageUp", &f.grd_BoxScore, {2, 5}, platform::vbKeyPageUp, 0, {1, 5}},
        {"Ctrl+Home", &f.grd_BoxScore, {2, 5}, platform::vbKeyHome, forms::vbCtrlMask, {1, 1}},
        {"Right from the ninth", &f.grd_BoxScore, {1, 9}, platform::vbKeyRight, 0, {1, stats::kRunsCol}},
        {"Left from the runs", &f.grd_BoxScore, {1, stats::kRunsCol}, platform::vbKeyLeft, 0, {1, 9}},
        {"Ctrl+End", &f.grd_BoxScore, {1, 1}, platform::vbKeyEnd, forms::vbCtrlMask, {2, stats::kErrorsCol}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid->Name() + ": " + c.what);
        // Each case presses its start cell first, so no case depends on where the previous one
        // left the cursor.
        c.grid->DeliverCellPress(c.from.first, c.from.second);
        PressGridKey(*c.grid, c.key, c.shift);
        EXPECT_EQ(std::pair(c.grid->Row.get(), c.grid->Col.get()), c.to);
    }

    // Enter opens the box over the data cell Ctrl+Home reached, and Delete empties one PageUp did.
    forms::FlexGrid& visitors = f.grd_VisStats;
    // The heading texts are taken before any key, so that the last check proves no key changed
    // them.
    const std::vector<std::string> fixed = testing_support::FixedTexts(visitors);
    visitors.DeliverCellPress(2, 2);
    PressGridKey(visitors, platform::vbKeyHome, forms::vbCtrlMask);
    PressGridKey(visitors, platform::vbKeyReturn);
    EXPECT_TRUE(f.Text1.Visible);
    EXPECT_EQ(f.Text1.Text.get(), visitors.TextMatrix(1, 1));
    // "Tom" lands in (1, 1), the cell Ctrl+Home reached from (2, 2).
    Type("Tom");
    visitors.DeliverCellPress(2, 4);
    // PageUp from (2, 4) reaches (1, 4), which Delete then empties.
    PressGridKey(visitors, platform::vbKeyPageUp);
    PressGridKey(visitors, platform::vbKeyDelete);
    EXPECT_EQ(visitors.TextMatrix(1, 1), "Tom");
    EXPECT_EQ(visitors.TextMatrix(1, 4), "");
    EXPECT_EQ(testing_support::FixedTexts(visitors), fixed);
}

TEST_F(StatsEditTest, AGridWithoutDataRowsKeepsItsHeadings) {
    form().Check1.Value = forms::vbChecked;
    // With only the heading row left, a click opens no box and the headings stay.
    form().grd_HomeStats.Rows = 1;
    form().grd_HomeStats.Click();
    EXPECT_FALSE(form().Text1.Visible);
    EXPECT_EQ(form().grd_HomeStats.TextMatrix(0, 1), "HOME_Player");

    forms::FlexGrid& visitors = form().grd_VisStats;
    visitors.Rows = 1;
    // Enter and Delete on a grid with no data row neither open the box nor clear a heading.
    for (int key : {13, 46}) visitors.KeyDown(key, 0);
    EXPECT_FALSE(form().Text1.Visible);
    EXPECT_EQ(visitors.TextMatrix(0, 1), "VIS_Player");

    // A box left open over a row that is gone stores nothing into the headings.
    FillGrid(form().grd_HomeStats, {{"", "Pitt", "1"}});
    Edit(form().grd_HomeStats, 1, 2);
    ASSERT_TRUE(form().Text1.Visible);
    // The box was opened over row 1, which this removes. Typing must then leave the heading above
    // it, "K_", untouched.
    form().grd_HomeStats.Rows = 1;
    Type("9");
    EXPECT_EQ(form().grd_HomeStats.TextMatrix(0, 2), "K_");
}

class StatsPrintTest : public StatsFixture {};

TEST_F(StatsPrintTest, PrintsTheThreeGridsAtTheirPlacesAndHidesTheWindow) {
    FillGame();
    form().Show();
    // The queued answer accepts the printer dialog the click opens.
    p.io.dialogs.QueuePrinter(true);
    form().Command2.Click();
    using Grid = platform::RecordingPrinter::PrintedGrid;
    ASSERT_EQ(p.io.printer.GridPages().size(), 1u);
    // One page holds the three grids at left 500 and tops 500, 5000 and 9500. The last number
    // matches each grid's row count here: 5, 4 and 3.
    EXPECT_EQ(p.io.printer.GridPages()[0], (std::vector<Grid>{{"grd_VisStats", 500, 500, 5},
                                                              {"grd_HomeStats", 500, 5000, 4},
                                                              {"grd_BoxScore", 500, 9500, 3}}));
    EXPECT_FALSE(form().Visible);
}

// A window opened while the game was under way, GAME OVER under it: the page shows the blank
// counts as "0" and the TOTALS rows, as a window opened after GAME OVER does, and they come once.
TEST_F(StatsPrintTest, AGameThatEndedUnderTheWindowPrintsWithItsTotals) {
    FillGame();
    // Dropping each grid's last row removes its TOTALS row, so any totals seen afterwards come
    // from the print.
    for (forms::FlexGrid* grid : {&form().grd_VisStats, &form().grd_HomeStats}) grid->Rows = grid->Rows - 1;
    form().Show();
    // GAME OVER is set after the window was shown, so the window learns of the end only when it
    // prints.
    main().lbl_GameOver.Visible = true;
    using Grid = platform::RecordingPrinter::PrintedGrid;
    // Printing twice checks that the TOTALS rows are added once: both pages must show the same row
    // counts.
    for (int print = 0; print < 2; ++print) {
        form().Show();
        p.io.dialogs.QueuePrinter(true);
        form().Command2.Click();
    }
    ASSERT_EQ(p.io.printer.GridPages().size(), 2u);
    for (const auto& page : p.io.printer.GridPages()) {
        EXPECT_EQ(page, (std::vector<Grid>{{"grd_VisStats", 500, 500, 5},
                                           {"grd_HomeStats", 500, 5000, 4},
                                           {"grd_BoxScore", 500, 9500, 3}}));
    }
    const forms::FlexGrid& home = form().grd_HomeStats;
    // Row 3 is where the removed TOTALS row stood; printing wrote it back under both the batter
    // and the pitcher names.
    EXPECT_EQ(home.TextMatrix(3, stats::kBatterNameCol), stats::kTotalsName);
    EXPECT_EQ(home.TextMatrix(3, stats::kPitcherNameCol), stats::kTotalsName);
    EXPECT_EQ(home.TextMatrix(2, stats::kStrikeoutsByCol), "0");
    EXPECT_EQ(home.TextMatrix(3, stats::kInningsPitchedCol), "9");
}

TEST_F(StatsPrintTest, PrintsNothingWithoutVisitorRowsOrWhenCancelled) {
    FillGame();
    form().grd_VisStats.Rows = 1;
    form().Show();
    // The visitors' grid has only its heading row, so the print stops before it even asks for a
    // printer.
    form().Command2.Click();
    EXPECT_TRUE(p.io.dialogs.Calls().empty());  // not even the dialog

    // Refilling brings the visitor rows back. A cancelled printer dialog then prints nothing, and
    // the window stays shown instead of being hidden.
    FillGame();
    p.io.dialogs.QueuePrinter(false);
    form().Command2.Click();
    EXPECT_TRUE(p.io.printer.GridPages().empty());
    EXPECT_TRUE(form().Visible);
}

TEST_F(StatsPrintTest, AFailedPrintJobIsTold) {
    FillGame();
    // The dialog is accepted, but the print job reports failure, which must give exactly one
    // message.
    p.io.printer.SetResult(false);
    p.io.dialogs.QueuePrinter(true);
    form().Command2.Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "The statistics could not be printed.");
}

}  // namespace
}  // namespace stats_test
