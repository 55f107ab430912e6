#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atbat/AtBat.h"
#include "flow/FlowFixture.h"
#include "flow/Tables.h"
#include "lineups/PlayerEntry.h"
#include "play/outs/Outs.h"
#include "state/Colours.h"
#include "support/RosterChanges.h"

namespace flow_test {
namespace {

TEST_F(FlowTest, FirstNextUpStartsTheGameWithTheHomeTeamInTheField) {
    const std::string leadoff = store().lb_Team1Players.List(0);
    const std::string second = store().lb_Team1Players.List(1);
    NextUp();

    EXPECT_TRUE(p.io.dialogs.Messages().empty()) << LastText();
    EXPECT_EQ(vars().TeamAtBat, 1);
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "1");
    EXPECT_TRUE(main().lbl_PlayBall.Visible.get());
    EXPECT_FALSE(main().lbl_Command3.Enabled.get());
    EXPECT_FALSE(store().Enabled.get());
    EXPECT_EQ(main().lbl_TeamAtBat.Caption.get(), main().lbl_VisitorTeam.Caption.get());
    // The home defense stands on the field with its fielding percentages.
    EXPECT_EQ(main().lbl_Pitch.Caption.get(), store().lbl_HomePitcher.Caption.get());
    for (forms::Label* fielder : {&main().lbl_Catch, &main().lbl_1st, &main().lbl_SS, &main().lbl_RF})
        EXPECT_NE(fielder->Caption.get(), "");
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(basic::Val(ctrls().tb_FieldPosition[i].Text), 0.5);
    }
    // The leadoff man is on the batter's card and the order has moved on by one.
    const std::string name = leadoff.substr(0, leadoff.rfind('='));
    EXPECT_EQ(main().Text1[0].Text.get(), name);
    EXPECT_EQ(main().lbl_Batter.Caption.get(), name);
    EXPECT_EQ(main().fra_RangeData[0].Caption.get(), name);
    EXPECT_EQ(main().Text2[0].Text.get(), store().lbl_HomePitcher.Caption.get());
    EXPECT_EQ(store().lb_Team1Players.List(0), second);
    EXPECT_EQ(store().lb_Team1Players.List(8), leadoff);
    EXPECT_EQ(main().lbl_PitcherFatigue.Caption.get(), ctrls().tb_HomePitcherFatigue.Text.get());
    // The pitcher's platoon figures are those of the pitcher now on the card.
    EXPECT_DOUBLE_EQ(vars().PitcherVsRight, basic::Val(main().Text2[3].Text));
    EXPECT_DOUBLE_EQ(vars().PitcherVsLeft, basic::Val(main().Text2[16].Text));
    EXPECT_DOUBLE_EQ(vars().BatterVsRight, basic::Val(main().Text1[18].Text));
}

TEST_F(FlowTest, WithoutABallparkNothingChanges) {
    main().Picture2.Picture = "";
    main().lbl6sideA.Caption = "4";
    NextUp();
    EXPECT_EQ(LastText(), flow::kLoadBallpark);
    EXPECT_EQ(main().lbl6sideA.Caption.get(), "4");
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "0");
}

