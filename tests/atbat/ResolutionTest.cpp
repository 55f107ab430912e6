// The resolution on the chosen card: the hit test, the hit types, the no-hit results and the play
// calls, with the draws scripted.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "AtBatFixture.h"
#include "platform/TextFile.h"
#include "stats/StatsForm.h"

namespace atbat_test {
namespace {

class ResolutionTest : public AtBatFixture {
  protected:
    void SetUp() override { NewPlateAppearance(); }
    void Draws(std::initializer_list<int> draws) {
        for (int d : draws) p.io.random.QueueDraw(d);
    }
};

TEST_F(ResolutionTest, AHitRollAtTheThresholdIsAHitOneAboveIsNot) {
    // Against a right-hander the batter's .280 makes 280 the threshold.
    Draws({1, 2, 9, 1, 1});  // the autoplay draw, a ground single, its comment and outfielder, the variant
    Resolve(1, 280, 500);
    EXPECT_EQ(vars().ResultColour, "Green");
    EXPECT_EQ(vars().PlayResult, "Single");
    EXPECT_EQ(vars().BatterHitRoll, 500);
    EXPECT_EQ(vars().BatterRangeRoll, 500);
    EXPECT_EQ(main().lbl_BatterStats.BackColor.get(), CardUsedColour);
    EXPECT_EQ(Lit(0), "Si");
    EXPECT_EQ(p.io.random.Pending(), 0u);

    NewPlateAppearance();
    Draws({1});
    p.io.random.QueueRnd(0.5);  // the no-hit roll kept for the saved game
    Draws({1});                 // a fly ball
    Resolve(1, 281, 500);
    EXPECT_EQ(vars().ResultColour, "Yellow");
    EXPECT_EQ(vars().PlayResult, "Flyball");
    EXPECT_EQ(vars().OutKind, 1);
    EXPECT_EQ(Lit(0), "FO!");
    EXPECT_EQ(vars().BatterNoHitTop, 471);  // 1 - .280 + 0 + 470, rounded
    EXPECT_EQ(vars().BatterNoHitRoll, 236);
}

TEST_F(ResolutionTest, FatigueScalesTheRollAndCorrectsTheBattersTestNumber) {
    main().lbl_PitcherFatigue.Caption = ".960";
    Draws({1, 2, 1});
    Resolve(1, 290, 100);
    EXPECT_EQ(main().lbl_value.Caption.get(), "278");  // 278.4
    EXPECT_EQ(vars().BatterHitRoll, 100);              // the counter is 1: no correction

    NewPlateAppearance();
    ctrls().tb_HomeFatigueCounter.Text = "3";
    ctrls().tb_HomePitcherFatigue.Text = ".924";
    main().lbl_PitcherFatigue.Caption = ".924";
    Draws({77, 2, 1});
    Resolve(1, 13, 5);
    EXPECT_EQ(vars().BatterHitRoll, 77);  // 5 - 7.6 is below 0: the draw
    EXPECT_EQ(main().lbl_value.Caption.get(), "12");

    NewPlateAppearance();  // the pitcher's card is never corrected
    Draws({77, 2, 1});
    Resolve(4, 13, 5);
    EXPECT_EQ(vars().PitcherHitRoll, 5);
}

TEST_F(ResolutionTest, ThePitchersCardPicksTheAverageByTheBattersSide) {
    struct Case {
        const char* side;
        int hitRoll;
        const char* result;
    };
    // ARM R: "B" and "l" bat left against him (.260); "R" faces his .250.
    const Case cases[] = {{"B", 260, "Green"},
                          {"B", 261, "Yellow"},
                          {"l", 260, "Green"},
                          {"R", 250, "Green"},
                          {"R", 251, "Yellow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " " + std::to_string(c.hitRoll));
        NewPlateAppearance();
        main().Text1[11].Text = c.side;
        const bool hit = std::string(c.result) == "Green";
        Draws({1});
        if (hit) {
            Draws({1});  // the double's advance variant
        } else {
            p.io.random.QueueRnd(0.5);
            Draws({1});  // the groundout's kind
        }
        Resolve(4, c.hitRoll, 700);  // a double on a hit, a groundout otherwise
        EXPECT_EQ(p.io.random.Pending(), 0u);
        EXPECT_EQ(vars().PitcherResultColour, c.result);
    }
}

TEST_F(ResolutionTest, HitTypesMoveTheRunnerQueue) {
    struct Case {
        int rangeRoll;
        std::initializer_list<int> draws;  // after the autoplay draw
        const char* queue;
        const char* lit;
        const char* word;
    };
    // The draws: the single's kind, the comment, the zone or the ground single's outfielder, the
    // advance variant; a triple-range roll first draws triple or double; a home run's kind last.
    const Case cases[] = {
        {100, {2, 9, 1, 1}, "R3|R2|R1|Al Able|", "Si", "Single"},  // every runner one base
        {100, {1, 9, 3, 2}, "R2|R1|.|Al Able|", "Si", "Single"},   // an outfield single, two bases
        {700, {5, 3, 1}, "R2|R1|Al Able|.|", "DO", "Double"},
        {700, {5, 3, 2}, "R1|.|Al Able|.|", "DO", "Double"},  // every runner scores
        {890, {45, 10, 3}, "R1|Al Able|.|.|", "TR", "Triple"},
        {890, {46, 5, 3, 1}, "R2|R1|Al Able|.|", "DO", "Double"},  // most triple-range rolls are doubles
        {1001, {9, 2, 1}, "R3|R2|R1|Al Able|", "Si", "Single"},    // no range: a ground single
        {950, {9, 3, 1}, ".|.|.|.|", "HR", "HOME RUN!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangeRoll);
        NewPlateAppearance();
        SetBases("R1", "R2", "R3");
        main().lb_PitcherOwnedRunner.Clear();
        Draws({1});
        Draws(c.draws);
        Resolve(1, 1, c.rangeRoll);
        EXPECT_EQ(Queue(), c.queue);
        EXPECT_EQ(Lit(0), c.lit);
        EXPECT_EQ(vars().PlayResult, c.word);
        EXPECT_EQ(main().lb_PitcherOwnedRunner.List(0), "Al Able=Pete Pitch");
        EXPECT_EQ(Bases(), 7);  // the bases change when the ball lands
        EXPECT_EQ(p.io.random.Pending(), 0u);
    }
    EXPECT_EQ(main().lbl_1Brunner.Caption.get(), ".");
    EXPECT_TRUE(main().lbl_1Brunner.Visible.get());  // a home run leaves the labels where they are
    EXPECT_EQ(vars().BatterHomerFlag, "Green");
    EXPECT_EQ(vars().BatterSingleFlag, "White");
}

TEST_F(ResolutionTest, WalksByBaseStateOnBothCards) {
    struct Case {
        const char* first;
        const char* second;
        const char* third;
        int bases;
        const char* queue;
        const char* batterCodes;
        const char* pitcherCodes;
    };
    const Case cases[] = {
        {"", "", "", 1, ".|.|.|Al Able|", "b_1|||", "b_1|||"},
        {"A", "", "", 3, ".|.|A|Al Able|", "b_1|1_2||", "b_1|1_2||"},
        {"", "B", "", 3, ".|.|B|Al Able|", "b_1||2_2|", "b_1|||"},
        {"", "", "C", 5, ".|C|.|Al Able|", "b_1|||3_3", "b_1|||"},
        {"A", "B", "", 7, ".|B|A|Al Able|", "b_1|1_2|2_3|", "b_1|1_2|2_3|"},
        {"A", "", "C", 7, ".|C|A|Al Able|", "b_1|1_2||3_3", "b_1|1_2||"},
        {"", "B", "C", 7, ".|C|B|Al Able|", "b_1||2_2|3_3", "b_1|||"},
        {"A", "B", "C", 7, "C|B|A|Al Able|", "b_1|1_2|2_3|3_H", "b_1|1_2|2_3|3_H"},
    };
    for (int die : {1, 4}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(die) + ": " + c.queue);
            NewPlateAppearance();
            SetBases(c.first, c.second, c.third);
            main().ReplayMoves = {};
            main().lbl_VisitorScore.Caption = "0";
            Draws({1});
            p.io.random.QueueRnd(0.5);
            Resolve(die, 999, 50);
            EXPECT_EQ(Bases(), c.bases);
            EXPECT_EQ(Queue(), c.queue);
            const auto& r = main().ReplayMoves;
            EXPECT_EQ(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3], die == 1 ? c.batterCodes : c.pitcherCodes);
            const bool loaded = *c.first && *c.second && *c.third;
            EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), loaded ? "1" : "0");
            EXPECT_EQ(ctrls().tb_IntBB.Text.get(), "1");
            EXPECT_EQ(die == 1 ? vars().GroundoutFlag : vars().PitcherTripleFlag, "Yellow");
            EXPECT_EQ(Lit(die == 1 ? 0 : 1), "BB");
            EXPECT_EQ(main().lbl_1Brunner.Caption.get(), "Al Able");
            // The play is told with the batter's name before the finishing step clears his label.
            EXPECT_TRUE(vars().TickerText.ends_with("\r\n* BB.......Al Able   "));
        }
    }
}

