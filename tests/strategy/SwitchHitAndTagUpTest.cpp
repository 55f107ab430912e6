// The switch hitter's side before his plate appearance, and the tag-up dialog on a caught fly ball:
// when each opens, and what its answer does.
#include <string>

#include "play/outs/Outs.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

constexpr int kBatsCol = 12;

class SwitchHitAndTagUpTest : public StrategyFixture {
  protected:
    // The visitors' leadoff man bats from both sides.
    void SwitchHitterLeadsOff() {
        const std::string entry = store().lb_Team1Players.List(0);
        const std::string name = entry.substr(0, entry.rfind('='));
        forms::FlexGrid& batting = store().MSHFlexGrid3;
        for (int r = 1; r < batting.Rows; ++r)
            if (batting.TextMatrix(r, 1) == name) batting.SetTextMatrix(r, kBatsCol, "B");
    }
};

TEST_F(SwitchHitAndTagUpTest, TheManagerPicksASwitchHittersSideWithTheAlertOn) {
    SwitchHitterLeadsOff();
    options().Check16.Value = forms::vbChecked;
    p.io.modal.OnceModal("CustMsgBoxSwitchHit", [&](forms::Form& form) {
        EXPECT_EQ(main().Text1[11].Text.get(), "B");
        TypeKey(form, 69);  // no side yet: EXIT is refused
        EXPECT_TRUE(Loaded<CustMsgBoxSwitchHit>());
        TypeKey(form, 76);
        TypeKey(form, 69);
    });
    NextUp();
    EXPECT_EQ(Opened(), std::vector<std::string>{"CustMsgBoxSwitchHit"});
    EXPECT_EQ(main().Text1[11].Text.get(), "L");
    EXPECT_FALSE(Loaded<CustMsgBoxSwitchHit>());
    EXPECT_TRUE(NoErrorBox());
}

TEST_F(SwitchHitAndTagUpTest, WithoutTheAlertASwitchHitterBatsOppositeThePitchersArm) {
    SwitchHitterLeadsOff();
    NextUp();
    EXPECT_TRUE(Opened().empty());
    const std::string arm = main().Text2[8].Text;
    ASSERT_TRUE(arm == "L" || arm == "R");
    EXPECT_EQ(main().Text1[11].Text.get(), arm == "L" ? "R" : "L");
}

// Runners on, at most one out with the catch, the game played by hand and no error on the play: the
// manager decides; EXIT before a roll holds the runners.
TEST_F(SwitchHitAndTagUpTest, TheTagUpDialogOpensOnlyWhenTheManagerHasAChoice) {
    NextUp();
    struct Case {
        const char* name;
        const char* first;
        const char* outs;
        bool autoplay;
        bool error;
        bool opens;
    };
    const Case cases[] = {
        {"runner on first, one out", "Ann", "1", false, false, true},
        {"bases empty", "", "1", false, false, false},
        {"two outs", "Ann", "2", false, false, false},
        {"continuous autoplay", "Ann", "1", true, false, false},
        {"an error on the play", "Ann", "1", false, true, false},
    };
    p.io.modal.OnModal("FlyOut", [&](forms::Form& form) { TypeKey(form, 69); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBases(c.first, "", "");
        main().tb_OUTS.Text = c.outs;
        main().OutsBeforePlay = 0;
        options().Check7.Value = c.autoplay ? forms::vbChecked : forms::vbUnchecked;
        main().lbl_TestFire.BackColor = c.error ? 255 : 4210752;
        vars().OutKind = 1;
        vars().PlayText = "FB";
        ctrls().tb_FlyoutAdvance.Text = "0";
        const std::size_t opened = Opened().size();
        AsUser([&] { program().outs.Base_Move_Flyout(); });
        EXPECT_EQ(Opened().size() > opened, c.opens);
        EXPECT_EQ(ctrls().tb_FlyoutAdvance.Text.get(), c.opens ? "9999" : "0");
        if (c.opens) {
            EXPECT_EQ(vars().PlayText, "FB     Runners hold.");
            EXPECT_EQ(main().lbl_1B.BackColor.get(), forms::vbGreen);
        }
    }
    EXPECT_TRUE(NoErrorBox());
}

}  // namespace
}  // namespace strategy_test
