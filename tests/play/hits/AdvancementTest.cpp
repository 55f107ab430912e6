// The men on base after hits, ground-ball errors and stretches: the base lights, the runner queue,
// the runner labels, the score, the credited runs and the pitcher-owned runner entries together.
#include <bit>
#include <string>
#include <vector>

#include "atbat/AtBatFixture.h"
#include "play/hits/Advancement.h"
#include "stats/StatsForm.h"

namespace play_test {
namespace {

using play::BaseState;

constexpr const char* kBatterEntry = "Al Able=Pete Pitch";

class AdvancementTest : public atbat_test::AtBatFixture {
  protected:
    play::Advancement& bases() { return program().advancement; }
    // The runs batted in that the batting team's statistics credit to the batter.
    int Credited() {
        const stats::StatsForm& f = program().forms.Get<stats::StatsForm>();
        const forms::FlexGrid& grid = vars().TeamAtBat == 2 ? f.grd_HomeStats : f.grd_VisStats;
        for (int row = 1; row < grid.Rows; ++row) {
            if (grid.TextMatrix(row, 1) == "Al Able")
                return static_cast<int>(basic::Val(grid.TextMatrix(row, 9)));
        }
        return 0;
    }
    void Draws(std::initializer_list<int> draws) {
        for (int d : draws) p.io.random.QueueDraw(d);
    }

