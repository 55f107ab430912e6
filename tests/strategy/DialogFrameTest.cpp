// The frame the ten decision dialogs share: their place over the game screen, kept at every upkeep
// tick; no close box; the letter keys in order; the choices' hover and press looks; and the life of
// the play-call dialogs through GO, EXIT and "Next Up...".
#include <functional>
#include <string>

#include "strategy/BBForm.h"
#include "strategy/Bunt.h"
#include "strategy/CustMsgBoxStretch.h"
#include "strategy/CustMsgBoxSwitchHit.h"
#include "strategy/FlyOut.h"
#include "strategy/HitNRun.h"
#include "strategy/SqueezeBunt.h"
#include "strategy/StealForm.h"
#include "strategy/StrategyFixture.h"

namespace strategy_test {
namespace {

using namespace strategy;

class DialogFrameTest : public StrategyFixture {
  protected:
    struct Dialog {
        forms::Form* form;
        double divisor;
    };
    std::vector<Dialog> Dialogs() {
        return {{&Form<BBForm>(), 4},
                {&Form<Bunt>(), 4},
                {&Form<HitNRun>(), 4},
                {&Form<SqueezeBunt>(), 4},
                {&Form<StealForm>(), 4},
                {&Form<CustMsgBoxStretch>(), 4},
                {&Form<CustMsgBoxStretch2B>(), 4},
                {&Form<CustMsgBoxStretch3B>(), 4},
                {&Form<FlyOut>(), 1.15},
                {&Form<CustMsgBoxSwitchHit>(), 2}};
    }
};

TEST_F(DialogFrameTest, EachDialogStaysCentredOverTheGameScreenAtItsHeight) {
    shell::Main& m = main();
    m.Move(600, 300, 19200, 11520);
    Wait(16);  // an upkeep tick
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.form->Name());
        forms::Form& f = *d.form;
        EXPECT_FLOAT_EQ(f.Left, 600 + (19200 - f.Width) / 2);
        EXPECT_NEAR(f.Top, 300 + (11520 - f.Height) / d.divisor, 0.01);
        // Dragged away by its title bar, it is back at the next tick.
        const float left = f.Left;
        const float top = f.Top;
        f.Move(100, 100);
        Wait(16);
        EXPECT_FLOAT_EQ(f.Left, left);
        EXPECT_FLOAT_EQ(f.Top, top);
    }
}

// The client areas the designs are laid out in, inside the window's own frame.
TEST_F(DialogFrameTest, TheWindowsHaveTheirClientAreas) {
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.form->Name());
        const bool flyOut = d.form == &Form<FlyOut>();
        const bool switchHit = d.form == &Form<CustMsgBoxSwitchHit>();
        EXPECT_DOUBLE_EQ(d.form->ScaleWidth(), flyOut ? 5865 : switchHit ? 3900 : 6015);
        EXPECT_DOUBLE_EQ(d.form->ScaleHeight(), switchHit ? 1875 : 2415);
        EXPECT_FALSE(d.form->ControlBox);
    }
}

TEST_F(DialogFrameTest, TheWindowManagersCloseLeavesADialogOpen) {
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.form->Name());
        AsUser([&] {
            d.form->Visible = true;
            EXPECT_FALSE(d.form->RequestClose());
            EXPECT_FALSE(d.form->IsUnloaded());
            d.form->Visible = false;
        });
    }
}

// Keys are tested in the dialog's order; a key down all along wins over the one typed.
TEST_F(DialogFrameTest, TheChoiceKeysActInTheirOrder) {
    NextUp();
    SetBases("Ann", "", "");
    // E typed with G held down: GO.
    TypeKey(Form<HitNRun>(), 69, /*held=*/71);
    EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), "1");
    EXPECT_TRUE(Loaded<HitNRun>());
    // A key without a choice does nothing.
    TypeKey(Form<BBForm>(), 65);
    EXPECT_TRUE(Loaded<BBForm>());
    TypeKey(Form<BBForm>(), 69);
    EXPECT_FALSE(Loaded<BBForm>());

    // A stretch prompt answers Y, not G.
    CustMsgBoxStretch& prompt = Form<CustMsgBoxStretch>();
    TypeKey(prompt, 71);
    EXPECT_TRUE(prompt.lbl_Yes.Visible);
    TypeKey(prompt, 89);
    EXPECT_FALSE(prompt.lbl_Yes.Visible);
    EXPECT_EQ(main().tb_XBase.Text.get(), "1");

    // The switch hitter: L before R before E.
    main().Text1[11].Text = "B";
    CustMsgBoxSwitchHit& sides = Form<CustMsgBoxSwitchHit>();
    TypeKey(sides, 82, /*held=*/76);
    EXPECT_EQ(main().Text1[11].Text.get(), "L");
    EXPECT_TRUE(sides.Option1.Value);
    TypeKey(sides, 69, /*held=*/82);
    EXPECT_EQ(main().Text1[11].Text.get(), "R");
    EXPECT_TRUE(Loaded<CustMsgBoxSwitchHit>());
    TypeKey(sides, 69);
    EXPECT_FALSE(Loaded<CustMsgBoxSwitchHit>());
}

