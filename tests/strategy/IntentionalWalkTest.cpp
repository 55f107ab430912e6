// The intentional walk: the dialog's GO puts the batter on first and moves only the runners forced,
// tells the walk, and charges no at-bat; EXIT leaves everything as it was.
#include <string>

#include "stats/StatGrids.h"
#include "stats/StatsForm.h"
#include "stats/Tables.h"
#include "strategy/BBForm.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

constexpr int kW = 87;
constexpr int kG = 71;
constexpr int kE = 69;

class IntentionalWalkTest : public StrategyFixture {
  protected:
    // Each test starts from a plate appearance already prepared by NextUp, so a batter and a
    // pitcher are on the screen.
    IntentionalWalkTest() { NextUp(); }
    // Gives one letter per base from first to third: G when that base's label is green, W
    // otherwise; with only Cy on third, the walk gives "GWG".
    std::string Lights() {
        std::string lights;
        for (forms::Label* base : {&main().lbl_1B, &main().lbl_2B, &main().lbl_3B})
            lights += base->BackColor == forms::vbGreen ? "G" : "W";
        return lights;
    }
    // The one-shot BBForm handler is queued before kW is typed on the game screen, so it is in
    // place when the dialog opens and types the given key.
    void Answer(int key) {
        p.io.modal.OnceModal("BBForm", [this, key](forms::Form& form) { TypeKey(form, key); });
        TypeKeyOnGameScreen(kW);
    }
};

TEST_F(IntentionalWalkTest, TheBatterTakesFirstAndOnlyForcedRunnersMove) {
    struct Case {
        const char* first;
        const char* second;
        const char* third;
        const char* lights;
        std::vector<std::string> queueWithoutBatter;  // items 0 to 2 after the walk
    };
    // The base-runner list holds item 1 for third, item 2 for second and the batter, appended
    // last, for first; with Ann on first and Cy on third, Ann is forced to second and Cy stays:
    // {".", "Cy", "Ann"}.
    const Case cases[] = {
        {"", "", "", "GWW", {".", ".", "."}},         {"Ann", "", "", "GGW", {".", ".", "Ann"}},
        {"", "Bo", "", "GGW", {".", ".", "Bo"}},      {"", "", "Cy", "GWG", {".", "Cy", "."}},
        {"Ann", "Bo", "", "GGG", {".", "Bo", "Ann"}}, {"Ann", "", "Cy", "GGG", {".", "Cy", "Ann"}},
        {"", "Bo", "Cy", "GGG", {".", "Cy", "Bo"}},
    };
    const std::string batter = main().Text1[0].Text;
    const std::string pitcher = main().Text2[0].Text;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second + "/" + c.third);
        SetBases(c.first, c.second, c.third);
        // The count is taken first so the check below proves exactly one owner entry is added, at
        // index owners.
        const int owners = main().lb_PitcherOwnedRunner.ListCount();
        // One fixture runs all seven cases, so the ticker flag, the command label, the walk button
        // and the walk count are reset before each walk.
        vars().TickerDone = false;
        main().lbl_Command3.Enabled = false;
        main().cmd_IntBB.Enabled = true;
        ctrls().tb_IntBB.Text = "0";
        Answer(kG);
        std::vector<std::string> expected = c.queueWithoutBatter;
        expected.push_back(batter);
        EXPECT_EQ(Items(main().lb_BaseRunner), expected);
        EXPECT_EQ(Lights(), c.lights);
        EXPECT_EQ(main().lbl_1Brunner.Caption.get(), batter);
        EXPECT_EQ(main().lbl_2Brunner.Caption.get(), expected[2]);
        EXPECT_EQ(main().lbl_3Brunner.Caption.get(), expected[1]);
        // The walk count goes from "0" to "1" and the button is then disabled.
        EXPECT_EQ(ctrls().tb_IntBB.Text.get(), "1");
        EXPECT_FALSE(main().cmd_IntBB.Enabled);
        EXPECT_EQ(main().lb_PitcherOwnedRunner.ListCount(), owners + 1);
        EXPECT_EQ(main().lb_PitcherOwnedRunner.List(owners), batter + "=" + pitcher);
        EXPECT_NE(vars().TickerText.find("BB......." + batter), std::string::npos);
        EXPECT_FALSE(Loaded<BBForm>());
        EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(IntentionalWalkTest, AWalkIsNoAtBatAndExitChangesNothing) {
    SetBases("", "Bo", "");
    // kE answers the dialog first and must change nothing; only then does kG walk the same batter.
    Answer(kE);
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", ".", "Bo", "."}));
    EXPECT_EQ(ctrls().tb_IntBB.Text.get(), "0");
    EXPECT_TRUE(main().cmd_IntBB.Enabled);
    EXPECT_FALSE(Loaded<BBForm>());

    stats::StatsForm& stats = Form<stats::StatsForm>();
    forms::FlexGrid& grid = stats.grd_VisStats;
    const std::string batter = main().Text1[0].Text;
    Answer(kG);
    // The batter's row is found by name, so the check does not depend on the batting order.
    const int row = stats::PlayerRow(grid, stats::kBatterNameCol, batter);
    EXPECT_EQ(basic::Val(grid.TextMatrix(row, stats::kAtBatsCol)), 0);
    EXPECT_EQ(grid.TextMatrix(row, 3), "1");  // BB
}

// The walk takes the place of the pitch: the die, waiting or rolling, goes with the plate
// appearance, so no click can pitch to the walked batter standing on first.
TEST_F(IntentionalWalkTest, AWalkPutsTheDiceAway) {
    // Key 13 sets the die rolling; the assertion makes sure there is a roll for the walk to
    // cancel.
    TypeKeyOnGameScreen(13);
    ASSERT_TRUE(main().tmrDieRoll.Enabled);
    Answer(kG);
    EXPECT_FALSE(main().tmrDieRoll.Enabled);
    // Waiting 3000 ms gives any leftover roll time to show a die face before the faces are
    // checked.
    Wait(3000);
    main().img_RedDie.ForEach([](forms::Image& face, int) { EXPECT_FALSE(face.Visible); });
    EXPECT_FALSE(main().lbl_value.Visible);
    // The clicks are delivered as the user would make them, and neither may start a roll again.
    AsUser([&] { main().img_RedDie[0].DeliverClick(); });
    AsUser([&] { main().lbl_value.DeliverClick(); });
    EXPECT_FALSE(main().tmrDieRoll.Enabled);
    EXPECT_FALSE(main().tmrDice1.Enabled);
    EXPECT_TRUE(main().lbl_Command3.Enabled);
}

// Called directly with the bases loaded (the button refuses first): nothing at all happens.
TEST_F(IntentionalWalkTest, WithTheBasesLoadedTheWalkDoesNothing) {
    SetBases("Ann", "Bo", "Cy");
    const std::string ticker = vars().TickerText;
    // IntentBB is called directly because the button refuses to offer the walk with the bases
    // loaded.
    calls().IntentBB();
    EXPECT_EQ(Items(main().lb_BaseRunner), (std::vector<std::string>{".", "Cy", "Bo", "Ann"}));
    EXPECT_EQ(vars().TickerText, ticker);
    EXPECT_EQ(vars().PlayText, "");
}

}  // namespace
}  // namespace strategy_test
