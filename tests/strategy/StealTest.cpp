// The steal: the odds the dialog shows from the runner's season line and the hold, and the outcome
// of the four dice on the bases, the outs and the play-by-play, the caught stealing that ends a half
// inning in the middle of a plate appearance included.
#include <algorithm>
#include <functional>
#include <string>

#include "playbyplay/PlayByPlay.h"
#include "strategy/StealForm.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

constexpr int kS = 83;
constexpr int kG = 71;
constexpr int kE = 69;

class StealTest : public StrategyFixture {
  protected:
    StealTest() {
        NextUp();
        runner = Teammate(3);
    }
    // The steal dialog as the SB button loads it.
    StealForm& Load() {
        AsUser([&] { program().forms.Unload<StealForm>(); });
        return Form<StealForm>();
    }
    // Opens the steal dialog with S, GO, the dice roll to `sum` (any sum with 0), then EXIT;
    // `whileOpen` runs after the outcome, before EXIT.
    void StealWithSum(int sum, const std::function<void(StealForm&)>& whileOpen = {}) {
        if (sum > 0) {
            for (int i = 0; i < 51 * 4; ++i) p.io.random.QueueDraw(6);
            int left = sum;
            for (int die = 0; die < 4; ++die) {
                const int face = std::min(6, left - (3 - die));
                p.io.random.QueueDraw(face);
                left -= face;
            }
        }
        p.io.modal.OnceModal("StealForm", [&, whileOpen](forms::Form& form) {
            StealForm& f = static_cast<StealForm&>(form);
            TypeKey(f, kG);
            Wait(26 * 25.0);
            if (sum > 0) {
                ASSERT_EQ(f.lbl_DiceValSB.Caption.get(), std::to_string(sum));
            }
            if (whileOpen) whileOpen(f);
            TypeKey(f, kE);
        });
        TypeKeyOnGameScreen(kS);
    }
    std::string TickerTail() {
        const std::string& t = vars().TickerText;
        const std::size_t line = t.rfind("\r\n*");
        return line == std::string::npos ? t : t.substr(line + 2);
    }

    std::string runner;
};

