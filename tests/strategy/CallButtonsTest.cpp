// The six play calls by button and by key: which base states and standing calls refuse them, when
// a plate appearance takes calls at all, and the game screen's other keys.
#include <string>

#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using strategy::Call;

constexpr int kKeyE = 69;

struct CallInput {
    Call call;
    const char* name;
    int key;
    const char* dialog;  // "" for Hold, which opens none
};
constexpr CallInput kInputs[] = {
    {Call::Steal, "SB", 83, "StealForm"},      {Call::Hold, "Hold", 79, ""},
    {Call::HitAndRun, "HnR", 72, "HitNRun"},   {Call::Bunt, "Bunt", 66, "Bunt"},
    {Call::Squeeze, "Sqz", 90, "SqueezeBunt"}, {Call::IntentionalWalk, "BB", 87, "BBForm"},
};

class CallButtonsTest : public StrategyFixture {
  protected:
    CallButtonsTest() {
        // Every dialog is left through EXIT as soon as it shows.
        for (const char* dialog : {"StealForm", "HitNRun", "Bunt", "SqueezeBunt", "BBForm"}) {
            p.io.modal.OnModal(dialog, [this](forms::Form& form) { TypeKey(form, kKeyE); });
        }
    }
    forms::CommandButton& Button(Call call) {
        shell::Main& m = main();
        switch (call) {
            case Call::Steal:
                return m.Command1;
            case Call::Hold:
                return m.Command3;
            case Call::HitAndRun:
                return m.Command4;
            case Call::Bunt:
                return m.Command5;
            case Call::Squeeze:
                return m.Command6;
            case Call::IntentionalWalk:
                break;
        }
        return m.cmd_IntBB;
    }
    // Calls the play by key or by button; returns whether it acted: its dialog opened, or for Hold
    // its button turned yellow (and is put back).
    bool Acts(const CallInput& input, bool byKey) {
        const std::size_t opened = Opened().size();
        forms::CommandButton& button = Button(input.call);
        if (byKey) {
            TypeKeyOnGameScreen(input.key);
        } else {
            AsUser([&] { button.DeliverClick(); });
        }
        if (input.call == Call::Hold) {
            const bool yellow = button.BackColor == forms::vbYellow;
            button.BackColor = forms::kSysButtonFace;
            return yellow;
        }
        const bool acted = Opened().size() > opened;
        if (acted) {
            EXPECT_EQ(Opened().back(), input.dialog);
        }
        return acted;
    }
};

