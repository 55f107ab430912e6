/*
 * Tests ResultsTicker_StolenBase. The steal line is added to TickerText after "\r\n*", with no
 * space, and PlayText is cleared. On a steal, the fixture's statistics grid for the batting team
 * credits the runner with a stolen base in column 8, keyed by the name in column 1. When a caught
 * stealing makes the third out, the half inning is summed up and the sides change. Each grid
 * starts with four rows, with the names and SB columns empty below a header row.
 */
#include <string>

#include "playbyplay/PlayByPlayFixture.h"

namespace playbyplay_test {
namespace {

class StolenBaseTest : public PlayByPlayFixture {
  protected:
    // Both grids get four rows, at least 11 columns, empty name and SB cells, and a header in row
    // 0.
    StolenBaseTest() {
        for (forms::FlexGrid* grid : {&stats().grd_VisStats, &stats().grd_HomeStats}) {
            grid->Rows = 4;
            if (grid->Cols < 11) grid->Cols = 11;
            for (int r = 0; r < 4; ++r) {
                grid->SetTextMatrix(r, 1, "");
                grid->SetTextMatrix(r, 8, "");
            }
            grid->SetTextMatrix(0, 1, "VIS_Player");
            grid->SetTextMatrix(0, 8, "SB");
        }
    }
    // A green back colour marks the base as occupied, and the label names the runner.
    void Runner(forms::Label& base, forms::Label& label, const std::string& name) {
        base.BackColor = forms::vbGreen;
        label.Caption = name;
    }
};

// The runner is found by name, else the first row without a name, else a new row.
TEST_F(StolenBaseTest, ASuccessfulStealIsCreditedToTheRunnersRow) {
    // Case 1 finds Rex in row 2 and raises his SB from 1 to 2. Case 2 finds him in the home grid
    // with no SB yet, which gives 1. Case 3 puts him in row 1, the first row without a name. Case
    // 4 has every row named, so he is added as row 4.
    struct Case {
        int teamAtBat;
        bool second;
        const char* presetName;  // row 2's name
        const char* presetSb;
        bool fillGrid;  // no row without a name
        int row;
        const char* sb;
    };
    const Case cases[] = {
        {1, false, "Rex Runner", "1", false, 2, "2"},
        {2, true, "Rex Runner", "", false, 2, "1"},
        {1, false, "Other", "3", false, 1, "1"},
        {1, false, "Other", "3", true, 4, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        forms::FlexGrid& grid = c.teamAtBat == 1 ? stats().grd_VisStats : stats().grd_HomeStats;
        grid.Rows = 4;
        for (int r = 1; r < 4; ++r) grid.SetTextMatrix(r, 1, c.fillGrid ? "Filler" + std::to_string(r) : "");
        grid.SetTextMatrix(2, 1, c.presetName);
        grid.SetTextMatrix(2, 8, c.presetSb);
        vars().TeamAtBat = static_cast<std::int16_t>(c.teamAtBat);
        // The name in Text1[1] must be the batting team's name for any credit to be given, as the
        // next test shows.
        main().Text1[1].Text = c.teamAtBat == 1 ? "Harbor" : "Bay";
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
            base->BackColor = forms::vbWhite;
        if (c.second) {
            Runner(main().lbl_2B, main().lbl_2Brunner, "Rex Runner");
        } else {
            Runner(main().lbl_1B, main().lbl_1Brunner, "Rex Runner");
        }
        vars().PlayText = "Rex Runner is SAFE at 2nd with a stolen base!";
        vars().TickerText.clear();

        pbp().ResultsTicker_StolenBase();

        EXPECT_EQ(vars().TickerText, "\r\n*Rex Runner is SAFE at 2nd with a stolen base!");
        EXPECT_EQ(vars().PlayText, "");
        EXPECT_EQ(grid.TextMatrix(c.row, 1), "Rex Runner");
        EXPECT_EQ(grid.TextMatrix(c.row, 8), c.sb);
    }
}

// With the team name not matching, no row of the visitors' grid gets the runner's name.
TEST_F(StolenBaseTest, NoCreditWhenTheStatisticsTeamIsNotTheBattersTeam) {
    Runner(main().lbl_1B, main().lbl_1Brunner, "Rex Runner");
    main().Text1[1].Text = "Elsewhere";
    pbp().ResultsTicker_StolenBase();
    for (int r = 0; r < stats().grd_VisStats.Rows; ++r)
        EXPECT_NE(stats().grd_VisStats.TextMatrix(r, 1), "Rex Runner");
}

// A caught stealing for the third out closes the half inning with its summary, so the next
// summary counts only its own runs, hits and errors.
TEST_F(StolenBaseTest, ACaughtStealingThirdOutSumsUpTheHalfInning) {
    // This is the third out in T4, with 18 total outs. The summary reads "After 3.5", since (18 +
    // 3) / 6 = 3.5, and one owned runner gives 1 LOB. Total outs become 18 + 3 = 21.
    main().tb_OUTS.Text = "3";
    main().tb_INN.Text = "4";
    main().tb_INN_status.Text = "T";
    main().tb_TOTAL_OUTS.Text = "18";
    main().lbl_VisitorScore.Caption = "2";
    main().lbl_HomeScore.Caption = "1";
    main().lb_PitcherOwnedRunner.AddItem("X=Pete Pitch");
    vars().HalfInningRuns = 1;
    vars().HalfInningHits = 2;
    vars().PlayText = "Rex Runner is caught stealing 2nd--he's OUT!";

    pbp().ResultsTicker_StolenBase();

    EXPECT_EQ(vars().TickerText,
              "\r\n*Rex Runner is caught stealing 2nd--he's OUT!\r\n******************** [End T4]\r\n_____ "
              "After 3.5 [ "
              "1 Runs, 2 Hits, 0 Errors, 1 LOB ]       Score:   Harbor    2,     Bay    1\r\n" +
                  std::string(54, '-'));
    EXPECT_EQ(vars().HalfInningRuns + vars().HalfInningHits, 0);
    EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 0);
    // The box shows the steal line; the banner waits for the next refresh.
    EXPECT_EQ(main().lb_ResultsTicker.Text.get(), "\r\n*Rex Runner is caught stealing 2nd--he's OUT!");
    // The sides changed: the home team bats with none out, and the scoreboard shows it.
    EXPECT_EQ(vars().TeamAtBat, 2);
    EXPECT_EQ(main().tb_INN_status.Text.get(), "B");
    EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), "21");
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_EQ(main().lbl_ScoreboardOuts.Caption.get(), "0");
    EXPECT_FALSE(program().errorReport.LastReport()) << program().errorReport.LastReport()->code;
}

}  // namespace
}  // namespace playbyplay_test