TEST_F(StealTest, TheOddsFollowTheRunnersRecordAndTheHold) {
    struct Case {
        const char* name;
        bool third;
        const char* sb;
        const char* cs;
        bool hold;
        const char* pct;
        const char* odds;
        const char* shown;
    };
    const Case cases[] = {
        {"no stolen base", false, "0", "0", false, ".500", "12", "1 to 12"},
        {"no stolen base, held", false, "0", "7", true, ".500", "7", "1 to 7 [HOLD= -5]"},
        {"12 of 15, lowered", false, "12", "3", false, ".665", "16", "1 to 16"},
        {"12 of 15, held", false, "12", "3", true, ".665", "11", "1 to 11 [HOLD= -5]"},
        {"5 of 15, raised", false, "5", "10", false, ".500", "12", "1 to 12"},
        {"19 never caught", false, "19", "0", false, ".665", "16", "1 to 16"},
        {"19 caught 81 times", false, "19", "81", false, ".500", "12", "1 to 12"},
        {"20 never caught", false, "20", "0", false, "1.000", "24", "1 to 24"},
        {"30 of 40", false, "30", "10", false, ".750", "18", "1 to 18"},
        {"26 of 32, half way", false, "26", "6", false, ".813", "20", "1 to 20"},
        {"caught a negative number of times", false, "4", "-4", false, ".665", "16", "1 to 16"},
        {"third, 24 of 30", true, "24", "6", true, ".600", "14", "1 to 14"},
        {"third, 20 of 50", true, "20", "30", false, ".375", "9", "1 to 9"},
        {"third, 100 never caught", true, "100", "0", true, ".750", "18", "1 to 18"},
        {"third, no stolen base", true, "0", "3", false, ".500", "12", "1 to 12"},
        {"third, 5 of 6", true, "5", "1", false, ".499", "12", "1 to 12"},
        {"third, 5 of 10", true, "5", "5", false, ".375", "9", "1 to 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBases(c.third ? "" : runner, c.third ? runner : "", "");
        Record(runner, c.sb, c.cs);
        main().Command3.BackColor = c.hold ? forms::vbYellow : forms::kSysButtonFace;
        StealForm& f = Load();
        EXPECT_EQ(f.lbl_ManStealing.Caption.get(), runner);
        EXPECT_EQ(f.lbl_StealPct.Caption.get(), c.pct);
        EXPECT_EQ(f.lbl_RunValSB.Caption.get(), c.odds);
        EXPECT_EQ(f.lbl_StealPctRaw.Caption.get(), c.shown);
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StealTest, ARunnerWithoutARowHasNoOddsAndTheLastOfTwoRowsCounts) {
    SetBases("Nobody Known", "", "");
    StealForm& f = Load();
    EXPECT_EQ(f.lbl_StealPct.Caption.get(), "");
    EXPECT_EQ(f.lbl_RunValSB.Caption.get(), "");
    EXPECT_EQ(f.lbl_StealPctRaw.Caption.get(), "1 to 0");
    main().Command3.BackColor = forms::vbYellow;
    StealForm& held = Load();
    EXPECT_EQ(held.lbl_RunValSB.Caption.get(), "-5");
    EXPECT_EQ(held.lbl_StealPctRaw.Caption.get(), "1 to -5 [HOLD= -5]");

    main().Command3.BackColor = forms::kSysButtonFace;
    SetBases(runner, "", "");
    Record(runner, "40", "0");  // 1.000
    const int first = RowOf(runner);
    const int twin = first == Batting().Rows - 1 ? 1 : Batting().Rows - 1;
    Batting().SetTextMatrix(twin, 1, runner);
    Batting().SetTextMatrix(twin, kSb, "30");  // .750
    Batting().SetTextMatrix(twin, kCs, "10");
    EXPECT_EQ(Load().lbl_StealPct.Caption.get(), twin > first ? ".750" : "1.000");
    // No runner on first or second: the chance stays as the load left it.
    SetBases("", "", "Cy");
    EXPECT_EQ(Load().lbl_StealPct.Caption.get(), "");
    EXPECT_EQ(Load().lbl_RunValSB.Caption.get(), "0");
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StealTest, ASumUpToTheOddsIsSafeAndTheRunnerTakesTheBase) {
    SetBases(runner, "", "");
    Record(runner, "0", "0");  // N = 12
    options().chk_mute.Value = forms::vbUnchecked;
    main().Command3.BackColor = forms::vbYellow;  // held: N = 7
    StealWithSum(7, [&](StealForm& f) {
        EXPECT_EQ(f.Label2.Caption.get(), "SAFE!");
        EXPECT_EQ(f.Label2.ForeColor.get(), forms::vbGreen);
        EXPECT_TRUE(f.Label2.FontBold);
        EXPECT_FLOAT_EQ(f.Label2.FontSize, 22);
        EXPECT_FALSE(f.lbl_AttemptSteal.Visible);
        EXPECT_EQ(f.tb_Result.Text.get(), "R");
        // G again plays the dice and nothing more.
        TypeKey(f, kG);
        Wait(30 * 25.0);
        EXPECT_EQ(f.Label2.Caption.get(), "SAFE!");
    });
    // The hold was used up by GO.
    EXPECT_EQ(main().Command3.BackColor.get(), forms::kSysButtonFace);
    EXPECT_EQ(TickerTail(), "*" + runner + " is SAFE at 2nd with a stolen base!");
    EXPECT_EQ(main().lbl_1B.BackColor.get(), forms::vbWhite);
    EXPECT_EQ(main().lbl_2B.BackColor.get(), forms::vbGreen);
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", ".", runner, "."}));
    EXPECT_EQ(main().lbl_2Brunner.Caption.get(), runner);
    EXPECT_EQ(main().lbl_1Brunner.Caption.get(), ".");
    EXPECT_TRUE(main().lbl_2Brunner.Visible);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_TRUE(main().Command1.Enabled);
    EXPECT_FALSE(main().lbl_Command3.Enabled);  // the plate appearance goes on
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StealTest, ASumAboveTheOddsIsCaughtAndTheRunnerIsOut) {
    SetBases("", runner, "");
    Record(runner, "0", "0");  // steal of third, N = 12
    StealWithSum(13, [&](StealForm& f) {
        EXPECT_EQ(f.Label2.Caption.get(), "OUT!");
        EXPECT_EQ(f.Label2.ForeColor.get(), forms::vbRed);
    });
    EXPECT_EQ(TickerTail(), "*" + runner + " is caught stealing 3rd--he's OUT!");
    EXPECT_EQ(main().tb_OUTS.Text.get(), "1");
    EXPECT_EQ(main().lbl_ScoreboardOuts.Caption.get(), "1");
    for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
        EXPECT_EQ(base->BackColor.get(), forms::vbWhite);
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", ".", ".", "."}));
    EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), 0);
    EXPECT_FALSE(main().lbl_Command3.Enabled);
    EXPECT_TRUE(NoErrorBox());
}