    // The per-play state "Next Up..." sets back, and a fresh scoreboard.
    void NewPlay() {
        NewPlateAppearance();
        vars().BatterMoveDone = false;
        vars().PitcherMoveDone = false;
        vars().TickerText.clear();
        main().tb_XBase.Text = "0";
        main().lbl_VisitorScore.Caption = "0";
        main().lbl_HomeScore.Caption = "0";
        // The visitors bat; a scored run is not announced in a message box.
        main().lbl_VisitorTeam.Caption = "*Harbor";
        options().cb_RunScored.Value = forms::vbChecked;
        main().ReplayMoves = {"", "", "", ""};
        ctrls().tb_RawHit.Text = "";
    }
    // Runners R1, R2, R3 on the bases of `mask` (1 first, 2 second, 4 third), each with his
    // pitcher-owned runner entry (third oldest), and "S0" as the runner queue's item 0.
    void Place(int mask) {
        SetBases(mask & 1 ? "R1" : "", mask & 2 ? "R2" : "", mask & 4 ? "R3" : "");
        main().lb_BaseRunner.SetList(0, "S0");
        main().lb_PitcherOwnedRunner.Clear();
        for (int base : {4, 2, 1}) {
            if (mask & base)
                main().lb_PitcherOwnedRunner.AddItem("R" + std::to_string(std::bit_width(unsigned(base))) +
                                                     "=Old Arm");
        }
    }
    // The bases the runner queue says are taken, in the lights' bits.
    int QueueBases() {
        const forms::ListBox& q = main().lb_BaseRunner;
        return (q.List(3) != "." ? 1 : 0) | (q.List(2) != "." ? 2 : 0) | (q.List(1) != "." ? 4 : 0);
    }
    std::string Labels() {
        return main().lbl_1Brunner.Caption.get() + "|" + main().lbl_2Brunner.Caption.get() + "|" +
               main().lbl_3Brunner.Caption.get();
    }
    std::string QueueLabels() {
        return main().lb_BaseRunner.List(3) + "|" + main().lb_BaseRunner.List(2) + "|" +
               main().lb_BaseRunner.List(1);
    }
    std::string Owners() {
        std::string all;
        for (int i = 0; i < main().lb_PitcherOwnedRunner.ListCount(); ++i)
            all += main().lb_PitcherOwnedRunner.List(i) + "|";
        return all;
    }
    std::string Codes() {
        const auto& c = main().ReplayMoves;
        return c[0] + "," + c[1] + "," + c[2] + "," + c[3];
    }
    void MotionEnd() {
        bases().Base_Move_Batter();
        bases().Base_Move_Pitcher();
    }
};

// The hits as the batter's card resolves them: the range roll and the draws after the autoplay
// draw, and how far the runners and the batter go.
struct HitKind {
    const char* name;
    int rangeRoll;
    std::vector<int> draws;
    int advance;     // bases every runner moves
    int batterBase;  // 4: he scores
};
const HitKind kHits[] = {
    {"single Green", 100, {2, 1}, 1, 1}, {"single Blue", 100, {1, 2}, 2, 1}, {"double Green", 700, {1}, 2, 2},
    {"double Yellow", 700, {2}, 3, 2},   {"triple", 890, {45}, 3, 3},        {"home run", 950, {}, 4, 4},
};

std::string MoveCode(char from, int to) {
    return std::string(1, from) + "_" + (to >= 4 ? "H" : std::to_string(to));
}

TEST_F(AdvancementTest, EveryHitFromEveryBaseStateLeavesOneRecordOfTheMenOnBase) {
    for (int before = 0; before < 8; ++before) {
        for (const HitKind& hit : kHits) {
            SCOPED_TRACE(std::string(hit.name) + " from bases " + std::to_string(before));
            NewPlay();
            Place(before);
            const std::string ownersBefore = Owners();
            Draws({1});
            for (int d : hit.draws) p.io.random.QueueDraw(d);
            Resolve(1, 1, hit.rangeRoll);
            while (p.io.random.Pending() > 0) p.io.random.Rnd();
            main().ReplayMoves[0] = "kept";
            const int credited = Credited();

            MotionEnd();

            // The ball in play draws too: take the advance the resolution chose from its flag.
            int advance = hit.advance;
            if (vars().BatterSingleFlag == "Green") advance = 1;
            if (vars().BatterSingleFlag == "Blue") advance = 2;
            if (vars().BatterDoubleFlag == "Green") advance = 2;
            if (vars().BatterDoubleFlag == "Yellow") advance = 3;
            int after = hit.batterBase < 4 ? 1 << (hit.batterBase - 1) : 0;
            int runs = hit.batterBase == 4 ? 1 : 0;
            std::string codes[4] = {before == 0 ? MoveCode('b', hit.batterBase) : "kept", "", "", ""};
            for (int base = 1; base <= 3; ++base) {
                if (!(before & (1 << (base - 1)))) continue;
                const int to = base + advance;
                if (to >= 4)
                    ++runs;
                else
                    after |= 1 << (to - 1);
                codes[base] = MoveCode(static_cast<char>('0' + base), to);
            }
            EXPECT_EQ(Bases(), after);
            EXPECT_EQ(QueueBases(), after);  // the lights have caught up with the queue
            EXPECT_EQ(Labels(), QueueLabels());
            EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), std::to_string(runs));
            EXPECT_EQ(main().lbl_HomeScore.Caption.get(), "0");
            EXPECT_EQ(Credited() - credited, runs);
            EXPECT_EQ(Codes(), codes[0] + "," + codes[1] + "," + codes[2] + "," + codes[3]);
            // The batter's entry joins the runners'; the run credit takes each scorer's, oldest
            // first, so one entry stays for each man left on base.
            std::string owners = ownersBefore + kBatterEntry + "|";
            for (int i = 0; i < runs; ++i) owners.erase(0, owners.find('|') + 1);
            EXPECT_EQ(Owners(), owners);
            EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), std::popcount(unsigned(after)));
            const bool grandSlam = before == 7 && hit.batterBase == 4;
            EXPECT_EQ(vars().TickerText, grandSlam ? "***** IT'S A GRAND SLAM!!! *****" : "");
            EXPECT_FALSE(program().errorReport.LastReport().has_value());
        }
    }
}

TEST_F(AdvancementTest, OnlyTheResolvingCardsCopyMovesAndEachActsOncePerPlay) {
    // A hit on the pitcher's card: the batter's copy only uses up its turn.
    NewPlay();
    Place(2);
    vars().PitcherSingleFlag = "Blue";
    main().lbl_PitcherStats.BackColor = CardUsedColour;
    bases().Base_Move_Batter();
    EXPECT_TRUE(static_cast<bool>(vars().BatterMoveDone));
    EXPECT_EQ(Bases(), 2);
    bases().Base_Move_Pitcher();
    EXPECT_EQ(Bases(), 1);
    EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), "1");
    EXPECT_EQ(Codes(), ",,2_H,");
    Place(0);
    MotionEnd();  // a second motion end changes nothing
    EXPECT_EQ(Bases(), 0);
    EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), "1");

    // Flags that name no group: a triple "Yellow", a home run "Red", a caught fly ball.
    for (const char* triple : {"Yellow", "White"}) {
        NewPlay();
        Place(7);
        vars().BatterTripleFlag = triple;
        vars().BatterHomerFlag = "Red";
        main().lbl_BatterStats.BackColor = CardUsedColour;
        MotionEnd();
        EXPECT_TRUE(static_cast<bool>(vars().BatterMoveDone));
        EXPECT_TRUE(static_cast<bool>(vars().PitcherMoveDone));
        EXPECT_EQ(Bases(), 7);
        EXPECT_EQ(Codes(), ",,,");
        EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), "0");
    }
}

