// The batters' and pitchers' lines, at-bats and sacrifices, innings pitched, and the totals rows.
#include <algorithm>
#include <vector>

#include "stats/BoxRpt.h"
#include "stats/ScoringFixture.h"
#include "teams/PlayerDataForm.h"

namespace scoring_test {
namespace {

using ScoringPlayerLines = ScoringFixture;

// The cases lay out the columns. Batter: 2 K, 3 BB, 4 single, 5 double, 6 triple, 7 home run.
// Pitcher: 12 K, 13 BB, 14 hit, and a home run also goes in 15. Only the four hits raise the
// batting side's hit count. A Flyball or an empty result writes no row for either player.
TEST_F(ScoringPlayerLines, EachResultIsCreditedToTheBatterAndThePitcher) {
    struct Case {
        const char* result;
        bool homeBats;
        int batterCol;                 // 0: no batter credit
        std::vector<int> pitcherCols;  // pitcher's columns credited
        const char* visitorHits;       // lbl_VisHit after the play
        const char* homeHits;          // lbl_HomeHit after the play
    };
    const Case cases[] = {
        {"K", false, 2, {12}, "0", "0"},      {"BB", true, 3, {13}, "0", "0"},
        {"Single", false, 4, {14}, "1", "0"}, {"Double", true, 5, {14}, "0", "1"},
        {"Triple", false, 6, {14}, "1", "0"}, {"HOME RUN!", true, 7, {14, 15}, "0", "1"},
        {"Flyball", false, 0, {}, "0", "0"},  {"", true, 0, {}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Both grids are cut back to their header row, so any player row seen afterwards was
        // written by this case alone.
        for (forms::FlexGrid* grid : {&form().grd_VisStats, &form().grd_HomeStats}) grid->Rows = 1;
        Score(0, 0);
        // The hit counts are reset through WriteUncounted, so putting them back to 0 is not taken
        // as a play.
        stats_test::WriteUncounted(program(), [&] {
            main().lbl_VisHit.Caption = "0";
            main().lbl_HomeHit.Caption = "0";
        });
        // The half decides who bats: "T" puts the visitors up and "B" the home side, and the
        // pitcher comes from the other team.
        At(2, c.homeBats ? "B" : "T");
        Batter("Bat", c.homeBats ? kHome : kVisitors);
        Pitcher("Arm", c.homeBats ? kVisitors : kHome);
        vars().PlayResult = c.result;
        scoring().AddBatterStat();
        scoring().AddPitcherStat();
        for (int col = 2; col <= 7; ++col) {
            // A credited batter has "1" in that one column and blank cells in the rest of his row;
            // an uncredited one has no row at all.
            const std::string expected = col == c.batterCol ? "1" : c.batterCol == 0 ? "<no row>" : "";
            EXPECT_EQ(BatterCell(c.homeBats, "Bat", col), expected) << "batter column " << col;
        }
        for (int col = 12; col <= 15; ++col) {
            const bool credited =
                std::find(c.pitcherCols.begin(), c.pitcherCols.end(), col) != c.pitcherCols.end();
            const std::string expected = credited ? "1" : c.pitcherCols.empty() ? "<no row>" : "";
            // The pitcher's row is found by its name in column 11 of the fielding side's grid, the
            // opposite grid to the batter's.
            EXPECT_EQ(PitcherCell(!c.homeBats, "Arm", col), expected) << "pitcher column " << col;
        }
        EXPECT_EQ(main().lbl_VisHit.Caption.get(), c.visitorHits);
        EXPECT_EQ(main().lbl_HomeHit.Caption.get(), c.homeHits);
    }
}

// Row 1 already holds a batter and row 2 holds only a pitcher in column 11, so Bo fills row 2
// without growing the grid. Cy then finds no row free of a batter and is appended as row 3.
TEST_F(ScoringPlayerLines, APlayerTakesTheFirstRowWithoutOneOfHisKindElseANewRow) {
    At(1, "T");
    forms::FlexGrid& grid = form().grd_VisStats;
    grid.Rows = 3;
    grid.SetTextMatrix(1, 1, "Ann");
    grid.SetTextMatrix(2, 11, "Pitcher only");
    Batter("Bo", kVisitors);
    vars().PlayResult = "K";
    scoring().AddBatterStat();
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_EQ(grid.TextMatrix(2, 1), "Bo");
    EXPECT_EQ(grid.TextMatrix(2, 2), "1");
    Batter("Cy", kVisitors);
    scoring().AddBatterStat();
    EXPECT_EQ(grid.Rows, 4);
    EXPECT_EQ(grid.TextMatrix(3, 1), "Cy");
    // Names that differ in case are different players; the batter of the other side is nobody's.
    Batter("ann", kVisitors);
    scoring().AddBatterStat();
    // "ann" does not match "Ann", so a fifth row is added.
    EXPECT_EQ(grid.Rows, 5);
    Batter("Ann", kHome);
    scoring().AddBatterStat();
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
}

// A blank hit count cannot be read as a number, so a single stops before the batter's row is
// written and shows a message carrying the error's tag.
TEST_F(ScoringPlayerLines, AnHitCountThatIsNoNumberFailsWithTheMessage) {
    At(1, "T");
    Batter("Bat", kVisitors);
    stats_test::WriteUncounted(program(), [&] { main().lbl_VisHit.Caption = ""; });
    vars().PlayResult = "Single";
    scoring().AddBatterStat();
    EXPECT_EQ(BatterCell(false, "Bat", 4), "<no row>");
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("[ErrKLV005F-001]"), std::string::npos);
}

// At-bats live in column 10. A walk (tb_IntBB "1") leaves the count alone and writes no row for a
// new batter. A sacrifice ends where it began, and for a batter without a row it leaves a row
// whose column 10 is blank.
TEST_F(ScoringPlayerLines, AtBatsAreCountedButNotForAWalkOrASacrifice) {
    struct Case {
        const char* name;
        const char* before;  // "<none>": the batter has no row yet
        bool walk;
        bool sacrifice;
        const char* after;
    };
    const Case cases[] = {
        {"out", "2", false, false, "3"},
        {"first at-bat", "<none>", false, false, "1"},
        {"walk", "2", true, false, "2"},
        {"walk, no row", "<none>", true, false, "<no row>"},
        {"sacrifice from 3", "3", false, true, "3"},
        {"sacrifice from 1", "1", false, true, "1"},
        {"sacrifice, no row", "<none>", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::FlexGrid& grid = form().grd_VisStats;
        grid.Rows = 1;
        // A batter with earlier at-bats gets a row seeded with that count.
        if (std::string(c.before) != "<none>") {
            grid.Rows = 2;
            grid.SetTextMatrix(1, 1, "Bat");
            grid.SetTextMatrix(1, 10, c.before);
        }
        At(3, "T");
        Batter("Bat", kVisitors);
        companion().tb_IntBB.Text = c.walk ? "1" : "0";
        // The bunt's ruling takes the at-bat back at once; the results ticker credits it and tries
        // again at the end of the play.
        if (c.sacrifice) {
            companion().tb_SacBuntSuccess.Text = "1";
            scoring().SacBunt_RemoveAtBat();
        }
        // Both counters run on each play; the expected counts hold only if HomeAtBat leaves the
        // visiting batter's row untouched.
        scoring().VisitorAtBat();
        scoring().HomeAtBat();
        // This call at the end of the play must not take the at-bat away a second time: a
        // sacrifice from 3 still ends at 3.
        scoring().SacBunt_RemoveAtBat();
        EXPECT_EQ(BatterCell(false, "Bat", 10), c.after);
        // The sacrifice flag is expected back at "0" after every case, sacrifice or not.
        EXPECT_EQ(companion().tb_SacBuntSuccess.Text.get(), "0");
    }
}

using ScoringInningsPitched = ScoringFixture;

// In the top of the 6th the home side is fielding. IP writes the leaving pitcher's figure into
// column 17 of his row. Add_Home_Pitcher then records the newcomer as the previous pitcher and
// places him in a row.
TEST_F(ScoringInningsPitched, TheLeavingPitcherGetsHisInningsAndTheNewOneARow) {
    shell::Main& m = main();
    teams::PlayerDataForm& s = program().forms.Get<teams::PlayerDataForm>();
    forms::FlexGrid& home = form().grd_HomeStats;
    home.Rows = 3;
    home.SetTextMatrix(1, 1, "Some batter");
    home.SetTextMatrix(2, 11, "Starter");
    At(6, "T", 1);
    // The bookkeeping has written the leaving pitcher's innings: 5.33 - .00.
    m.tb_InningsPitched_Home.Text = "5.33";
    s.tb_HomePreviousPitcher.Text = "Starter";
    // With no inning in progress, the figure goes to the pitcher named in tb_HomePreviousPitcher.
    companion().tb_InningInProgress.Text = "0";
    scoring().IP();
    EXPECT_EQ(PitcherCell(true, "Starter", 17), "5.33");
    s.lbl_HomePitcher.Caption = "Reliever";
    s.tb_pitcher2.Text = " 7";
    scoring().Add_Home_Pitcher();
    EXPECT_EQ(s.tb_HomePreviousPitcher.Text.get(), "Reliever");
    EXPECT_EQ(s.tb_PreviousPitcher2.Text.get(), "7");
    // Row 1 had a batter but no pitcher, so the reliever takes it instead of getting a new row;
    // the padded " 7" was expected back trimmed.
    EXPECT_EQ(home.TextMatrix(1, 11), "Reliever");
    scoring().Add_Home_Pitcher();
    EXPECT_EQ(home.Rows, 3);
    // In the first half inning the data card names him; without a row he gets a new one at the
    // bottom even where a row has no pitcher.
    home.SetTextMatrix(1, 11, "");
    // With an inning in progress, the pitcher is read from Text2, which the Pitcher helper sets.
    companion().tb_InningInProgress.Text = "1";
    Pitcher("First", kHome);
    m.tb_InningsPitched_Home.Text = "0.67";
    scoring().IP();
    EXPECT_EQ(home.Rows, 4);
    EXPECT_EQ(home.TextMatrix(3, 11), "First");
    EXPECT_EQ(home.TextMatrix(3, 17), "0.67");
    // No name, no row.
    Pitcher("", kHome);
    scoring().IP();
    EXPECT_EQ(home.Rows, 4);
}

// Each side's final figure is the outs it made in the field through the current play, less the
// mark in its lb_IP list. After the top of the 9th, home has fielded 27 outs; 27 less 5.33 (16)
// leaves 11, shown as 3.67. In the 11th with two outs, the visitors have fielded 30 + 2 = 32; less
// 6.33 (19) that is 13, shown as 4.33.
TEST_F(ScoringInningsPitched, FinalFiguresCountTheOutsActuallyMade) {
    struct Case {
        const char* name;
        int inning;
        const char* half;
        int outs;
        const char* homeMark;
        const char* visitorMark;
        const char* homeFinal;
        const char* visitorFinal;
    };
    const Case cases[] = {
        {"after the top of the 9th", 9, "T", 3, "5.33", "7.00", "3.67", "1"},
        {"after the top of the 9th, status X", 9, "X", 3, "5.33", "7.00", "3.67", "1"},
        {"walk-off with one out", 9, "B", 1, ".00", "8.00", "9", "0.33"},
        {"walk-off on the third out", 9, "B", 3, ".00", "8.00", "9", "1"},
        {"visitors win after the bottom of the 9th", 9, "B", 3, "2.33", "5.67", "6.67", "3.33"},
        {"walk-off in the 11th with two outs", 11, "B", 2, "10.00", "6.33", "1", "4.33"},
    };
    teams::PlayerDataForm& s = program().forms.Get<teams::PlayerDataForm>();
    s.lbl_HomePitcher.Caption = "H";
    s.lbl_VisPitcher.Caption = "V";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().grd_HomeStats.Rows = 2;
        form().grd_HomeStats.SetTextMatrix(1, 11, "H");
        form().grd_VisStats.Rows = 2;
        form().grd_VisStats.SetTextMatrix(1, 11, "V");
        main().lb_IP_Home.Clear();
        main().lb_IP_Home.AddItem(c.homeMark);
        main().lb_IP_Visitor.Clear();
        main().lb_IP_Visitor.AddItem(c.visitorMark);
        At(c.inning, c.half, c.outs);
        scoring().CalcIP_Final();
        EXPECT_EQ(PitcherCell(true, "H", 17), c.homeFinal);
        EXPECT_EQ(PitcherCell(false, "V", 17), c.visitorFinal);
    }
    // A missing mark fails before any cell is written.
    main().lb_IP_Home.Clear();
    // The cell is blanked so that a figure left over from the cases cannot pass for a write.
    form().grd_HomeStats.SetTextMatrix(1, 17, "");
    scoring().CalcIP_Final();
    EXPECT_EQ(PitcherCell(true, "H", 17), "");
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("[ErrKLV001F-141]"), std::string::npos);
}

// Column 17 is summed in outs and shown as innings: 5.67, 1.33 and 1 are 17 + 4 + 3 = 24 outs,
// shown as 8. Other columns are summed first and rounded after, with halves going to the even
// number: three 0.5 make 1.5, which rounds to 2, and a lone 0.5 gives 0. Blank or non-numeric
// cells add nothing.
TEST_F(ScoringInningsPitched, ColumnsSumBeforeRoundingAndInningsInOuts) {
    struct Case {
        int col;
        std::vector<const char*> cells;
        double sum;
    };
    const Case cases[] = {
        {17, {"5.67", "1.33", "1"}, 8},
        {17, {".33", ".33", ".33"}, 1},
        {17, {"6.33", "2.67"}, 9},
        {17, {"0.67", "0.67"}, 1.33},
        {17, {"8.33", "", "x"}, 8.33},
        {2, {"1", "2", "", "Ann"}, 3},
        {2, {"0.5", "0.5", "0.5"}, 2},
        {2, {"0.5"}, 0},
        {2, {"1.5"}, 2},
    };
    for (const Case& c : cases) {
        forms::FlexGrid& grid = form().grd_VisStats;
        grid.Rows = 1;
        for (const char* cell : c.cells) {
            grid.Rows = grid.Rows + 1;
            grid.SetTextMatrix(grid.Rows - 1, c.col, cell);
        }
        EXPECT_DOUBLE_EQ(stats::Scoring::SumGridColumn(grid, c.col), c.sum) << c.col << " " << c.cells.size();
    }
}

// The totals row sums each column over the three player rows. Column 10 gives 4 + 3 + 4 = 11,
// column 17 gives 24 outs shown as 8, and both name columns read TOTALS.
TEST_F(ScoringInningsPitched, TheTotalsRowsComeOnceInWhiteBold) {
    forms::FlexGrid& grid = form().grd_VisStats;
    grid.Rows = 4;
    const std::vector<std::vector<std::string>> rows = {
        {"", "Ann", "1", "0", "1", "0", "0", "0", "0", "0", "4", "Cal", "5", "2", "7", "1", "3", "5.67"},
        {"", "Bo", "0", "1", "0", "1", "0", "0", "0", "1", "3", "Dee", "1", "0", "2", "0", "1", "1.33"},
        {"", "Cy", "2", "0", "0", "0", "0", "1", "0", "1", "4", "Eve", "", "", "", "", "", "1"},
    };
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 18; ++col) grid.SetTextMatrix(r + 1, col, rows[r][col]);
    }
    // The home grid, with only its header row, still gets a totals row, so Rows goes from 1 to 2.
    form().grd_HomeStats.Rows = 1;
    scoring().TotalFinalStats();
    ASSERT_EQ(grid.Rows, 5);
    const std::vector<std::string> totals = {"",  "TOTALS", "3",      "1", "1", "1", "0", "1", "0",
                                             "2", "11",     "TOTALS", "6", "2", "9", "1", "4", "8"};
    for (int col = 0; col < 18; ++col) {
        EXPECT_EQ(grid.TextMatrix(4, col), totals[col]) << col;
        grid.Row = 4;
        grid.Col = col;
        EXPECT_EQ(grid.CellForeColor.get(), forms::vbWhite);
        EXPECT_TRUE(grid.CellFontBold.get());
    }
    EXPECT_EQ(form().grd_HomeStats.Rows, 2);
    // A second call finds the totals row already there and adds none.
    scoring().TotalFinalStats();
    EXPECT_EQ(grid.Rows, 5);
}

