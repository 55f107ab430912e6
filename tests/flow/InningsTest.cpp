/*
 * Drives the change of sides through WhosAtBat after the fixture's first "Next Up...", and the
 * game screen's timer-run watches by advancing the fake clock. The checks cover the change itself:
 * the batting side moving between 1 and 2, the inning and its T/B status, the total outs, base
 * lights, pitchers and team colours. They also cover the end of the game, extra-inning columns,
 * autoplay stops and guards, Ctrl+F12, the walk-off watch, the out lights, team colours and fonts,
 * the nine-player check and the intentional walk.
 */
#include <gtest/gtest.h>

#include "flow/FlowFixture.h"
#include "flow/Tables.h"
#include "shell/Tables.h"
#include "state/Colours.h"

namespace flow_test {
namespace {

TEST_F(FlowTest, BelowThreeOutsNothingChanges) {
    NextUp();
    // Below three outs, WhosAtBat leaves the batting side at 1 and the total outs at 0.
    for (const char* outs : {"0", "1", "2"}) {
        main().tb_OUTS.Text = outs;
        flow().WhosAtBat();
        EXPECT_EQ(vars().TeamAtBat, 1);
        EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), "0");
    }
}

TEST_F(FlowTest, ThreeOutsChangeSidesOnceAndTheInningsFollow) {
    NextUp();
    main().lbl_1B.BackColor = flow::kBaseOccupied;
    ThirdOut();
    // This second call finds 0 outs, so the total stays at 3 rather than reaching 6.
    flow().WhosAtBat();  // a second call finds 0 outs
    EXPECT_EQ(vars().TeamAtBat, 2);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), "3");
    // The inning stays "1" with status "B": the bottom of the same inning.
    EXPECT_EQ(main().tb_INN.Text.get(), "1");
    EXPECT_EQ(main().tb_INN_status.Text.get(), "B");
    EXPECT_EQ(main().lbl_1B.BackColor.get(), flow::kBaseEmpty);
    // An asterisk in front of a team's name marks the side now batting.
    EXPECT_EQ(main().lbl_HomeTeam.Caption.get(), "*" + store().lbl_TeamName2.Caption.get());
    EXPECT_EQ(main().lbl_VisitorTeam.Caption.get(), store().lbl_TeamName1.Caption.get());
    EXPECT_EQ(main().lbl_TeamAtBat.Caption.get(), main().lbl_HomeTeam.Caption.get());
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    EXPECT_EQ(main().lbl_Pitch.Caption.get(), store().lbl_VisPitcher.Caption.get());
    EXPECT_EQ(main().Text2[0].Text.get(), store().lbl_VisPitcher.Caption.get());
    EXPECT_EQ(main().lb_NowBatting.List(0), store().lb_Team2Players.List(0));
    // The base-runner queue always keeps four items.
    EXPECT_EQ(main().lb_BaseRunner.ListCount(), 4);
    // The visitors now field: their colours on the fielders, the home colours on the batter.
    EXPECT_EQ(main().lbl_SS.BackColor.get(), main().lbl_VisitorTeam.BackColor.get());
    EXPECT_EQ(main().lbl_Batter.BackColor.get(), main().lbl_HomeTeam.BackColor.get());

    // The home counter is read before the home team's half in the field ends, so the check below
    // can expect it to grow by one.
    const std::string homeCounter = ctrls().tb_HomeFatigueCounter.Text;
    ThirdOut();
    EXPECT_EQ(vars().TeamAtBat, 1);
    EXPECT_EQ(main().tb_INN.Text.get(), "2");
    EXPECT_EQ(main().tb_INN_status.Text.get(), "T");
    EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), "6");
    EXPECT_EQ(basic::Val(ctrls().tb_HomeFatigueCounter.Text), basic::Val(homeCounter) + 1);
    // ".960" is FatigueFactor(2) in the format FlowTablesTest checks: 24.2 / 25.2 ≈ .960.
    EXPECT_EQ(main().lbl_PitcherFatigue.Caption.get(), ".960");
    EXPECT_EQ(main().lbl_VisitorTeam.Caption.get(), "*" + store().lbl_TeamName1.Caption.get());
}

