// The end of the motion: the fielding test, the order of its steps, and the fielding errors over
// the eight base states.
#include "BallInPlayFixture.h"

namespace ballinplay_test {
namespace {

class BallFieldingTest : public BallInPlayFixture {
  protected:
    void SetUp() override {
        NewPlateAppearance();
        main().tb_OUTS.Text = "0";
        main().lbl_LF.Caption = "Lou Left";
        main().lbl_CF.Caption = "Cy Center";
        main().lbl_SS.Caption = "Sam Short";
        main().lbl_1st.Caption = "Fred First";
    }
    // A fly ball decided on the batter's card with the range roll `roll` against a flyout range of
    // 600 to 700.
    void FlyBall(const char* zone, int roll, int outKind = 1) {
        main().lbl_BatterStats.BackColor = CardUsedColour;
        main().MSFlexGrid1[0].SetTextMatrix(4, 5, "600");
        main().MSFlexGrid1[0].SetTextMatrix(4, 6, "700");
        main().lbl_value2.Caption = std::to_string(roll);
        vars().OutKind = static_cast<std::int16_t>(outKind);
        vars().HitZone = zone;
        vars().BallKind = "Flyout";
    }
    void Popup(const char* spot) {
        main().lbl_BatterStats.BackColor = CardUsedColour;
        vars().OutKind = 6;
        vars().BallKind = "Popout";
        vars().HitZone = spot;
        ctrls().tb_PopoutStatus.Text = "1";
        ctrls().tb_Popout_Loc.Text = spot;
    }
    int Outs() { return static_cast<int>(basic::Val(main().tb_OUTS.Text.get())); }
};

TEST_F(BallFieldingTest, TheFieldingPercentageTimesAThousandCatchesThatManyRolls) {
    ctrls().tb_FieldPosition[6].Text = ".985";
    FlyBall("LC", 650);  // "LC" is the left fielder's
    Draws({985});
    ball().MotionEnd();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(main().ErrorBases, 0);

    NewPlateAppearance();
    main().tb_OUTS.Text = "0";
    vars().ErrorRecorded = false;
    FlyBall("LC", 650);
    Draws({986});
    ball().MotionEnd();
    EXPECT_EQ(Outs(), 0);
    EXPECT_EQ(main().ErrorBases, 2);
    EXPECT_EQ(vars().ErrorPlayText, "ERR7--Lou Left gets turned around on the play! 2 base error!");
    // The error path finished the play: its sentence stands once in the ticker, in place of the
    // play line, and nothing is left pending.
    EXPECT_EQ(vars().FlyErrorPending, 0);
    EXPECT_TRUE(
        vars().TickerText.ends_with("\r\n* ERR7--Lou Left gets turned around on the play! 2 base error!"))
        << vars().TickerText;
    EXPECT_EQ(vars().TickerText.find("ERR7"), vars().TickerText.rfind("ERR7"));
    EXPECT_EQ(vars().ErrorLabelColour, "255");
    EXPECT_EQ(main().lbl_2B.BackColor.get(), forms::vbGreen);  // the batter on second

    // An empty percentage reads 0: every ball is an error; 1.000 never fails.
    for (const auto& [pct, roll, out] : {std::tuple{"", 1, 0}, std::tuple{"1.000", 1000, 1}}) {
        NewPlateAppearance();
        SetBases("", "", "");
        main().tb_OUTS.Text = "0";
        ctrls().tb_FieldPosition[7].Text = pct;
        FlyBall("CFR", 650);
        Draws({roll});
        ball().MotionEnd();
        EXPECT_EQ(Outs(), out) << pct;
    }
}

TEST_F(BallFieldingTest, OnlyAFlyBallInsideTheFlyoutRangeIsTested) {
    for (const auto& [roll, tested] :
         {std::pair{600, true}, std::pair{700, true}, std::pair{599, false}, std::pair{701, false}}) {
        SCOPED_TRACE(roll);
        main().tb_OUTS.Text = "0";
        FlyBall("RF", roll);
        if (tested) Draws({1});
        ball().MotionEnd();
        EXPECT_EQ(Outs(), tested ? 1 : 0);
        EXPECT_EQ(p.io.random.Pending(), 0u);
    }
    // On a hit-and-run the card test is skipped; the hit-and-run's own test runs once.
    main().tb_OUTS.Text = "0";
    ctrls().tb_HitNRun.Text = "1";
    FlyBall("RF", 650);
    main().lbl_BatterStats.BackColor = IdleColour;
    main().lbl_PitcherStats.BackColor = CardUsedColour;
    Draws({1});
    ball().MotionEnd();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(p.io.random.Pending(), 0u);
}

TEST_F(BallFieldingTest, ADroppedPopupIsTheShortstopsErrorAndEndsTheSteps) {
    for (int i = 0; i < 9; ++i) ctrls().tb_FieldPosition[i].Text = "1.000";
    ctrls().tb_FieldPosition[5].Text = ".500";
    SetBases("", "Ron", "");
    Popup("SS");
    options().Check3.Value = forms::vbChecked;
    main().Ob.Visible = false;
    main().lbl_GameOver.Visible = true;
    main().tb_OUTS.Text = "4";
    Draws({501});
    ball().MotionEnd();
    EXPECT_EQ(vars().PopupComment, "ERR6--Popup to SS---Sam Short drops the ball! 1 base error!");
    EXPECT_EQ(vars().ErrorPlayText, vars().PopupComment);
    EXPECT_EQ(main().ErrorBases, 1);
    EXPECT_EQ(Queue(), ".|.|Ron|Al Able|");  // the runner on second stays there
    // None of the later steps ran: the outs and the ball are as they were.
    EXPECT_EQ(main().tb_OUTS.Text.get(), "4");
    EXPECT_FALSE(main().Ob.Visible);
}

TEST_F(BallFieldingTest, ACaughtHitAndRunPopupWithTheBlueMarkDoublesOffTheRunnerOnFirst) {
    ctrls().tb_HitNRun.Text = "1";
    ctrls().tb_HitNRun.BackColor = 0xFF0000;
    SetBases("Ron", "", "");
    Popup("2B");
    Draws({1});
    ball().MotionEnd();
    EXPECT_EQ(Outs(), 2);
    EXPECT_EQ(Queue(), ".|.|.|.|");
    EXPECT_EQ(Bases(), 0);

    // With a runner on second too, only the catch counts.
    NewPlateAppearance();
    ctrls().tb_HitNRun.Text = "1";
    ctrls().tb_HitNRun.BackColor = 0xFF0000;
    main().tb_OUTS.Text = "0";
    SetBases("Ron", "Sue", "");
    Popup("2B");
    Draws({1});
    ball().MotionEnd();
    EXPECT_EQ(Outs(), 1);
    EXPECT_EQ(Bases(), 3);
}

TEST_F(BallFieldingTest, ADroppedHitAndRunPopupMarksTheMoveRed) {
    ctrls().tb_HitNRun.Text = "1";
    ctrls().tb_FieldPosition[2].Text = ".100";
    vars().PopupComment = "the hit-and-run's sentence";
    SetBases("Ron", "", "");
    Popup("1B");
    Draws({500});
    ball().MotionEnd();
    EXPECT_EQ(ctrls().tb_HitNRun.BackColor.get(), 255);
    EXPECT_EQ(vars().PopupComment,
              "ERR3--Popup to 1B---Fred First takes his eyes of the ball! 1 base error!");
    // The hit-and-run moves the runner and the batter one base each, not the one-base error.
    EXPECT_EQ(Queue(), ".|.|Ron|Al Able|");
}

TEST_F(BallFieldingTest, AfterTheGameIsOverFourOutsShowAsThreeAndHomeRunBallsDisappear) {
    main().lbl_GameOver.Visible = true;
    main().tb_OUTS.Text = "4";
    vars().BallKind = "Homer";
    options().Check3.Value = forms::vbChecked;
    ball().MotionEnd();
    EXPECT_EQ(main().tb_OUTS.Text.get(), "3");
    EXPECT_FALSE(main().Ob.Visible);

    main().lbl_GameOver.Visible = false;
    vars().BallKind = "Double";
    ball().MotionEnd();
    EXPECT_TRUE(main().Ob.Visible);  // the sticking ball stays where it landed
    options().Check3.Value = forms::vbUnchecked;
    ball().MotionEnd();
    EXPECT_FALSE(main().Ob.Visible);
}

// The batter to first and the runners he forces one base on, with their replay codes (batter,
// from first, second and third).
TEST_F(BallFieldingTest, TheOneBaseErrorOverTheEightBaseStates) {
    struct Case {
        const char* first;
        const char* second;
        const char* third;
        int bases;
        const char* queue;
        int runs;
        const char* codes;
    };
    const Case cases[] = {
        {"", "", "", 1, ".|.|.|Al Able|", 0, "b_0E1|||"},
        {"A", "", "", 3, ".|.|A|Al Able|", 0, "b_0E1|1_2||"},
        {"", "B", "", 3, ".|.|B|Al Able|", 0, "b_0E1|||"},
        {"", "", "C", 5, ".|C|.|Al Able|", 0, "b_0E1|||"},
        {"A", "B", "", 7, ".|B|A|Al Able|", 0, "b_0E1|1_2|2_3|"},
        {"A", "", "C", 7, ".|C|A|Al Able|", 0, "b_0E1|1_2||"},
        {"", "B", "C", 7, ".|C|B|Al Able|", 0, "b_0E1|||"},
        {"A", "B", "C", 7, "C|B|A|Al Able|", 1, "b_0E1|1_2|2_3|3_H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        SetBases(c.first, c.second, c.third);
        main().lbl_VisitorScore.Caption = "0";
        main().lb_PitcherOwnedRunner.Clear();
        main().ErrorBases = 0;
        main().ReplayMoves = {};
        ball().ERR_Base_Move();
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(Queue(), c.queue);
        const auto& r = main().ReplayMoves;
        EXPECT_EQ(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3], c.codes);
        EXPECT_EQ(main().lbl_1Brunner.Caption.get(), "Al Able");
        EXPECT_EQ(main().lbl_3Brunner.Caption.get(), main().lb_BaseRunner.List(1));
        EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), std::to_string(c.runs));
        EXPECT_EQ(main().lb_PitcherOwnedRunner.List(0), "Al Able=Pete Pitch");
        EXPECT_EQ(main().ErrorBases, 1);
        EXPECT_EQ(vars().ErrorLabelColour, "255");
    }
}