// Only keys down as the character comes count: a G typed on the game screen, where nothing asks
// for it, must not make a later E in the walk dialog walk the batter.
TEST_F(DialogFrameTest, AKeyTypedEarlierWhereNobodyAskedForItNeverActsLater) {
    NextUp();
    TypeKeyOnGameScreen(71);
    p.io.modal.OnceModal("BBForm", [&](forms::Form& form) { TypeKey(form, 69); });
    TypeKeyOnGameScreen(87);
    EXPECT_EQ(Opened().back(), "BBForm");
    EXPECT_EQ(ctrls().tb_IntBB.Text.get(), "0");
    EXPECT_FALSE(Loaded<BBForm>());
}

// The steal dialog counts as an open window: "Next Up..." waits and About does nothing while it
// shows; the exits unload it with the other windows.
TEST_F(DialogFrameTest, AnOpenStealDialogHoldsNextUpAndTheAboutBox) {
    NextUp();
    SetBases("Ann", "", "");
    const std::string batter = main().Text1[0].Text;
    p.io.modal.OnceModal("StealForm", [&](forms::Form& form) {
        main().lbl_Command3.Enabled = true;
        AsUser([&] { program().flow.lbl_Command3_Click(); });
        EXPECT_EQ(main().Text1[0].Text.get(), batter);
        EXPECT_FALSE(p.io.dialogs.Messages().empty());  // "close the open window first"
        AsUser([&] { main().mnu_About.Click(); });
        main().lbl_Command3.Enabled = false;
        TypeKey(form, 69);
    });
    TypeKeyOnGameScreen(83);
    EXPECT_EQ(Opened(), std::vector<std::string>{"StealForm"});
}

TEST_F(DialogFrameTest, TheSwitchHitterLeavesOnlyOnceASideIsSet) {
    main().Text1[11].Text = "B";
    CustMsgBoxSwitchHit& sides = Form<CustMsgBoxSwitchHit>();
    sides.Visible = true;
    EXPECT_FALSE(sides.Option1.Value);
    EXPECT_FALSE(sides.Option2.Value);
    AsUser([&] { sides.lbl_Command1.Click(); });
    EXPECT_TRUE(Loaded<CustMsgBoxSwitchHit>());
    AsUser([&] { sides.Option2.DeliverUserSelect(); });
    EXPECT_EQ(main().Text1[11].Text.get(), "R");
    AsUser([&] { sides.lbl_Command1.Click(); });
    EXPECT_FALSE(Loaded<CustMsgBoxSwitchHit>());
}