TEST_F(FlowTest, AFieldingPitcherWithoutARowCopiesNothingAndSendsTheUserToTheRosters) {
    NextUp();
    std::vector<std::string> card;
    for (int k = 0; k < 20; ++k) card.push_back(main().Text2[k].Text);
    const std::string storedRow = store().tb_pitcher1.Text;
    // No row of the pitching table carries this name. The side still changes, but the card and the
    // stored row are left as they were.
    store().lbl_VisPitcher.Caption = "Nobody Of That Name";
    ThirdOut();
    EXPECT_EQ(vars().TeamAtBat, 2);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(main().Text2[k].Text.get(), card[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(store().tb_pitcher1.Text.get(), storedRow);
    const auto message = p.io.dialogs.LastMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->title, flow::kPositionTitle);
    // The rosters window is shown and enabled so the user can fix the pitcher, and "Next Up..."
    // stays clickable.
    EXPECT_TRUE(store().Visible);
    EXPECT_TRUE(store().Enabled);
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
}

TEST_F(FlowTest, AGameEndedByTheThirdOutTakesItsRunnersOffTheField) {
    struct Case {
        const char* status;
        const char* visitors;
        const char* home;
        int teamAfter;
    };
    // The home team ahead after the top of the ninth; the visitors ahead after the bottom.
    for (const Case& c : {Case{"T", "2", "5", 2}, Case{"B", "5", "2", 1}}) {
        SCOPED_TRACE(c.status);
        NextUp();
        vars().TeamAtBat = std::string(c.status) == "T" ? 1 : 2;
        main().lbl_GameOver.Visible = false;
        main().tb_INN.Text = "9";
        main().tb_INN_status.Text = c.status;
        // 48 outs is eight full innings of six, with 3 more for the top of the 9th reaching 51.
        main().tb_TOTAL_OUTS.Text = std::string(c.status) == "T" ? "48" : "51";
        main().lbl_VisitorScore.Caption = c.visitors;
        main().lbl_HomeScore.Caption = c.home;
        main().lb_BaseRunner.Clear();
        for (const char* item : {".", "Third_Man", ".", "First_Man"}) main().lb_BaseRunner.AddItem(item);
        main().lbl_1Brunner.Caption = "First_Man";
        main().lbl_3Brunner.Caption = "Third_Man";
        for (forms::Label* runner : {&main().lbl_1Brunner, &main().lbl_3Brunner}) runner->Visible = true;
        main().lbl_1B.BackColor = flow::kBaseOccupied;
        main().lbl_3B.BackColor = flow::kBaseOccupied;

        ThirdOut();
        ASSERT_TRUE(main().lbl_GameOver.Visible.get());
        // The outs stay at 3 on the board; a later look at them closes no other half inning.
        flow().WhosAtBat();
        EXPECT_EQ(main().tb_OUTS.Text.get(), "3");
        // The third out is counted only once: 48 becomes 51, or 51 becomes 54, and the later
        // WhosAtBat adds nothing.
        EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), std::string(c.status) == "T" ? "51" : "54");
        // The side still changes once: to 2 after the top of the inning, and to 1 after the
        // bottom.
        EXPECT_EQ(vars().TeamAtBat, c.teamAfter);
        EXPECT_EQ(main().tb_INN.Text.get(), "9");
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
            EXPECT_EQ(base->BackColor.get(), flow::kBaseEmpty) << base->Name();
        for (forms::Label* runner : {&main().lbl_1Brunner, &main().lbl_2Brunner, &main().lbl_3Brunner}) {
            EXPECT_EQ(runner->Caption.get(), ".") << runner->Name();
            EXPECT_FALSE(runner->Visible.get()) << runner->Name();
        }
        ASSERT_EQ(main().lb_BaseRunner.ListCount(), 4);
        // All four queue slots end up as ".", including the two that held runners.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(main().lb_BaseRunner.List(i), ".");
    }
}