// A starting pitcher missing on either side: the click says what to do and changes nothing, and
// once he is set the game starts with its first-pitch setup.
TEST_F(FlowTest, AMissingStartingPitcherLeavesTheGameAsItWas) {
    for (forms::Label* starter : {&store().lbl_HomePitcher, &store().lbl_VisPitcher}) {
        SCOPED_TRACE(starter->Name());
        const std::string name = starter->Caption;
        starter->Caption = "";
        main().lbl6sideA.Caption = "4";
        main().lbl_Command3.Enabled = true;
        p.io.dialogs.ClearCalls();
        p.io.sound.Clear();
        NextUp();
        ASSERT_EQ(p.io.dialogs.Messages().size(), 1u);
        EXPECT_EQ(p.io.dialogs.LastMessage()->text, flow::kStartersMissingText);
        EXPECT_EQ(p.io.dialogs.LastMessage()->title, flow::kStartersMissingTitle);
        EXPECT_TRUE(p.io.sound.Calls().empty());
        EXPECT_EQ(main().lbl6sideA.Caption.get(), "4");
        EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "0");
        EXPECT_TRUE(main().lbl_Command3.Enabled.get());
        EXPECT_TRUE(store().Enabled.get());
        EXPECT_EQ(main().Text1[0].Text.get(), "");
        EXPECT_FALSE(main().lbl_PlayBall.Visible.get());
        starter->Caption = name;
    }
    p.io.dialogs.ClearCalls();
    NextUp();
    EXPECT_TRUE(p.io.dialogs.Messages().empty()) << LastText();
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "1");
    EXPECT_TRUE(main().lbl_PlayBall.Visible.get());
    EXPECT_TRUE(main().lb_NowBatting.Enabled.get());
    EXPECT_EQ(ctrls().tb_InningInProgress.Text.get(), "1");
}

// A staff list emptied by pitching changes, its last man on the mound, is a staff used up: the game
// goes on with him. Only a side with neither a staff nor a pitcher has had no pitchers loaded.
TEST_F(FlowTest, AnEmptyStaffStopsTheGameOnlyWithNobodyOnTheMound) {
    NextUp();
    struct Case {
        forms::ListBox* staff;
        forms::Label* pitcher;
        bool onTheMound;
    };
    const Case cases[] = {{&store().lb_VisPitchers, &store().lbl_VisPitcher, true},
                          {&store().lb_HomePitchers, &store().lbl_HomePitcher, true},
                          {&store().lb_VisPitchers, &store().lbl_VisPitcher, false},
                          {&store().lb_HomePitchers, &store().lbl_HomePitcher, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.staff->Name() + (c.onTheMound ? " used up" : " never loaded"));
        const std::vector<std::string> staff = Items(*c.staff);
        const std::string pitcher = c.pitcher->Caption;
        c.staff->Clear();
        if (!c.onTheMound) c.pitcher->Caption = "";
        main().lbl_Command3.Enabled = true;
        p.io.dialogs.ClearCalls();
        NextUp();
        if (c.onTheMound) {
            EXPECT_TRUE(p.io.dialogs.Messages().empty()) << LastText();
            EXPECT_FALSE(main().lbl_Command3.Enabled.get());
        } else {
            EXPECT_EQ(LastText(), flow::kPitchersNotLoaded);
            EXPECT_TRUE(main().lbl_Command3.Enabled.get());
        }
        for (const std::string& item : staff) c.staff->AddItem(item);
        c.pitcher->Caption = pitcher;
    }
}

TEST_F(FlowTest, AnOpenWindowRefusesAfterTheResets) {
    store().Show();
    main().lbl6sideA.Caption = "4";
    main().lbl_Command3.Enabled = true;
    NextUp();
    EXPECT_EQ(LastText(), flow::kCloseForm);
    EXPECT_EQ(main().lbl6sideA.Caption.get(), "0");
    EXPECT_EQ(main().MSFlexGrid1[0].TextMatrix(1, 1), "0");
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "0");
}

TEST_F(FlowTest, DuplicatePositionCodesGiveThePositionMessageAndAnotherTry) {
    forms::ListBox& home = store().lb_Team2Players;
    const std::string first = home.List(0);
    home.SetList(
        1, home.List(1).substr(0, home.List(1).rfind('=')) + "=" + [&] {
            std::string code = first.substr(first.rfind('=') + 1);
            for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return code;
        }());
    main().lbl_Command3.Enabled = true;
    NextUp();
    const auto last = p.io.dialogs.LastMessage();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->title, flow::kPositionTitle);
    EXPECT_TRUE(store().Visible.get());
    EXPECT_TRUE(store().Enabled.get());
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    // Each lineup is checked by itself; items without "=" are passed over.
    home.SetList(1, "Nobody");
    store().Hide();
    p.io.dialogs.ClearCalls();
    NextUp();
    EXPECT_NE(LastText(), flow::kPositionText);
}