TEST_F(AdvancementTest, RunsGoOnTheBattingTeamsBoxOneAtATime) {
    NewPlay();
    Place(6);
    vars().TeamAtBat = 2;
    main().lbl_HomeTeam.Caption = "*Harbor";
    main().lbl_HomeScore.Caption = "3 ";  // read as the number it begins with
    // Each change of the box, with the runs credited so far: the whole play's score is on the board
    // before the first credit, so the walk-off rule sees it.
    std::vector<std::string> seen;
    const int credited = Credited();
    main().lbl_HomeScore.Change.Rebind([&] {
        seen.push_back(main().lbl_HomeScore.Caption.get() + "/" + std::to_string(Credited() - credited));
    });
    vars().BatterSingleFlag = "Blue";
    main().lbl_BatterStats.BackColor = CardUsedColour;
    MotionEnd();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "4/0");
    EXPECT_EQ(seen[1], "5/0");
    EXPECT_EQ(Credited() - credited, 2);
    EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), "0");
}

TEST_F(AdvancementTest, ARunnerFromThirdOnAStretchedDoubleDoesNotCount) {
    for (const char* xbase : {"1", "0"}) {
        SCOPED_TRACE(xbase);
        NewPlay();
        Place(4);
        main().tb_XBase.Text = xbase;
        vars().BatterDoubleFlag = "Green";
        main().lbl_BatterStats.BackColor = CardUsedColour;
        const int credited = Credited();
        MotionEnd();
        const int runs = std::string(xbase) == "1" ? 0 : 1;
        EXPECT_EQ(Bases(), 2);
        EXPECT_EQ(Codes(), ",,,3_H");
        EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), std::to_string(runs));
        EXPECT_EQ(Credited() - credited, runs);
    }
}

TEST_F(AdvancementTest, ABatterSafeOnAGroundBallErrorForcesOnlyTheRunnersBehindHim) {
    struct Case {
        int before;
        int after;
        const char* queue;
        const char* codes;
        const char* owners;
        const char* score;
    };
    const Case cases[] = {
        {0, 1, ".|.|.|Al Able|", "b_0E1,,,", "Al Able=Pete Pitch|", "0"},
        {1, 3, ".|.|R1|Al Able|", "b_0E1,1_2,,", "R1=Old Arm|Al Able=Pete Pitch|", "0"},
        {2, 3, "S0|.|R2|Al Able|", "b_0E1,,,", "R2=Old Arm|Al Able=Pete Pitch|", "0"},
        {4, 5, "S0|R3|.|Al Able|", "b_0E1,,,", "R3=Old Arm|Al Able=Pete Pitch|", "0"},
        {3, 7, ".|R2|R1|Al Able|", "b_0E1,1_2,2_3,", "R2=Old Arm|R1=Old Arm|Al Able=Pete Pitch|", "0"},
        {5, 7, "S0|R3|R1|Al Able|", "b_0E1,1_2,,", "R3=Old Arm|R1=Old Arm|Al Able=Pete Pitch|", "0"},
        {6, 7, "S0|R3|R2|Al Able|", "b_0E1,,,", "R3=Old Arm|R2=Old Arm|Al Able=Pete Pitch|", "0"},
        // The run forced in: on the board, batted in by nobody; the oldest entry goes uncharged.
        {7, 7, "R3|R2|R1|Al Able|", "b_0E1,1_2,2_3,3_H", "R2=Old Arm|R1=Old Arm|Al Able=Pete Pitch|", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        NewPlay();
        Place(c.before);
        main().pbx_Controls.Enabled = false;  // as the fielding test leaves it
        main().ReplayReady = 0;
        const int credited = Credited();
        bases().ERR_GO_BatterSafe();
        EXPECT_EQ(Bases(), c.after);
        EXPECT_EQ(QueueBases(), c.after);
        EXPECT_EQ(Queue(), c.queue);
        EXPECT_EQ(Labels(), QueueLabels());
        // Right after the play every runner label shows, "." too, until the refresh hides them.
        EXPECT_TRUE(main().lbl_1Brunner.Visible.get() && main().lbl_2Brunner.Visible.get() &&
                    main().lbl_3Brunner.Visible.get());
        EXPECT_EQ(Codes(), c.codes);
        EXPECT_EQ(Owners(), c.owners);
        EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), c.score);
        EXPECT_EQ(main().lbl_HomeScore.Caption.get(), "0");
        EXPECT_EQ(Credited(), credited);
        EXPECT_TRUE(main().pbx_Controls.Enabled.get());
        EXPECT_EQ(main().ReplayReady, 1);
        EXPECT_EQ(vars().ErrorLabelColour, "255");
    }
}