TEST_F(FlowTest, ExtraInningsWidenTheLineScoreUpToTheTwentieth) {
    NextUp();
    forms::FlexGrid& lineScore = statistics().grd_BoxScore;
    for (int inning : {9, 10, 19, 20}) {
        SCOPED_TRACE(inning);
        vars().TeamAtBat = 2;
        main().tb_INN.Text = std::to_string(inning);
        ThirdOut();
        // The column after each finished inning is widened, up to column 20. Ending the 20th would
        // need column 21, so that check is skipped.
        if (inning + 1 <= 20) {
            EXPECT_EQ(lineScore.ColWidth(inning + 1), flow::kExtraInningWidth);
        }
    }
    // before is -1 when the grid has no column 21; in that case the width check below is skipped.
    const int before = lineScore.Cols > 21 ? lineScore.ColWidth(21) : -1;
    vars().TeamAtBat = 2;
    main().tb_INN.Text = "20";
    ThirdOut();
    EXPECT_EQ(main().tb_INN.Text.get(), "21");
    if (before >= 0) {
        EXPECT_EQ(lineScore.ColWidth(21), before);
    }
}

TEST_F(FlowTest, AutoplayStopsAtTheChosenHalfInning) {
    NextUp();
    options().Check7.Value = forms::vbChecked;
    options().Combo1.Text = "Top 2";
    // After the first third out the bottom of the 1st starts, which does not match "Top 2", so
    // autoplay stays on.
    ThirdOut();  // bottom of the 1st begins
    EXPECT_EQ(options().Check7.Value.get(), forms::vbChecked);
    ThirdOut();  // top of the 2nd begins
    EXPECT_EQ(options().Check7.Value.get(), forms::vbUnchecked);

    options().Check7.Value = forms::vbChecked;
    // StopChoice gives nothing for "Top 1", so the two third outs below never switch autoplay off.
    options().Combo1.Text = "Top 1";  // not a choice the list offers
    ThirdOut();
    ThirdOut();
    EXPECT_EQ(options().Check7.Value.get(), forms::vbChecked);
}

TEST_F(FlowTest, TheAutoplayWaitTicksOnceAndPlaysOnlyWhileTheGuardsHold) {
    options().Check7.Value = forms::vbChecked;
    options().cmb_Speed.Text = "7";
    main().tmr_AutoPlayWait.Enabled = true;
    // Twenty clock units let the wait tick once. It turns itself off, takes its interval from the
    // speed box, and runs "Next Up...".
    p.io.clock.Advance(20);
    EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled.get());
    EXPECT_EQ(main().tmr_AutoPlayWait.Interval.get(), 7);
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "1");  // "Next Up..." ran
    EXPECT_EQ(main().lbl6sideA.Visible.get(), false);      // and the die was rolled at once

    // The batter on the card is saved first; an unchanged card under each guard shows that no new
    // plate appearance was prepared.
    const std::string batter = main().Text1[0].Text;
    struct Guard {
        const char* name;
        std::function<void()> set, clear;
    };
    const Guard guards[] = {
        {"game over", [&] { main().lbl_GameOver.Visible = true; },
         [&] { main().lbl_GameOver.Visible = false; }},
        {"options open", [&] { options().Show(); }, [&] { options().Hide(); }},
        {"autoplay off", [&] { options().Check7.Value = forms::vbUnchecked; },
         [&] { options().Check7.Value = forms::vbChecked; }},
        {"rosters open", [&] { store().Show(); }, [&] { store().Hide(); }},
    };
    for (const Guard& g : guards) {
        SCOPED_TRACE(g.name);
        g.set();
        main().tmr_AutoPlayWait.Enabled = true;
        p.io.clock.Advance(20);
        EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled.get());
        EXPECT_EQ(main().Text1[0].Text.get(), batter);
        // Each guard is undone before the next one, so each is tested by itself.
        g.clear();
    }
}

TEST_F(FlowTest, StopCancelsThePendingNextUp) {
    options().Check7.Value = forms::vbChecked;
    main().tmr_AutoPlayWait.Enabled = true;
    main().lbl_Stop.Click();
    EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled.get());
    EXPECT_EQ(options().Check7.Value.get(), forms::vbUnchecked);
    EXPECT_FALSE(main().lbl_Stop.Visible.get());
}