TEST_F(ResolutionTest, AStrikeoutCountsItsOutBeforeThePlayIsTold) {
    main().tb_OUTS.Text = "2";
    main().tb_TOTAL_OUTS.Text = "0";
    main().tb_INN.Text = "1";
    main().tb_INN_status.Text = "T";
    stats::StatsForm& statistics = program().forms.Get<stats::StatsForm>();
    statistics.lbl_VisTeam.Caption = "Harbor";
    statistics.lbl_HomeTeam.Caption = "Bay";
    main().mnuGameReplay.Checked = true;
    Draws({1});
    p.io.random.QueueRnd(0.5);
    Resolve(1, 999, 150);
    EXPECT_EQ(vars().PlayText, "K.......Al Able");
    EXPECT_EQ(vars().PlayResult, "K");
    EXPECT_EQ(vars().ResultColour, "Gray");
    EXPECT_EQ(main().ReplayReady, 1);
    EXPECT_EQ(Lit(0), "K!");
    EXPECT_EQ(main().lbl_HitBar.Caption.get(), "K");  // the finish of the play showed it
    // The replay row records the strikeout before the play is told.
    const std::string replay = platform::TextFile::ReadText(p.folder / "gamedata" / "Harbor_at_Bay.csv");
    EXPECT_NE(replay.find(",K ,Al Able,,,,b_0,,,,,K\r\n"), std::string::npos) << replay;
    // The ticker saw the third out: the half inning is closed and the home team comes to bat.
    EXPECT_NE(vars().TickerText.find("* K.......Al Able   \r\n******************************** [End T1]"),
              std::string::npos)
        << vars().TickerText;
    EXPECT_EQ(main().tb_TOTAL_OUTS.Text.get(), "3");
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_EQ(vars().TeamAtBat, 2);
    EXPECT_EQ(main().tb_INN_status.Text.get(), "B");
    EXPECT_FALSE(program().errorReport.LastReport()) << program().errorReport.LastReport()->code;
}