// The batter to second, the runner from first to third and the others home, with the runners'
// replay codes (from first, second and third).
TEST_F(BallFieldingTest, TheTwoBaseErrorOverTheEightBaseStates) {
    struct Case {
        const char* first;
        const char* second;
        const char* third;
        int bases;
        const char* queue;
        int runs;
        const char* codes;
    };
    const Case cases[] = {
        {"", "", "", 2, ".|.|Al Able|.|", 0, "||"},
        {"A", "", "", 6, ".|A|Al Able|.|", 0, "1_3||"},
        {"", "B", "", 2, "B|.|Al Able|.|", 1, "|2_H|"},
        {"", "", "C", 2, ".|.|Al Able|.|", 1, "||3_H"},  // the scored item holds the old second base
        {"A", "B", "", 6, "B|A|Al Able|.|", 1, "1_3|2_H|"},
        {"A", "", "C", 6, ".|A|Al Able|.|", 1, "1_3||3_H"},
        {"", "B", "C", 2, "B|.|Al Able|.|", 2, "|2_H|3_H"},
        {"A", "B", "C", 6, "B|A|Al Able|.|", 2, "1_3|2_H|3_H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        SetBases(c.first, c.second, c.third);
        main().ReplayMoves = {};
        vars().TeamAtBat = 2;
        main().lbl_HomeScore.Caption = "3";
        main().lb_PitcherOwnedRunner.Clear();
        for (const char* owned : {"R1=P", "R2=P"}) main().lb_PitcherOwnedRunner.AddItem(owned);
        ball().ERR_Base_Move2();
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(Queue(), c.queue);
        const auto& r = main().ReplayMoves;
        EXPECT_EQ(r[1] + "|" + r[2] + "|" + r[3], c.codes);
        EXPECT_EQ(main().lbl_2Brunner.Caption.get(), "Al Able");
        EXPECT_EQ(main().lbl_HomeScore.Caption.get(), std::to_string(3 + c.runs));
        // Each run takes the oldest owned entry; the batter's comes last.
        ASSERT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 3 - c.runs);
        EXPECT_EQ(main().lb_PitcherOwnedRunner.List(2 - c.runs), "Al Able=Pete Pitch");
    }
}