TEST_F(FlowTest, CtrlF12StopsThePlayEveryTime) {
    // The stop is run twice to show that it still works after a first stop.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        main().lbl_Command3.Enabled = false;
        main().Timer5.Enabled = true;
        main().Picture2.ScaleMode = forms::vbPixels;
        // lbl_DX is set to a colour other than kCyan so the change made by the stop can be seen.
        main().lbl_DX.BackColor = 255;
        p.io.keys.Press(platform::vbKeyControl);
        p.io.keys.Press(platform::vbKeyF12);
        // Both keys are held while the clock moves, and only then released.
        p.io.clock.Advance(5);
        p.io.keys.Release(platform::vbKeyF12);
        p.io.keys.Release(platform::vbKeyControl);
        EXPECT_TRUE(main().lbl_Command3.Enabled.get());
        EXPECT_FALSE(main().Timer5.Enabled.get());
        EXPECT_TRUE(main().Timer3.Enabled.get());
        EXPECT_EQ(main().Picture2.ScaleMode.get(), forms::vbTwips);
        EXPECT_EQ(main().lbl_DX.BackColor.get(), flow::kCyan);
    }
    // Ctrl alone stops nothing.
    main().lbl_Command3.Enabled = false;
    p.io.keys.Press(platform::vbKeyControl);
    p.io.clock.Advance(5);
    EXPECT_FALSE(main().lbl_Command3.Enabled.get());
}

TEST_F(FlowTest, InningsElapsedFollowsTheScoreboard) {
    for (const auto& [inning, outs, elapsed] :
         {std::tuple{"1", "2", 0.67}, std::tuple{"5", "1", 4.33}, std::tuple{"9", "0", 8.0}}) {
        // Elapsed innings are (inning - 1) + outs / 3 to two places. Inning 1 with 2 outs gives
        // 0.67, inning 5 with 1 out gives 4.33, and inning 9 with 0 outs gives 8.0.
        main().tb_INN.Text = inning;
        main().tb_OUTS.Text = outs;
        p.io.clock.Advance(2);
        EXPECT_DOUBLE_EQ(vars().InningsElapsed, elapsed);
    }
}

TEST_F(FlowTest, WalkOffWatchBoundaries) {
    struct Case {
        const char* inning;
        const char* totalOuts;
        const char* status;
        const char* visitors;
        const char* home;
        bool ends;
    };
    // The game ends only in the 9th inning or later, with at least 51 total outs, in the bottom
    // half, and with the home team ahead. Fifty outs, the 8th inning, the top half or a tie all
    // fail. The 12th inning with 69 outs passes.
    const Case cases[] = {
        {"9", "51", "B", "3", "4", true},  {"9", "50", "B", "3", "4", false},
        {"8", "51", "B", "3", "4", false}, {"9", "51", "T", "3", "4", false},
        {"9", "51", "B", "4", "4", false}, {"12", "69", "B", "0", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inning) + " " + c.totalOuts + " " + c.status + " " + c.visitors + "-" +
                     c.home);
        ctrls().tmr_AlwaysRefresh.Enabled = true;
        main().tb_INN.Text = c.inning;
        main().tb_TOTAL_OUTS.Text = c.totalOuts;
        main().tb_INN_status.Text = c.status;
        main().lbl_VisitorScore.Caption = c.visitors;
        main().lbl_HomeScore.Caption = c.home;
        p.io.clock.Advance(2);
        // When the game ends, the watch turns tmr_AlwaysRefresh off; otherwise it leaves it
        // running.
        EXPECT_EQ(ctrls().tmr_AlwaysRefresh.Enabled.get(), !c.ends);
    }
}

TEST_F(FlowTest, OutLightsAndEmptyRunnerLabels) {
    for (const auto& [outs, first, second] :
         {std::tuple{"1", shell::kOutLit, IdleColour}, std::tuple{"2", shell::kOutLit, shell::kOutLit},
          std::tuple{"3", IdleColour, IdleColour}}) {
        main().lbl_ScoreboardOuts.Caption = outs;
        p.io.clock.Advance(2);
        EXPECT_EQ(main().shp_out1.FillColor.get(), first);
        EXPECT_EQ(main().shp_out2.FillColor.get(), second);
    }
    main().lbl_2Brunner.Caption = ".";
    main().lbl_2Brunner.Visible = true;
    // With Check4 ticked, a runner label that shows "." stays visible; unticked, the watch hides
    // it.
    options().Check4.Value = forms::vbChecked;
    p.io.clock.Advance(2);
    EXPECT_TRUE(main().lbl_2Brunner.Visible.get());
    options().Check4.Value = forms::vbUnchecked;
    p.io.clock.Advance(2);
    EXPECT_FALSE(main().lbl_2Brunner.Visible.get());
}