TEST_F(AdvancementTest, AFailureInTheErrorStepStillGivesTheControlPanelBack) {
    NewPlay();
    Place(2);
    main().lb_BaseRunner.Clear();  // a queue with no item 3 to remove
    main().pbx_Controls.Enabled = false;
    bases().ERR_GO_BatterSafe();
    ASSERT_TRUE(program().errorReport.LastReport().has_value());
    EXPECT_EQ(program().errorReport.LastReport()->code, "001F-209");
    EXPECT_TRUE(main().pbx_Controls.Enabled.get());
}

TEST_F(AdvancementTest, LabelsShowAndHideByTheirExactCaption) {
    struct Case {
        const char* caption;
        bool afterHide;
        bool afterRunnerVisibility;
    };
    const Case cases[] = {{".", false, true}, {"", true, false}, {". ", true, true}, {"Smith", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.caption + "'");
        for (forms::Label* label :
             {&main().lbl_Batter, &main().lbl_1Brunner, &main().lbl_2Brunner, &main().lbl_3Brunner}) {
            label->Caption = c.caption;
            label->Visible = !c.afterHide;
        }
        bases().HideOffenseLabels();
        for (forms::Label* label :
             {&main().lbl_Batter, &main().lbl_1Brunner, &main().lbl_2Brunner, &main().lbl_3Brunner})
            EXPECT_EQ(label->Visible.get(), c.afterHide) << label->Name();
        main().lbl_Batter.Visible = false;
        bases().RunnerVisibility();
        for (forms::Label* label : {&main().lbl_1Brunner, &main().lbl_2Brunner, &main().lbl_3Brunner})
            EXPECT_EQ(label->Visible.get(), c.afterRunnerVisibility) << label->Name();
        EXPECT_FALSE(main().lbl_Batter.Visible.get());  // not one of the runners
    }
}

TEST_F(AdvancementTest, ResetBasesEmptiesTheRecordAndOnlyAGreenLightIsAMan) {
    for (int before : {7, 0}) {
        Place(before);
        main().lbl_2Brunner.Visible = true;
        bases().ResetBases();
        EXPECT_EQ(Queue(), ".|.|.|.|");
        EXPECT_EQ(Labels(), ".|.|.");
        EXPECT_EQ(Bases(), 0);
        EXPECT_EQ(main().lbl_1B.BackColor.get(), forms::vbWhite);
        EXPECT_TRUE(main().lbl_2Brunner.Visible.get());  // the caller hides them
    }
    main().lbl_1B.BackColor = forms::vbGreen;
    main().lbl_2B.BackColor = IdleColour;
    main().lbl_3B.BackColor = 0x00FF01;
    EXPECT_EQ(bases().ReadBaseState(), BaseState::FirstOccupied);
}