TEST_F(BallFieldingTest, AnErrorIsChargedOnceToTheFieldingSide) {
    vars().TeamAtBat = 2;
    vars().ErrorRecorded = false;
    ball().RecordError();
    ball().RecordError();
    EXPECT_EQ(main().lbl_VisitorErrors.Caption.get(), "1");
    EXPECT_EQ(main().lbl_HomeErrors.Caption.get(), "0");
    vars().TeamAtBat = 1;
    vars().ErrorRecorded = false;
    ball().RecordError();
    EXPECT_EQ(main().lbl_HomeErrors.Caption.get(), "1");
}

TEST_F(BallFieldingTest, AFlyBallDroppedOnAPlayCallLosesItsComment) {
    vars().ErrorRecorded = false;
    ctrls().tb_HitNRun.Text = "1";
    vars().PopupComment = "sentence";
    vars().HitZone = "xRF";
    main().lbl_RF.Caption = "Rick Right";
    ball().ERR_Flyout();
    EXPECT_EQ(vars().PopupComment, "");
    EXPECT_EQ(vars().ErrorPlayText, "ERR9--Rick Right misjudges the ball! 2 base error!");
    EXPECT_EQ(main().lbl_VisitorErrors.Caption.get(), "0");
    EXPECT_EQ(main().lbl_HomeErrors.Caption.get(), "1");
}

}  // namespace
}  // namespace ballinplay_test