TEST_F(FlowTest, ALineupNameWithoutARowStopsBeforeTheCardTakesAnotherRow) {
    NextUp();  // the game is under way, the first batter on the card
    const std::string lastBatter = main().Text1[0].Text;
    forms::ListBox& visitors = store().lb_Team1Players;
    // Away from the visitors' half: bring them back to bat with a stranger at the head.
    visitors.SetList(0, "Nobody Known=LF");
    main().lbl_Command3.Enabled = true;
    p.io.dialogs.ClearCalls();
    NextUp();
    ASSERT_TRUE(p.io.dialogs.LastMessage());
    EXPECT_EQ(p.io.dialogs.LastMessage()->title, flow::kPositionTitle);
    EXPECT_EQ(main().Text1[0].Text.get(), lastBatter);
    EXPECT_EQ(visitors.List(0), "Nobody Known=LF");  // not rotated
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    EXPECT_TRUE(store().Enabled.get());
}

TEST_F(FlowTest, APrefixOfTheCatchersNameIsNoMatch) {
    NextUp();
    forms::ListBox& visitors = store().lb_Team1Players;
    const std::string entry = visitors.List(0);
    const std::string name = entry.substr(0, entry.rfind('='));
    // "<name>x=C": its first Len-3 characters are the name of another player.
    visitors.SetList(0, name + "x=C");
    main().lbl_Command3.Enabled = true;
    p.io.dialogs.ClearCalls();
    NextUp();
    ASSERT_TRUE(p.io.dialogs.LastMessage());
    EXPECT_EQ(p.io.dialogs.LastMessage()->title, flow::kPositionTitle);
    EXPECT_NE(main().Text1[0].Text.get(), name);
}

TEST_F(FlowTest, AnEmptyPitchingTableSaysSoAndLeavesNextUpUsable) {
    store().MSHFlexGrid2.SetTextMatrix(1, 1, "");
    NextUp();
    EXPECT_EQ(LastText(), flow::kPitchersMissingText);
    EXPECT_TRUE(main().lbl_Command3.Enabled.get());
    EXPECT_TRUE(store().Enabled.get());
}

// Every player of a lineup sent to the bench before the first pitch (a second New Game, the nine
// dragged onto the bench, the rosters window put away with its menu): "Next Up..." asks for nine
// players and starts nothing, and once the lineup is mended the game starts as usual.
TEST_F(FlowTest, AnEmptyLineupAsksForNinePlayersAndLeavesNextUpUsable) {
    for (forms::ListBox* lineup : {&store().lb_Team1Players, &store().lb_Team2Players}) {
        SCOPED_TRACE(lineup->Name());
        const std::vector<std::string> order = Items(*lineup);
        const std::vector<std::string> bench = Items(store().lb_Team1Roster);
        lineup->Clear();
        main().lbl_Command3.Enabled = true;
        p.io.dialogs.ClearCalls();
        NextUp();
        ASSERT_EQ(p.io.dialogs.Messages().size(), 1u) << LastText();  // no error box after it
        EXPECT_EQ(p.io.dialogs.LastMessage()->text, flow::kLineupSizeText);
        EXPECT_EQ(p.io.dialogs.LastMessage()->title, flow::kLineupSizeTitle);
        EXPECT_TRUE(store().Visible.get());
        EXPECT_TRUE(store().Enabled.get());
        EXPECT_TRUE(main().lbl_Command3.Enabled.get());
        EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "0");
        EXPECT_EQ(Items(store().lb_Team1Roster), bench);
        for (const std::string& entry : order) lineup->AddItem(entry);
        store().Hide();
    }
    p.io.dialogs.ClearCalls();
    NextUp();
    EXPECT_TRUE(p.io.dialogs.Messages().empty()) << LastText();
    EXPECT_EQ(ctrls().tb_GameInProgress.Text.get(), "1");
}