TEST_F(FlowTest, TeamColoursFollowTheSideInTheField) {
    vars().TeamAtBat = 1;
    main().lbl_HomeTeam.BackColor = 0;
    main().lbl_HomeTeam.ForeColor = 255;
    main().lbl_VisitorTeam.BackColor = 0x00FF00;
    main().lbl_VisitorTeam.ForeColor = 0;
    main().lbl_SS.BackColor = 123;
    // SetVisitorTeamColor is called while the visitors bat, so the fielders keep their colour.
    flow().SetVisitorTeamColor();  // the visitors bat: the field stays as it is
    EXPECT_EQ(main().lbl_SS.BackColor.get(), 123);
    flow().SetHomeTeamColor();
    // SetHomeTeamColor paints the fielders with the home colours and the runners with the
    // visitors' back colour.
    EXPECT_EQ(main().lbl_SS.BackColor.get(), 0);
    EXPECT_EQ(main().lbl_SS.ForeColor.get(), 255);
    EXPECT_EQ(main().lbl_1Brunner.BackColor.get(), 0x00FF00);
    forms::FlexGrid& lineScore = statistics().grd_BoxScore;
    lineScore.Row = 2;
    lineScore.Col = 0;
    EXPECT_EQ(lineScore.CellBackColor.get(), 1);  // black shows as 1 in the line score
    EXPECT_EQ(statistics().lbl_HomeTeam.BackColor.get(), 0);
    lineScore.Row = 1;
    EXPECT_EQ(lineScore.CellForeColor.get(), 1);  // the visitors' black text too
    store().tb_HomeBackColor.Text = "&H80000005&";
    flow().SetHomeTeamColor();
    // The hex colour "&H80000005&" is read as a signed 32-bit value: 0x80000005 - 2^32 =
    // -2147483643.
    EXPECT_EQ(options().tb_HomeBackColor.Text.get(), "-2147483643");
}

TEST_F(FlowTest, TeamFontsKeepBoldAndItalic) {
    main().lbl_LF.FontItalic = true;
    main().lbl_HomeTeam.FontName = "Courier New";
    main().lbl_HomeTeam.FontSize = 12;
    // The home font name and size are copied to the fielders and runners, while their own italic
    // setting is kept.
    flow().SetHomeTeamFont();
    EXPECT_EQ(main().lbl_LF.FontName.get(), "Courier New");
    EXPECT_EQ(main().lbl_3Brunner.FontSize.get(), 12);
    EXPECT_TRUE(main().lbl_LF.FontItalic.get());
}

TEST_F(FlowTest, DefenseNeedsNinePlayers) {
    forms::ListBox& home = store().lb_Team2Players;
    // Removing one player leaves eight, so Home_Defense shows the lineup-size message, opens the
    // rosters and leaves the fielders as they were.
    home.RemoveItem(8);
    main().lbl_SS.Caption = "Kept";
    flow().Home_Defense();
    EXPECT_EQ(LastText(), flow::kLineupSizeText);
    EXPECT_TRUE(store().Visible.get());
    EXPECT_EQ(main().lbl_SS.Caption.get(), "Kept");
}

TEST_F(FlowTest, IntentionalWalkChargesTheBatterToThePitcher) {
    NextUp();
    const std::string batter = main().Text1[0].Text;
    const std::string pitcher = main().Text2[0].Text;
    main().lb_PitcherOwnedRunner.Clear();
    // pbx_Reset records a walk. PlayText holds "BB", seven dots and the batter's name, the batter
    // is charged to the pitcher as "batter=pitcher" in the cleared list, and the batter label is
    // emptied.
    flow().pbx_Reset();
    EXPECT_EQ(vars().PlayResult, "BB");
    EXPECT_EQ(vars().PlayText, "BB......." + batter);
    EXPECT_EQ(main().lb_PitcherOwnedRunner.List(0), batter + "=" + pitcher);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), "");
}

}  // namespace
}  // namespace flow_test