// Over a choice it turns white (the steal and tag-up dialogs show the hand instead); the bare window
// puts both back at rest; a pressed choice has a border until the button comes up.
TEST_F(DialogFrameTest, TheChoicesAnswerThePointer) {
    struct Case {
        forms::Form* form;
        forms::Label* go;
        forms::Label* exit;
        bool hand;
        bool border;
        forms::Color rest;
    };
    StealForm& steal = Form<StealForm>();
    HitNRun& hnr = Form<HitNRun>();
    Bunt& bunt = Form<Bunt>();
    BBForm& walk = Form<BBForm>();
    SqueezeBunt& squeeze = Form<SqueezeBunt>();
    CustMsgBoxStretch3B& prompt = Form<CustMsgBoxStretch3B>();
    FlyOut& flyOut = Form<FlyOut>();
    const Case cases[] = {
        {&steal, &steal.lbl_AttemptSteal, &steal.lbl_DontSteal, true, true, forms::kSysButtonFace},
        {&hnr, &hnr.lbl_GoForIt, &hnr.lbl_BailOut, false, true, forms::kSysButtonFace},
        {&bunt, &bunt.lbl_GoForIt, &bunt.lbl_BailOut, false, true, forms::kSysButtonFace},
        {&walk, &walk.lbl_GoForIt, &walk.lbl_BailOut, false, true, forms::kSysButtonFace},
        {&squeeze, &squeeze.lbl_GoForIt, &squeeze.lbl_BailOut, false, true, forms::kSysButtonFace},
        {&prompt, &prompt.lbl_Yes, &prompt.lbl_No, false, false, 0x808080},
        {&flyOut, &flyOut.lbl_AttemptAdvance, &flyOut.lbl_DontAdvance, true, false, forms::kSysButtonFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->Name());
        c.form->Visible = true;
        const forms::Color before = c.go->BackColor;
        c.go->MouseMove(0, 0, 10, 10);
        if (c.hand) {
            EXPECT_EQ(c.go->BackColor.get(), before);
            EXPECT_EQ(c.go->MousePointer.get(), forms::vbCustom);
        } else {
            EXPECT_EQ(c.go->BackColor.get(), forms::vbWhite);
        }
        // Onto the other choice: the first stays as it is until the bare window is crossed.
        c.exit->MouseMove(0, 0, 10, 10);
        if (!c.hand) {
            EXPECT_EQ(c.go->BackColor.get(), forms::vbWhite);
        }
        c.form->MouseMove(0, 0, 5, 5);
        EXPECT_EQ(c.go->BackColor.get(), c.rest);
        EXPECT_EQ(c.exit->BackColor.get(), c.rest);
        c.exit->MouseDown(forms::vbLeftButton, 0, 10, 10);
        EXPECT_EQ(c.exit->BorderStyle.get(), c.border ? forms::vbFixedSingle : forms::vbBSNone);
        c.exit->MouseUp(forms::vbLeftButton, 0, 10, 10);
        EXPECT_EQ(c.exit->BorderStyle.get(), forms::vbBSNone);
        c.form->Visible = false;
    }
    // A stretch prompt opens light grey; once crossed, mid grey for good.
    AsUser([&] { prompt.Unload(); });
    EXPECT_EQ(Form<CustMsgBoxStretch3B>().lbl_Yes.BackColor.get(), 0xE0E0E0);
}

// GO arms the call and keeps the dialog loaded, hidden, for the resolution; EXIT drops the call and
// the dialog, which the next upkeep tick brings back fresh and hidden; "Next Up..." drops every
// call of the last plate appearance.
TEST_F(DialogFrameTest, ThePlayCallDialogsLiveFromTheirButtonToTheNextPlateAppearance) {
    NextUp();
    SetBases("Ann", "", "");
    struct Case {
        int key;
        const char* dialog;
        forms::CommandButton* button;
        const char* code;
        std::function<bool()> loaded;
    };
    const Case cases[] = {{72, "HitNRun", &main().Command4, "1", [this] { return Loaded<HitNRun>(); }},
                          {66, "Bunt", &main().Command5, "777", [this] { return Loaded<Bunt>(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        p.io.modal.OnceModal(c.dialog, [&](forms::Form& form) {
            EXPECT_EQ(c.button->BackColor.get(), forms::vbYellow);
            TypeKey(form, 71);
        });
        TypeKeyOnGameScreen(c.key);
        EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), c.code);
        EXPECT_EQ(c.button->BackColor.get(), forms::vbYellow);
        EXPECT_TRUE(c.loaded());
        EXPECT_EQ(Opened().back(), c.dialog);

        p.io.modal.OnceModal(c.dialog, [&](forms::Form& form) { TypeKey(form, 69); });
        TypeKeyOnGameScreen(c.key);
        EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), "0");
        EXPECT_EQ(c.button->BackColor.get(), forms::kSysButtonFace);
    }
    EXPECT_FALSE(Loaded<Bunt>());
    Wait(2);
    EXPECT_TRUE(Loaded<Bunt>());
    EXPECT_FALSE(Form<Bunt>().Visible);

    // The squeeze is called as the mouse button goes down on GO.
    SetBases("", "", "Cy");
    p.io.modal.OnceModal("SqueezeBunt", [&](forms::Form& form) {
        static_cast<SqueezeBunt&>(form).lbl_GoForIt.DeliverMouseDown(forms::vbLeftButton, 0, 5, 5);
    });
    TypeKeyOnGameScreen(90);
    EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), "555");
    EXPECT_EQ(main().Command6.BackColor.get(), forms::vbYellow);
    EXPECT_TRUE(Loaded<SqueezeBunt>());

    // The next plate appearance starts without the call.
    main().lbl_Command3.Enabled = true;
    NextUp();
    EXPECT_EQ(ctrls().tb_HitNRun.Text.get(), "0");
    EXPECT_EQ(main().Command6.BackColor.get(), forms::kSysButtonFace);
    EXPECT_FALSE(Loaded<SqueezeBunt>());
    EXPECT_TRUE(NoErrorBox());
}

}  // namespace
}  // namespace strategy_test