// Under continuous autoplay the wait after a play (or the one the game screen starts with) may not
// have ticked yet when the player clicks "Next Up...": that click starts the plate appearance the
// wait was to start, and the tick must not prepare another one on top of it and skip a batter.
TEST_F(FlowTest, AClickBeforeThePendingAutoplayWaitPreparesOnePlateAppearance) {
    options().Check7.Value = forms::vbChecked;
    const std::string leadoff = store().lb_Team1Players.List(0);
    const std::string second = store().lb_Team1Players.List(1);
    main().tmr_AutoPlayWait.Enabled = true;
    main().lbl_Command3.Click();
    p.io.clock.Advance(20);

    EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled.get());
    EXPECT_EQ(main().Text1[0].Text.get(), leadoff.substr(0, leadoff.rfind('=')));
    EXPECT_EQ(store().lb_Team1Players.List(0), second);
}

// A stretch outcome decided on the last play whose tick has not come yet when "Next Up..." is
// clicked: it is applied to that play before the new plate appearance, or dropped when that play
// never reached its base move, and never waits to land on a later hit.
TEST_F(FlowTest, NextUpSettlesAPendingStretchOnItsOwnPlay) {
    NextUp();
    auto batterOnFirst = [&] {
        main().lb_BaseRunner.Clear();
        for (const char* item : {".", ".", ".", "Al Able"}) main().lb_BaseRunner.AddItem(item);
        main().lbl_1Brunner.Caption = "Al Able";
        main().lbl_1B.BackColor = flow::kBaseOccupied;
        ctrls().tb_RawHit.Text = "OUT";  // he was thrown out stretching his single
        main().Timer7.Enabled = true;
        main().lbl_Command3.Enabled = true;
    };
    batterOnFirst();
    vars().BatterMoveDone = true;
    vars().PitcherMoveDone = true;
    NextUp();
    EXPECT_FALSE(main().Timer7.Enabled.get());
    EXPECT_EQ(main().lbl_1Brunner.Caption.get(), ".");
    EXPECT_EQ(main().lbl_1B.BackColor.get(), flow::kBaseEmpty);

    batterOnFirst();
    vars().BatterMoveDone = false;  // the play ended before the hit's base move
    vars().PitcherMoveDone = false;
    NextUp();
    EXPECT_FALSE(main().Timer7.Enabled.get());
    EXPECT_EQ(main().lbl_1Brunner.Caption.get(), "Al Able");
    EXPECT_EQ(main().lbl_1B.BackColor.get(), flow::kBaseOccupied);
}

// A misplayed grounder ends its play while the ball still rolls to the fielder, and "Next Up..." is
// back at once. The player who clicks it then, continuous autoplay ticked or not, after a change in
// the rosters window or none, brings up the batter due: the ball's arrival settles the last play
// first, and nothing that arrival starts brings up another batter on top of him.
struct RollingGrounderCase {
    const char* name;
    bool autoplay;
    // The kind of change made in the rosters window while the ball rolls, as the whole-game routine
    // makes them in turn (0 a pitching change, 1 a pinch runner for the man on first); -1 none.
    int change;
};

class RollingGrounderTest : public FlowTest, public ::testing::WithParamInterface<RollingGrounderCase> {};

TEST_P(RollingGrounderTest, NextUpBringsUpTheBatterDue) {
    const RollingGrounderCase& c = GetParam();
    NextUp();
    // The shortstop misplays the leadoff man's grounder: he is safe on first, the play is over and
    // the ball is still on its way.
    p.io.random.QueueDraw(6);
    p.io.random.QueueDraw(1000);
    program().outs.Groundout_Location();
    ASSERT_TRUE(main().Timer2.Enabled.get());
    ASSERT_TRUE(main().lbl_Command3.Enabled.get());
    if (c.change >= 0) {
        testing_support::RosterChanges changes;
        changes.turn = c.change;
        ASSERT_EQ(testing_support::MakeRosterChange(p, changes), "");
        ASSERT_EQ(changes.made.size(), 1u);
    }
    options().Check7.Value = c.autoplay ? forms::vbChecked : forms::vbUnchecked;
    forms::ListBox& lineup = store().lb_Team1Players;
    const std::string due = lineups::NamePart(lineup.List(0));

    main().lbl_Command3.Click();
    p.io.clock.Advance(50);

    EXPECT_EQ(main().Text1[0].Text.get(), due);
    EXPECT_EQ(lineups::NamePart(lineup.List(lineup.ListCount() - 1)), due);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_FALSE(main().Timer2.Enabled.get());
    EXPECT_FALSE(main().tmr_AutoPlayWait.Enabled.get());
    // The refresh the last play's end started has named the batter due and stopped.
    EXPECT_FALSE(main().tmr_BaserunnerRefresh.Enabled.get());
}