// The refusal table over the eight base states: a runner on first or second alone for the steal
// and the hit-and-run, a lone runner on first for the hold, third empty for the bunt and occupied
// for the squeeze, a free base for the intentional walk.
TEST_F(CallButtonsTest, EachCallActsOnlyInTheBaseStatesThatAllowIt) {
    NextUp();
    struct Case {
        const char* first;
        const char* second;
        const char* third;
        bool acts[6];  // SB, Hold, HnR, Bunt, Sqz, BB
    };
    const Case cases[] = {
        {"", "", "", {false, false, false, true, false, true}},
        {"Ann", "", "", {true, true, true, true, false, true}},
        {"", "Ann", "", {true, false, true, true, false, true}},
        {"Ann", "Bo", "", {false, false, false, true, false, true}},
        {"", "", "Ann", {false, false, false, false, true, true}},
        {"Ann", "", "Cy", {false, false, false, false, true, true}},
        {"", "Bo", "Cy", {false, false, false, false, true, true}},
        {"Ann", "Bo", "Cy", {false, false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SetBases(c.first, c.second, c.third);
        for (int i = 0; i < 6; ++i) {
            for (bool byKey : {true, false}) {
                SCOPED_TRACE(std::string(c.first) + "/" + c.second + "/" + c.third + " " + kInputs[i].name +
                             (byKey ? " by key" : " by button"));
                EXPECT_EQ(Acts(kInputs[i], byKey), c.acts[i]);
                // A refusal says nothing; a dialog left with EXIT leaves its button as it was.
                EXPECT_TRUE(p.io.dialogs.Messages().empty());
                EXPECT_TRUE(main().Command1.Enabled);
                EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), "0");
            }
        }
    }
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(CallButtonsTest, AStandingCallKeepsTheOthersItExcludesOff) {
    NextUp();
    SetBases("Ann", "", "");
    struct Case {
        forms::CommandButton* standing;
        Call refused[2];
    };
    const Case cases[] = {
        {&main().Command5, {Call::Steal, Call::HitAndRun}},  // a bunt called
        {&main().Command4, {Call::Steal, Call::Bunt}},       // a hit-and-run called
        {&main().Command6, {Call::Steal, Call::Steal}},      // a squeeze called
    };
    for (const Case& c : cases) {
        for (Call refused : c.refused) {
            c.standing->BackColor = forms::vbYellow;
            const CallInput& input = kInputs[static_cast<int>(refused)];
            SCOPED_TRACE(std::string(c.standing->Name()) + " stands, " + input.name);
            EXPECT_FALSE(Acts(input, true));
        }
        c.standing->BackColor = forms::kSysButtonFace;
    }
    // With the bases empty and nothing standing the bunt opens again.
    EXPECT_TRUE(Acts(kInputs[3], true));
}

TEST_F(CallButtonsTest, HoldTogglesWithALoneRunnerOnFirst) {
    NextUp();
    SetBases("Ann", "", "");
    TypeKeyOnGameScreen(79);
    EXPECT_EQ(main().Command3.BackColor.get(), forms::vbYellow);
    TypeKeyOnGameScreen(79);
    EXPECT_EQ(main().Command3.BackColor.get(), forms::kSysButtonFace);
}

// A call needs a plate appearance that "Next Up..." has prepared and whose numbers have not started
// to roll: between plays the data card holds the last batter (an intentional walk would put him on
// base again), and once the pitch is under way a call would land on it.
TEST_F(CallButtonsTest, NoCallActsOutsideAPreparedPlateAppearance) {
    const auto noneActs = [&](const std::string& when) {
        for (const CallInput& input : kInputs) {
            for (bool byKey : {true, false}) {
                SCOPED_TRACE(when + ": " + input.name + (byKey ? " by key" : " by button"));
                const std::vector<std::string> queue = Items(main().lb_BaseRunner);
                EXPECT_FALSE(Acts(input, byKey));
                EXPECT_EQ(Items(main().lb_BaseRunner), queue);
            }
        }
    };
    SetBases("Ann", "", "");
    noneActs("before the first Next Up");

    NextUp();
    SetBases("Ann", "", "Cy");
    TypeKeyOnGameScreen(13);  // the die
    Wait(3000);
    ASSERT_TRUE(main().lbl_value.Visible);
    TypeKeyOnGameScreen(13);  // the numbers start to roll
    ASSERT_TRUE(main().tmrDice1.Enabled);
    noneActs("while the numbers roll");

    // A prepared plate appearance under continuous autoplay.
    options().Check7.Value = forms::vbChecked;
    main().lbl_Command3.Enabled = false;
    main().tmrDice1.Enabled = false;
    main().lbl_value.Caption = "0000";
    noneActs("under continuous autoplay");

    options().Check7.Value = forms::vbUnchecked;
    main().lbl_GameOver.Visible = true;
    noneActs("at GAME OVER");
}

TEST_F(CallButtonsTest, CtrlXShowsTheHiddenPanelAndTheNextKeyHidesIt) {
    forms::PictureBox& panel = main().Picture5[2];
    TypeKeyOnGameScreen(88, 17);
    EXPECT_TRUE(panel.Visible);
    // Ctrl+X again only hides it.
    TypeKeyOnGameScreen(88, 17);
    EXPECT_FALSE(panel.Visible);
    TypeKeyOnGameScreen(88, 17);
    TypeKeyOnGameScreen(65);  // "A" does nothing but hide it
    EXPECT_FALSE(panel.Visible);

    // A key that hides the panel still acts.
    NextUp();
    SetBases("Ann", "", "");
    TypeKeyOnGameScreen(88, 17);
    TypeKeyOnGameScreen(83);
    EXPECT_FALSE(panel.Visible);
    EXPECT_EQ(Opened().back(), "StealForm");
}

// Enter does what is due: "Next Up...", then the card die, then the two numbers; a key held down
// while another is typed acts as if typed.
TEST_F(CallButtonsTest, EnterPlaysThePlateAppearanceStepByStep) {
    TypeKeyOnGameScreen(13);
    EXPECT_FALSE(main().lbl_Command3.Enabled);  // prepared
    EXPECT_FALSE(main().tmrDieRoll.Enabled);
    TypeKeyOnGameScreen(13);
    EXPECT_TRUE(main().tmrDieRoll.Enabled);
    // While the die rolls, Enter does not draw the numbers under it.
    Wait(20);
    TypeKeyOnGameScreen(13);
    EXPECT_FALSE(main().tmrDice1.Enabled);
    Wait(3000);
    ASSERT_FALSE(main().tmrDieRoll.Enabled);
    TypeKeyOnGameScreen(13);
    EXPECT_TRUE(main().tmrDice1.Enabled);
}

TEST_F(CallButtonsTest, AKeyHeldDownActsWhenAnotherIsTyped) {
    NextUp();
    SetBases("Ann", "", "");
    TypeKeyOnGameScreen(65, /*held=*/83);
    EXPECT_EQ(Opened().back(), "StealForm");
}

// The finishing step of the last play leaves "Next Up..." enabled: Enter must not play on.
TEST_F(CallButtonsTest, AfterGameOverEnterStartsNothing) {
    NextUp();
    main().lbl_GameOver.Visible = true;
    main().lbl_Command3.Enabled = true;
    const std::string batter = main().Text1[0].Text;
    TypeKeyOnGameScreen(13);
    EXPECT_TRUE(main().lbl_Command3.Enabled);
    EXPECT_EQ(main().Text1[0].Text.get(), batter);
    EXPECT_FALSE(main().tmrDieRoll.Enabled);
    EXPECT_FALSE(main().tmrDice1.Enabled);
}

}  // namespace
}  // namespace strategy_test