// A game that starts the program's run may open with walks, ground balls and pop-ups before any
// strikeout or ball animation: each has its replay row from the run's first at-bat on.
TEST_F(ResolutionTest, TheRunsFirstPlateAppearanceHasItsReplayRow) {
    struct Case {
        const char* name;
        int rangeRoll;
        std::vector<int> outDraws;  // the kind of out, then a ground ball's fielder and his roll
        const char* row;
    };
    const Case cases[] = {
        {"walk", 50, {}, "Pete Pitch,0,BB ,Al Able,,,,b_1,"},
        {"ground ball", 300, {2, 4, 1}, "Pete Pitch,0, ,Al Able,,,,b_0,,,,,Groundball-2B"},
        {"pop-up", 600, {3, 1, 1}, ",Al Able,,,,b_0,,,,,Popup-"},  // caught once it comes down
    };
    stats::StatsForm& statistics = program().forms.Get<stats::StatsForm>();
    statistics.lbl_VisTeam.Caption = "Harbor";
    statistics.lbl_HomeTeam.Caption = "Bay";
    main().mnuGameReplay.Checked = true;
    for (int i = 0; i < 9; ++i) ctrls().tb_FieldPosition[i].Text = ".990";
    const std::filesystem::path file = p.folder / "gamedata" / "Harbor_at_Bay.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        main().ReplayReady = 0;  // a run that has not had an at-bat yet
        main().AtBatStarted = 0;
        main().tb_OUTS.Text = "0";
        NewPlateAppearance();
        vars().HitBarText.clear();  // as "Next Up..." leaves it
        SetBases("", "", "");
        atbat().BeginAtBat();
        Draws({1});
        p.io.random.QueueRnd(0.5);
        for (int draw : c.outDraws) Draws({draw});
        Resolve(1, 999, c.rangeRoll);
        for (int tick = 0; tick < 2000 && (main().Timer5.Enabled || main().Timer8.Enabled); ++tick)
            p.io.clock.Advance(16);
        ASSERT_TRUE(std::filesystem::exists(file));
        const std::string replay = platform::TextFile::ReadText(file);
        EXPECT_NE(replay.find(c.row), std::string::npos) << replay;
        // The header, as the file had no line yet, and the play's one row.
        EXPECT_EQ(replay.rfind(" , , , , , , , , ,Harbor,Bay,", 0), 0u) << replay;
        EXPECT_EQ(std::count(replay.begin(), replay.end(), '\n'), 2) << replay;
    }
}