INSTANTIATE_TEST_SUITE_P(NextUp, RollingGrounderTest,
                         ::testing::Values(RollingGrounderCase{"ByHand", false, -1},
                                           RollingGrounderCase{"OnAutoplay", true, -1},
                                           RollingGrounderCase{"ByHandAfterAPinchRunner", false, 1},
                                           RollingGrounderCase{"OnAutoplayAfterAPinchRunner", true, 1},
                                           RollingGrounderCase{"ByHandAfterAPitchingChange", false, 0},
                                           RollingGrounderCase{"OnAutoplayAfterAPitchingChange", true, 0}),
                         [](const ::testing::TestParamInfo<RollingGrounderCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(FlowTest, ParkDepthAtTheBoundary) {
    for (const auto& [gap, deep] : {std::pair{6150.0f, false}, std::pair{6151.0f, true}}) {
        SCOPED_TRACE(gap);
        vars().WallSlope = 0;
        main().lbl_BottomWall[3].Top = 1000;
        main().lbl_Catch.Top = 1000 + gap;
        NextUp();
        EXPECT_EQ(static_cast<bool>(vars().DeepPark), deep);
        EXPECT_EQ(static_cast<bool>(vars().ShallowPark), !deep);
        EXPECT_DOUBLE_EQ(vars().WallSlope, deep ? 2.0 : 0.0);
    }
}

TEST_F(FlowTest, BaseLightsFromTheRunnersAndTheQueue) {
    main().lbl_1Brunner.Caption = ".";
    main().lbl_2Brunner.Caption = "Runner";
    main().lbl_3Brunner.Caption = ".";
    flow().ShowBasesFromRunners();
    EXPECT_EQ(main().lbl_1B.BackColor.get(), flow::kBaseEmpty);
    EXPECT_EQ(main().lbl_2B.BackColor.get(), flow::kBaseOccupied);
    EXPECT_EQ(main().lbl_3B.BackColor.get(), flow::kBaseEmpty);
    main().lb_BaseRunner.Clear();
    for (const char* item : {".", "Third", ".", "."}) main().lb_BaseRunner.AddItem(item);
    flow().ShowBasesFromQueue();
    EXPECT_EQ(main().lbl_3B.BackColor.get(), flow::kBaseOccupied);
    EXPECT_EQ(main().lbl_2B.BackColor.get(), flow::kBaseOccupied);  // never turned white here
    EXPECT_EQ(main().lbl_1B.BackColor.get(), flow::kBaseEmpty);
}

TEST_F(FlowTest, SwitchHitterBatsOppositeThePitchersArm) {
    NextUp();
    for (const auto& [arm, side] : {std::pair{"L", "R"}, std::pair{"R", "L"}}) {
        SCOPED_TRACE(arm);
        forms::FlexGrid& batting = store().MSHFlexGrid3;
        const std::string head = store().lb_Team1Players.List(0);
        for (int r = 1; r < batting.Rows; ++r) {
            if (batting.TextMatrix(r, 1) == head.substr(0, head.rfind('=')))
                batting.SetTextMatrix(r, 12, "B");
        }
        forms::FlexGrid& pitching = store().MSHFlexGrid2;
        for (int r = 1; r < pitching.Rows; ++r) pitching.SetTextMatrix(r, 9, arm);
        main().lbl_Command3.Enabled = true;
        NextUp();
        EXPECT_EQ(main().Text1[11].Text.get(), side);
    }
}

}  // namespace
}  // namespace flow_test