TEST_F(AdvancementTest, TheRefreshRestoresTheBatterAndStops) {
    struct Case {
        const char* entry;
        const char* batter;
    };
    // An entry with no name to give leaves the label as it is, and the timer stops all the same.
    const Case cases[] = {{"Smith=SS", "Smith"}, {"Jones", "Jones"}, {"O=Brien=C", "O"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Place(1);
        main().lbl_Batter.Caption = "";
        main().lbl_2Brunner.Visible = true;
        vars().BattingOrder[0] = c.entry;
        main().tmr_BaserunnerRefresh.Enabled = true;
        p.io.clock.Advance(1);
        EXPECT_EQ(main().lbl_Batter.Caption.get(), c.batter);
        EXPECT_FALSE(main().tmr_BaserunnerRefresh.Enabled.get());
        EXPECT_FALSE(main().lbl_2Brunner.Visible.get());
        EXPECT_TRUE(main().lbl_1Brunner.Visible.get());
    }
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

TEST_F(AdvancementTest, TheRefreshKeepsAWideWindowsSizeAndQuietsTheCrowdAtGameOver) {
    main().Width = 40000;
    main().lbl_Batter.Caption = "Smith";
    main().lbl_GameOver.Visible = true;
    main().tmr_BaserunnerRefresh.Enabled = true;
    p.io.sound.Clear();
    p.io.clock.Advance(3);
    EXPECT_EQ(main().LayoutBaseWidth, basic::CLng(main().Width.Twips()));
    EXPECT_GT(main().LayoutBaseWidth, 32767);
    EXPECT_TRUE(main().tmr_BaserunnerRefresh.Enabled.get());  // the batter label is there: it runs on
    int stops = 0;
    for (const auto& call : p.io.sound.Calls()) stops += call.action == platform::SoundAction::StopLoop;
    EXPECT_GE(stops, 2);
}

// The stretch dialog starts the stretch timer from inside the results ticker step, before the
// hit's own base move.
class StretchTest : public AdvancementTest {
  protected:
    void SingleWithBasesEmpty() {
        NewPlay();
        Place(0);
        main().lb_PitcherOwnedRunner.Clear();
        // A single as the resolution leaves it for the flight.
        main().lb_BaseRunner.RemoveItem(0);
        main().lb_BaseRunner.AddItem("Al Able");
        main().lb_PitcherOwnedRunner.AddItem(kBatterEntry);
        vars().BatterSingleFlag = "Green";
        ctrls().tb_RawHit.Text = "Single";
        main().lbl_BatterStats.BackColor = CardUsedColour;
    }
    void DialogDecides(const char* rawHit) {
        ctrls().tb_RawHit.Text = rawHit;
        main().Timer7.Enabled = true;
    }
};

TEST_F(StretchTest, AFailedStretchWaitsForTheHitsMoveThenClearsTheBases) {
    SingleWithBasesEmpty();
    DialogDecides("OUT");
    p.io.clock.Advance(300);  // the dialog is still open: the hit has not moved the bases yet
    EXPECT_TRUE(main().Timer7.Enabled.get());
    EXPECT_EQ(Queue(), ".|.|.|Al Able|");
    EXPECT_EQ(Bases(), 0);

    MotionEnd();
    EXPECT_EQ(Bases(), 1);
    p.io.clock.Advance(100);
    EXPECT_FALSE(main().Timer7.Enabled.get());
    EXPECT_EQ(Bases(), 0);
    EXPECT_EQ(QueueBases(), 0);
    EXPECT_EQ(Queue(), ".|.|.|.|");
    EXPECT_EQ(Labels(), ".|.|.");
    EXPECT_FALSE(main().lbl_1Brunner.Visible.get());
    EXPECT_EQ(Owners(), "");  // the batter is out
    EXPECT_EQ(main().lbl_VisitorScore.Caption.get(), "0");
}

TEST_F(StretchTest, AStretchTakesOneTickAndOnlyTheExactHitKinds) {
    for (const char* kind : {"Single", "Double", "Triple"}) {
        SCOPED_TRACE(kind);
        SingleWithBasesEmpty();
        MotionEnd();
        DialogDecides(kind);
        p.io.clock.Advance(100);
        EXPECT_FALSE(main().Timer7.Enabled.get());
        EXPECT_EQ(ctrls().tb_RawHit.Text.get(), kind);
    }
    for (const char* kind : {"single", ""}) {
        SCOPED_TRACE(kind);
        SingleWithBasesEmpty();
        MotionEnd();
        DialogDecides(kind);
        p.io.clock.Advance(300);
        EXPECT_TRUE(main().Timer7.Enabled.get());
        EXPECT_EQ(Bases(), 1);
        EXPECT_EQ(Owners(), std::string(kBatterEntry) + "|");
        main().Timer7.Enabled = false;
    }
    EXPECT_FALSE(program().errorReport.LastReport().has_value());
}

}  // namespace
}  // namespace play_test