TEST_F(ResolutionTest, ARollInTheWalkAndTheFlyoutRangeIsAWalkOnly) {
    Row row = kPitcher;
    row[10] = row[17] = row[18] = "0";  // walks 0-1000 and flyouts -999-1000
    SetPitcher(row);
    NewPlateAppearance();
    SetBases("A", "", "");
    Draws({1});
    p.io.random.QueueRnd(0.5);
    Resolve(4, 999, 500);
    EXPECT_EQ(vars().PlayResult, "BB");
    EXPECT_EQ(vars().OutInPlayDone, 0);
    EXPECT_EQ(Bases(), 3);
    EXPECT_EQ(Queue(), ".|.|A|Al Able|");
    EXPECT_EQ(Lit(1), "BB");
    EXPECT_EQ(main().lbl_HitBar.Caption.get(), "BB");
    EXPECT_EQ(p.io.random.Pending(), 0u);
}

TEST_F(ResolutionTest, AnOutInPlayStartsOncePerPlay) {
    Draws({1});
    p.io.random.QueueRnd(0.5);
    Draws({3});  // a pop-up
    Resolve(1, 999, 600);
    EXPECT_EQ(vars().OutKind, 6);
    EXPECT_EQ(ctrls().tb_PopoutStatus.Text.get(), "1");
    EXPECT_EQ(Lit(0), "FO!");

    vars().ResultColour = "Yellow";
    Draws({1});
    p.io.random.QueueRnd(0.5);
    Resolve(1, 999, 300);  // a groundout roll in the same play
    EXPECT_EQ(vars().OutKind, 6);
    EXPECT_EQ(Lit(0), "FO!");
    EXPECT_EQ(p.io.random.Pending(), 0u);
}