// The third out on the bases ends the plate appearance it interrupted. The die
// and the numbers stop, so nothing plays the old batter's card in the other side's half; his turn
// was not used, so he leads off his side's next half inning. The rosters window is open to a
// change again, as after any play.
TEST_F(StealTest, ACaughtStealingThirdOutEndsThePlateAppearanceAndTheBatterLeadsOffNextTime) {
    forms::ListBox& lineup = store().lb_Team1Players;
    const std::string batter = lineup.List(lineup.ListCount() - 1);  // sent to the end by "Next Up..."
    ASSERT_EQ(batter.substr(0, batter.rfind('=')), main().Text1[0].Text.get());
    main().tb_OUTS.Text = "2";
    SetBases("Nobody Known", "", "");  // no row: every sum is caught
    TypeKeyOnGameScreen(13);           // the die rolls under the dialog
    ASSERT_TRUE(main().tmrDieRoll.Enabled);
    StealWithSum(0);

    EXPECT_EQ(vars().TeamAtBat, 2);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_FALSE(main().tmrDieRoll.Enabled);
    EXPECT_FALSE(main().lbl_value.Visible);
    EXPECT_FALSE(main().Frame10[1].Enabled);
    main().img_RedDie.ForEach([](forms::Image& face, int) { EXPECT_FALSE(face.Visible); });
    EXPECT_EQ(lineup.List(0), batter);
    // Between the halves the new fielding side may change its pitcher: a right click on him opens
    // the rosters window, which takes input, and "X" gives the game back.
    AsUser([&] { main().lbl_Pitch.DeliverMouseUp(forms::vbRightButton, 0, 2, 2); });
    EXPECT_TRUE(store().Visible.get());
    EXPECT_TRUE(store().Enabled.get());
    AsUser([&] { store().lbl_exit.DeliverClick(); });
    EXPECT_FALSE(store().Visible.get());
    EXPECT_TRUE(main().Enabled.get());
    // Enter is "Next Up..." for the other side now, and the visitors' batter comes back next.
    TypeKeyOnGameScreen(13);
    EXPECT_NE(main().Text1[0].Text.get(), batter.substr(0, batter.rfind('=')));
    EXPECT_EQ(lineup.List(0), batter);
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(StealTest, ACaughtStealingThatEndsTheGameLeavesNextUpForTheEnd) {
    main().tb_INN.Text = "9";
    main().tb_TOTAL_OUTS.Text = "48";
    main().lbl_HomeScore.Caption = "3";
    main().tb_OUTS.Text = "2";
    SetBases(runner, "", "");
    Record(runner, "0", "0");
    StealWithSum(24, [&](StealForm& f) {
        EXPECT_EQ(f.Label2.Caption.get(), "OUT!");
        EXPECT_TRUE(main().lbl_GameOver.Visible);
        EXPECT_EQ(main().tb_OUTS.Text.get(), "3");
        EXPECT_TRUE(main().lbl_Command3.Enabled);
        EXPECT_EQ(main().lbl_Batter.Caption.get(), "");
    });
    EXPECT_TRUE(main().lbl_GameOver.Visible);
    EXPECT_TRUE(NoErrorBox());
}

// Any dialog's roll starts the steal dialog's dice too; hidden, that roll ends with no outcome.
TEST_F(StealTest, ARollThatEndsWithTheStealDialogHiddenChangesNothing) {
    SetBases(runner, "", "");
    const std::vector<std::string> queue = Items(main().lb_BaseRunner);
    AsUser([&] { program().playByPlay.DiceRollSound(); });
    EXPECT_TRUE(Form<StealForm>().tmr_sombb1.Enabled);
    Wait(40 * 25.0);
    EXPECT_EQ(Form<StealForm>().tb_Result.Text.get(), "X");
    EXPECT_EQ(Form<StealForm>().Label2.Caption.get(), "STEAL A BASE");
    EXPECT_EQ(Items(main().lb_BaseRunner), queue);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
}

}  // namespace
}  // namespace strategy_test
