/*
 * Covers the form model under a FormRegistry run by a virtual clock and a scripted modal host. It
 * tests Change and Click on real changes only, creation on first touch and reset on unload,
 * QueryUnload cancelling, timers on virtual time including holds and modal shows, scale-mode
 * conversion, control arrays, and event binding. Each Fixture test owns a VirtualScheduler, whose
 * Advance runs the due timer ticks in time order, and a ScriptedModalHost, which runs a registered
 * script when a form is shown modally. The registry gets both through FormContext and creates
 * forms on demand through Get or FormRef.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Array.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/headless/ScriptedModalHost.h"
#include "platform/headless/VirtualScheduler.h"

namespace {

using namespace forms;

// The constructor sets design values with Init, and a form remade after Unload shows these values
// again. Both timers start disabled.
class Panel : public Form {
  public:
    Label lbl_Outs{this, "lbl_Outs"};
    TextBox tb_Count{this, "tb_Count"};
    CheckBox Check1{this, "Check1"};
    Array<Label> lbl_Marker{this, nullptr, "lbl_Marker", 3};
    Timer tmr_Fast{this, "tmr_Fast"};
    Timer tmr_Slow{this, "tmr_Slow"};

    Panel() : Form("Panel") {
        Caption.Init(" ");
        Design(0, 0, 6015, 2415);
        lbl_Outs.Caption.Init("0");
        lbl_Outs.Design(120, 960, 5775, 1335);
        tmr_Fast.Interval.Init(25);
        tmr_Slow.Interval.Init(66);
        tmr_Fast.Enabled.Init(false);
        tmr_Slow.Enabled.Init(false);
    }
};

class Other : public Form {
  public:
    Label Label1{this, "Label1"};
    Other() : Form("Other") {}
};

struct Fixture : ::testing::Test {
    platform::VirtualScheduler clock;
    platform::ScriptedModalHost modal;
    // forms is declared after clock and modal, so both exist when the registry is built.
    FormRegistry forms{FormContext{nullptr, &clock, &modal}};
};

using FormsModel = Fixture;

TEST_F(FormsModel, ChangeFiresOnceOnARealChangeOnly) {
    Panel& p = forms.Get<Panel>();
    int changes = 0;
    p.lbl_Outs.Change = [&] { ++changes; };
    // The two writes of "1" fire once, and the std::string write of "2" fires again, for two in
    // all.
    p.lbl_Outs.Caption = "1";
    p.lbl_Outs.Caption = "1";
    p.lbl_Outs.Caption = std::string("2");
    EXPECT_EQ(changes, 2);

    int clicks = 0;
    p.Check1.Click = [&] { ++clicks; };
    // Click fires on each change of Value, not on a repeated write.
    p.Check1.Value = vbChecked;
    p.Check1.Value = vbChecked;
    p.Check1.Value = vbUnchecked;
    EXPECT_EQ(clicks, 2);
}

TEST_F(FormsModel, NestedChangesTerminate) {
    Panel& p = forms.Get<Panel>();
    // A handler that writes its own box (as a clamp does) re-enters once and then settles.
    int calls = 0;
    p.tb_Count.Change = [&] {
        ++calls;
        if (p.tb_Count.Text.get().size() > 2) p.tb_Count.Text = "10";
    };
    // "250" fires Change (calls 1). Its length of 3 writes "10", which fires Change again (calls
    // 2), and that length of 2 ends the chain.
    p.tb_Count.Text = "250";
    EXPECT_EQ(p.tb_Count.Text.get(), "10");
    EXPECT_EQ(calls, 2);
}

TEST_F(FormsModel, TouchCreatesHiddenAndRunsLoadOnce) {
    int loads = 0;
    // The OnCreate callback runs as each Panel is made, so Load is bound before it runs. FormRef
    // creates the form hidden on first use and runs Load once.
    forms.OnCreate<Panel>([&](Panel& p) { p.Load = [&] { ++loads; }; });
    EXPECT_FALSE(forms.IsLoaded<Panel>());
    FormRef<Panel> panel(forms);
    panel->lbl_Outs.Caption = "2";
    EXPECT_EQ(panel->lbl_Outs.Caption.get(), "2");
    EXPECT_FALSE(panel->Visible);
    EXPECT_EQ(loads, 1);
}

TEST_F(FormsModel, UnloadDiscardsChangesAndNextTouchStartsFromDesign) {
    int loads = 0;
    forms.OnCreate<Panel>([&](Panel& p) { p.Load = [&] { ++loads; }; });
    FormRef<Panel> panel(forms);
    panel->lbl_Outs.Caption = "3";
    panel->Caption = "Game saved";
    // The next use of panel after Unload remakes the form from its design values and runs Load a
    // second time.
    EXPECT_TRUE(panel->Unload());
    EXPECT_FALSE(forms.IsLoaded<Panel>());
    EXPECT_EQ(panel->lbl_Outs.Caption.get(), "0");
    EXPECT_EQ(panel->Caption.get(), " ");
    EXPECT_EQ(loads, 2);
}

TEST_F(FormsModel, QueryUnloadCanCancel) {
    Panel& p = forms.Get<Panel>();
    // The handler cancels only a close from the control menu, which stops RequestClose while
    // Unload still goes through.
    p.QueryUnload = [](int& cancel, int mode) { cancel = mode == vbFormControlMenu ? 1 : 0; };
    EXPECT_FALSE(p.RequestClose());
    EXPECT_TRUE(forms.IsLoaded<Panel>());
    EXPECT_TRUE(p.Unload());
}

TEST_F(FormsModel, TimersInterleaveOnTheVirtualClock) {
    Panel& p = forms.Get<Panel>();
    std::vector<std::string> log;
    p.tmr_Fast.TimerEvent = [&] { log.push_back("25@" + std::to_string(int(clock.NowMs()))); };
    p.tmr_Slow.TimerEvent = [&] { log.push_back("66@" + std::to_string(int(clock.NowMs()))); };
    p.tmr_Fast.Enabled = true;
    p.tmr_Slow.Enabled = true;
    // In 140 ms the fast timer ticks at 25, 50, 75, 100 and 125 and the slow one at 66 and 132,
    // all delivered in time order.
    clock.Advance(140);
    EXPECT_EQ(log,
              (std::vector<std::string>{"25@25", "25@50", "66@66", "25@75", "25@100", "25@125", "66@132"}));
    p.tmr_Fast.Enabled = false;
    log.clear();
    // The slow timer keeps its schedule: the clock moves from 140 to 210 and its next tick falls
    // at 198.
    clock.Advance(70);
    EXPECT_EQ(log, (std::vector<std::string>{"66@198"}));
}

TEST_F(FormsModel, TicksWhileTimersAreHeldAreDroppedAndTheTimersGoOn) {
    Panel& p = forms.Get<Panel>();
    int ticks = 0;
    p.tmr_Fast.TimerEvent = [&] { ++ticks; };
    p.tmr_Fast.Enabled = true;
    {
        // Holds nest, and ticks under them are dropped, not queued. Afterwards the timer is still
        // enabled and the next 100 ms give four ticks, at 125, 150, 175 and 200.
        const FormRegistry::TimerHold hold(&forms);
        const FormRegistry::TimerHold nested(&forms);
        clock.Advance(100);
        EXPECT_EQ(ticks, 0);
    }
    EXPECT_TRUE(p.tmr_Fast.Enabled.get());
    clock.Advance(100);
    EXPECT_EQ(ticks, 4);
}

// Counts how often a timer is armed.
struct CountingScheduler : platform::VirtualScheduler {
    int started = 0;
    // Counts each arming, then arms as the base scheduler does.
    Handle Start(int intervalMs, std::function<void()> tick) override {
        ++started;
        return VirtualScheduler::Start(intervalMs, std::move(tick));
    }
};

TEST(TimerArming, ATimerWithoutHandlerNeverArmsUntilOneIsBound) {
    CountingScheduler clock;
    platform::ScriptedModalHost modal;
    FormRegistry registry{FormContext{nullptr, &clock, &modal}};
    Panel& p = registry.Get<Panel>();
    // Enabled and an interval do not arm a timer without a handler. Binding TimerEvent arms it
    // once, and 100 ms at 30 ms give ticks at 30, 60 and 90.
    p.tmr_Fast.Enabled = true;
    p.tmr_Fast.Interval = 30;
    EXPECT_EQ(clock.started, 0);
    int ticks = 0;
    p.tmr_Fast.TimerEvent = [&] { ++ticks; };
    EXPECT_EQ(clock.started, 1);
    clock.Advance(100);
    EXPECT_EQ(ticks, 3);
    // Unbinding stops it for good.
    p.tmr_Fast.TimerEvent.Rebind(nullptr);
    clock.Advance(100);
    EXPECT_EQ(ticks, 3);
}

TEST_F(FormsModel, ModalShowBlocksCallerWhileOtherTimersTick) {
    Panel& p = forms.Get<Panel>();
    Other& dialog = forms.Get<Other>();
    int fastTicks = 0;
    int slowTicks = 0;
    std::vector<std::string> order;
    p.tmr_Fast.TimerEvent = [&] { ++fastTicks; };
    // The slow timer opens the dialog modally from its own handler: it must not re-enter meanwhile.
    p.tmr_Slow.TimerEvent = [&] {
        ++slowTicks;
        order.push_back("show");
        dialog.Show(vbModal);
        order.push_back("after modal");
    };
    // The script runs while Show(vbModal) blocks. It advances 200 ms, during which the fast timer
    // ticks and the slow one does not re-enter, and then hides the dialog to end the modal show.
    modal.OnModal("Other", [&](Form& f) {
        clock.Advance(200);
        order.push_back("closing");
        f.Hide();
    });
    p.tmr_Fast.Enabled = true;
    p.tmr_Slow.Enabled = true;
    clock.Advance(66);
    EXPECT_EQ(order, (std::vector<std::string>{"show", "closing", "after modal"}));
    EXPECT_EQ(slowTicks, 1);
    // The fast timer is due every 25 ms from 0 to 266, so at least nine ticks are expected.
    EXPECT_GE(fastTicks, 9);
    EXPECT_FALSE(dialog.Visible);
}

TEST_F(FormsModel, UnloadInsideOwnHandlerKeepsTheFormAliveUntilTheHandlerReturns) {
    Other& dialog = forms.Get<Other>();
    bool ranAfterUnload = false;
    dialog.Label1.Click = [&] {
        // The form and its controls stay usable until the handler returns, and only then does
        // IsLoaded report the form gone.
        dialog.Unload();
        dialog.Label1.Caption = "still here";  // the handler goes on to its end
        ranAfterUnload = true;
    };
    dialog.Label1.Visible = true;
    dialog.Visible = true;
    dialog.Label1.DeliverClick();
    EXPECT_TRUE(ranAfterUnload);
    EXPECT_FALSE(forms.IsLoaded<Other>());
}

TEST_F(FormsModel, PositionsConvertWithTheContainersScaleMode) {
    Panel& p = forms.Get<Panel>();
    // At 15 twips per pixel, 150 twips read as 10 and 20 pixels are stored as 300 twips, which
    // reads back as 300 after switching to twips.
    p.lbl_Outs.Left = 150;
    p.ScaleMode = vbPixels;
    EXPECT_DOUBLE_EQ(p.lbl_Outs.Left, 10);
    p.lbl_Outs.Left = 20;
    EXPECT_FLOAT_EQ(p.lbl_Outs.Left.Twips(), 300);
    p.ScaleMode = vbTwips;
    EXPECT_DOUBLE_EQ(p.lbl_Outs.Left, 300);

    float x = -1;
    p.lbl_Outs.MouseDown = [&](int, int, float mx, float) { x = mx; };
    p.Visible = true;
    // Mouse deliveries are given in pixels and reported in the container's scale, so 4 pixels
    // become 60 twips.
    p.lbl_Outs.DeliverMouseDown(vbLeftButton, 0, 4, 2);
    EXPECT_FLOAT_EQ(x, 60);
}

TEST_F(FormsModel, ControlArraysIndexAndRaiseOnMissingElements) {
    Panel& p = forms.Get<Panel>();
    // The array starts with elements 0 to 2. Index 3 raises until Load(3) creates it hidden, and
    // FindControl then finds it by name and index.
    EXPECT_EQ(p.lbl_Marker[2].Index(), 2);
    EXPECT_EQ(p.lbl_Marker.UBound(), 2);
    EXPECT_THROW(p.lbl_Marker[3], basic::Error);
    Label& added = p.lbl_Marker.Load(3);
    EXPECT_FALSE(added.Visible);
    EXPECT_EQ(p.FindControl("lbl_Marker", 3), &added);
}

TEST_F(FormsModel, ControlArrayElementsLoadedOutOfOrderKeepIndexOrderAndTheirPlace) {
    Panel& p = forms.Get<Panel>();
    // Elements can be loaded with gaps. A gap index raises, and so does loading an index already
    // present.
    Label& seven = p.lbl_Marker.Load(7);
    Label& five = p.lbl_Marker.Load(5);
    EXPECT_THROW(p.lbl_Marker[6], basic::Error);
    EXPECT_FALSE(p.lbl_Marker.Exists(4));
    EXPECT_THROW(p.lbl_Marker.Load(5), basic::Error);
    std::vector<int> order;
    // ForEach visits elements in index order whatever the load order, and UBound is the highest
    // index loaded.
    p.lbl_Marker.ForEach([&](Label& element, int index) {
        EXPECT_EQ(element.Index(), index);
        order.push_back(index);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 5, 7}));
    EXPECT_EQ(p.lbl_Marker.UBound(), 7);
    // Elements stay where they are as others are added.
    EXPECT_EQ(&p.lbl_Marker[7], &seven);
    EXPECT_EQ(&p.lbl_Marker[5], &five);
    // The form lists them in the order they were made.
    const auto& controls = p.Controls();
    EXPECT_EQ(controls[controls.size() - 2], &seven);
    EXPECT_EQ(controls.back(), &five);
}

TEST_F(FormsModel, AnEventUnboundAndBoundAgainRunsOnlyTheNewHandler) {
    Panel& p = forms.Get<Panel>();
    std::vector<int> calls;
    // An unbound event converts to false and calling it does nothing. Assigning over a bound
    // handler throws and keeps the first one.
    EXPECT_FALSE(static_cast<bool>(p.lbl_Outs.Click));
    p.lbl_Outs.Click();  // unbound: nothing
    p.lbl_Outs.Click = [&] { calls.push_back(1); };
    EXPECT_THROW(
        p.lbl_Outs.Click = [&] { calls.push_back(2); }, std::logic_error);
    p.lbl_Outs.Click();
    p.lbl_Outs.Click = nullptr;
    EXPECT_FALSE(static_cast<bool>(p.lbl_Outs.Click));
    p.lbl_Outs.Click();
    p.lbl_Outs.Click = [&] { calls.push_back(3); };
    p.lbl_Outs.Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