// With the game over, a double-click on the ballpark fills blank player cells with "0" and adds
// the totals row. The box report opens only once the data card's visiting-team caption names a
// team.
TEST_F(ScoringInningsPitched, TheBallparkDoubleClickOpensTheBoxReportWhenATeamIsLoaded) {
    forms::FlexGrid& grid = form().grd_VisStats;
    grid.Rows = 2;
    grid.SetTextMatrix(1, 1, "Ann");
    grid.SetTextMatrix(1, 11, "Cal");
    main().lbl_GameOver.Visible = true;
    main().Picture2.DblClick();
    EXPECT_EQ(grid.TextMatrix(1, 2), "0");
    EXPECT_EQ(grid.TextMatrix(1, 17), "0");
    EXPECT_EQ(grid.TextMatrix(grid.Rows - 1, 1), "TOTALS");
    // The caption is still blank here, so no modal form is opened.
    EXPECT_TRUE(p.io.modal.Opened().empty());
    program().forms.Get<teams::PlayerDataForm>().lbl_VisitingTeam.Caption = "*" + kVisitors;
    main().Picture2.DblClick();
    EXPECT_EQ(p.io.modal.Opened(), (std::vector<std::string>{"BoxRpt"}));
}

}  // namespace
}  // namespace scoring_test
