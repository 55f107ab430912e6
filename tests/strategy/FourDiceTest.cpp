// The four-dice roll: 26 ticks and 52 draws, the last draw's faces are the sum; a roll started
// again after its result changes nothing; leaving the dialog mid-roll discards it.
#include <string>

#include "strategy/FlyOut.h"
#include "strategy/StealForm.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

constexpr int kS = 83;
constexpr int kG = 71;
constexpr int kE = 69;
constexpr double kStealTick = 25;

class FourDiceTest : public StrategyFixture {
  protected:
    FourDiceTest() {
        NextUp();
        SetBases("Ann", "", "");
    }
    // 51 draws of the four dice that only animate, the result's faces, then `spare` draws more.
    // With `rolls` 2 the steal dialog's hidden dice roll alongside (any roll starts them), each tick
    // drawing before the dialog's own.
    void QueueRoll(const std::array<int, 4>& result, int spare, int rolls = 1) {
        for (int i = 0; i < 52 * 4 * rolls - 4; ++i) p.io.random.QueueDraw(6);
        for (int face : result) p.io.random.QueueDraw(face);
        for (int i = 0; i < spare; ++i) p.io.random.QueueDraw(5);
    }
    static int Face(forms::Array<forms::Image>& die) {
        int shown = 0;
        int value = 0;
        die.ForEach([&](forms::Image& face, int i) {
            if (face.Visible) {
                ++shown;
                value = i + 1;
            }
        });
        return shown == 1 ? value : 0;
    }
};

TEST_F(FourDiceTest, ARollTakes26TicksAnd52DrawsAndItsLastFacesAreTheSum) {
    QueueRoll({2, 5, 1, 6}, 4);
    options().chk_mute.Value = forms::vbUnchecked;
    p.io.modal.OnceModal("StealForm", [&](forms::Form& form) {
        StealForm& f = static_cast<StealForm&>(form);
        TypeKey(f, kG);
        Wait(25 * kStealTick);
        EXPECT_EQ(f.tb_Result.Text.get(), "X");
        EXPECT_EQ(f.lbl_DiceValSB.Caption.get(), "0");
        EXPECT_TRUE(f.tmr_sombb1.Enabled);
        Wait(kStealTick);
        EXPECT_EQ(f.lbl_DiceValSB.Caption.get(), "14");
        EXPECT_EQ(f.tb_Result.Text.get(), "R");
        EXPECT_EQ(f.tb_DieCount.Text.get(), "1");
        EXPECT_FALSE(f.tmr_sombb1.Enabled);
        EXPECT_EQ(p.io.random.Pending(), 4u);
        EXPECT_EQ(Face(f.Image100), 2);
        EXPECT_EQ(Face(f.Image200), 5);
        EXPECT_EQ(Face(f.Image300), 1);
        EXPECT_EQ(Face(f.Image400), 6);
        // G again: the sound, a timer run, and nothing drawn.
        const std::size_t sounds = p.io.sound.Calls().size();
        TypeKey(f, kG);
        Wait(30 * kStealTick);
        EXPECT_EQ(f.lbl_DiceValSB.Caption.get(), "14");
        EXPECT_EQ(Face(f.Image400), 6);
        EXPECT_EQ(p.io.random.Pending(), 4u);
        EXPECT_GT(p.io.sound.Calls().size(), sounds);
        TypeKey(f, kE);
    });
    TypeKeyOnGameScreen(kS);
    EXPECT_FALSE(Loaded<StealForm>());
}

TEST_F(FourDiceTest, LeavingMidRollDiscardsTheRoll) {
    QueueRoll({1, 1, 1, 1}, 0);
    const std::vector<std::string> queue = Items(main().lb_BaseRunner);
    p.io.modal.OnceModal("StealForm", [&](forms::Form& form) {
        TypeKey(form, kG);
        Wait(10 * kStealTick);
        TypeKey(form, kE);
    });
    TypeKeyOnGameScreen(kS);
    const std::size_t left = p.io.random.Pending();
    Wait(40 * kStealTick);
    EXPECT_EQ(p.io.random.Pending(), left);  // the timer went with the dialog
    EXPECT_EQ(Items(main().lb_BaseRunner), queue);
    EXPECT_EQ(main().tb_OUTS.Text.get(), "0");
    EXPECT_TRUE(main().Command1.Enabled);
    // Back, hidden and fresh, at the first upkeep tick.
    EXPECT_FALSE(Form<StealForm>().Visible);
    EXPECT_EQ(Form<StealForm>().tb_Result.Text.get(), "X");
}

// The tag-up dialog hands back the sum, 9999 when the runners hold without a roll, or leaves the
// answer as it was when the roll is abandoned.
TEST_F(FourDiceTest, TheTagUpDialogHandsBackItsAnswer) {
    struct Case {
        const char* name;
        int rollTicks;  // -1: no GO
        const char* answer;
    };
    const Case cases[] = {
        {"EXIT at once", -1, "9999"}, {"EXIT after the roll", 26, "13"}, {"EXIT mid-roll", 5, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrls().tb_FlyoutAdvance.Text = "0";
        QueueRoll({1, 2, 4, 6}, 0, 2);
        p.io.modal.OnceModal("FlyOut", [&](forms::Form& form) {
            FlyOut& f = static_cast<FlyOut&>(form);
            if (c.rollTicks >= 0) {
                TypeKey(f, kG);
                EXPECT_FALSE(f.lbl_AttemptAdvance.Visible);
                Wait(c.rollTicks * 25.0);
                if (c.rollTicks == 26) {
                    EXPECT_EQ(f.Label1.Caption.get(), "Click [EXIT] to view result");
                    EXPECT_EQ(f.Label1.ForeColor.get(), forms::vbYellow);
                }
            }
            TypeKey(f, kE);
        });
        AsUser([&] { Form<FlyOut>().Show(forms::vbModal); });
        EXPECT_EQ(ctrls().tb_FlyoutAdvance.Text.get(), c.answer);
        EXPECT_FALSE(Loaded<FlyOut>());
        Wait(40 * 25.0);
        while (p.io.random.Pending() > 0) p.io.random.Draw(6);
    }
}

}  // namespace
}  // namespace strategy_test