TEST_F(ResolutionTest, GroundoutsComeInThreeKinds) {
    Draws({1});
    p.io.random.QueueRnd(0.5);
    Draws({2});
    main().tb_OUTS.Text = "1";
    Resolve(1, 999, 300);
    EXPECT_EQ(vars().OutKind, 4);
    EXPECT_EQ(main().OutsBeforePlay, 1);
    EXPECT_EQ(Lit(0), "GO!");
}

TEST_F(ResolutionTest, PlayCallsSkipTheHitTest) {
    // A hit-and-run on autoplay has a test number of 0, so it always works, and its single takes
    // the runners two bases.
    options().Check7.Value = forms::vbChecked;
    vars().AutoplayRoll = true;  // the numbers rolled on autoplay
    ctrls().tb_HitNRun.Text = "1";
    SetBases("A", "", "");
    // The die, the autoplay draw, a ground single, its comment and outfielder, the variant (forced).
    Draws({2, 1, 2, 9, 1, 1});
    Resolve(0, 0, 100);
    EXPECT_EQ(vars().BatterSingleFlag, "Blue");
    EXPECT_EQ(Queue(), ".|A|.|Al Able|");
    EXPECT_NE(vars().TickerText.find("---------- HIT-N-RUN SUCCESS! ----------"), std::string::npos);
    options().Check7.Value = forms::vbUnchecked;
    vars().AutoplayRoll = false;

    // Off autoplay the test number is the range roll, and the unread chance (0) is below it.
    NewPlateAppearance();
    ctrls().tb_HitNRun.Text = "1";
    Draws({1});
    Resolve(1, 1, 100);
    EXPECT_EQ(vars().ResultColour, "Yellow");
    EXPECT_EQ(vars().BatterWalkStrikeoutTop, 250);
    EXPECT_EQ(Lit(0), "");

    // A squeeze or a bunt is never a no-hit, however high the hit roll: each settles the play.
    struct Call {
        const char* code;
        std::vector<int> draws;
    };
    // The squeeze with nobody on third has no chance: it fails into the double play (d 60, k 2); the
    // bunt for a hit works on the first thousandth and the batter is safe (500).
    for (const Call& call : {Call{"555", {1, 60, 2}}, Call{"777", {1, 500}}}) {
        SCOPED_TRACE(call.code);
        NewPlateAppearance();
        ctrls().tb_HitNRun.Text = call.code;
        main().lbl_Command3.Enabled = false;
        for (int d : call.draws) p.io.random.QueueDraw(d);
        Resolve(1, 999, 100);
        EXPECT_EQ(vars().ResultColour, "Green");
        EXPECT_EQ(Lit(0), "");
        EXPECT_TRUE(main().lbl_Command3.Enabled);
        EXPECT_EQ(p.io.random.Pending(), 0u);
    }
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

TEST_F(ResolutionTest, NothingIsResolvedWithoutADie) {
    Resolve(0, 1, 100);
    EXPECT_EQ(vars().ResultColour, "Gray");
    EXPECT_EQ(main().lbl_BatterStats.BackColor.get(), IdleColour);
    EXPECT_EQ(main().lbl_PitcherStats.BackColor.get(), IdleColour);
}

TEST_F(ResolutionTest, ABlankBatterBoxAtResolutionReddensThePanel) {
    main().Text1[10].Text = "";
    Resolve(2, 1, 100);
    EXPECT_EQ(main().pbx_Controls.BackColor.get(), forms::vbRed);
    EXPECT_EQ(vars().ResultColour, "Gray");
    EXPECT_EQ(main().lbl_BatterStats.BackColor.get(), CardUsedColour);
}

// His runs are read nowhere: left blank, they stop nothing.
TEST_F(ResolutionTest, ABlankBoxNoOneReadsResolvesAsEver) {
    main().Text1[5].Text = "";
    Resolve(2, 1, 100);
    EXPECT_NE(main().pbx_Controls.BackColor.get(), forms::vbRed);
    EXPECT_NE(vars().ResultColour, "Gray");
}

}  // namespace
}  // namespace atbat_test
