#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "desktop/DesktopView.h"
#include "desktop/FormView.h"
#include "desktop/GameWindow.h"
#include "desktop/QtModalHost.h"
#include "desktop/QtScheduler.h"
#include "desktop/Watchdog.h"
#include "desktop/view/ViewTestForms.h"
#include "platform/forms/FormRegistry.h"

namespace view_test {
namespace {

TEST(QtScheduler, RoundsIntervalsUpToThePlatformTick) {
    const std::pair<int, double> cases[] = {{0, 15.625}, {1, 15.625},  {15, 15.625},  {16, 31.25},
                                            {25, 31.25}, {66, 78.125}, {100, 109.375}};
    for (const auto& [interval, period] : cases)
        EXPECT_DOUBLE_EQ(desktop::QtScheduler::Quantised(interval), period) << interval;
}

// Runs the event loop until `done` or a generous limit, which only a broken scheduler reaches.
bool SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

TEST(QtScheduler, TicksUntilStoppedAndReportsErrorsOfTicks) {
    desktop::QtScheduler scheduler;
    std::vector<std::string> errors;
    scheduler.SetErrorHandler([&](const std::exception& e) { errors.push_back(e.what()); });
    int ticks = 0;
    platform::Scheduler::Handle handle = 0;
    handle = scheduler.Start(1, [&] {
        if (++ticks == 3) {
            scheduler.Stop(handle);
            throw std::runtime_error("tick failed");
        }
    });
    ASSERT_TRUE(SpinUntil([&] { return ticks == 3; }));
    bool waited = false;
    QTimer::singleShot(100, [&] { waited = true; });
    SpinUntil([&] { return waited; });  // a while longer: no tick after Stop
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(errors, std::vector<std::string>{"tick failed"});
}

TEST(QtScheduler, TimersOnTheSameTickShareOneWakeUpAndNoneWakesWithoutTimers) {
    desktop::QtScheduler scheduler;
    int ticks[3] = {};
    std::vector<platform::Scheduler::Handle> handles;
    for (int& count : ticks) handles.push_back(scheduler.Start(1, [&count] { ++count; }));
    ASSERT_TRUE(SpinUntil([&] { return ticks[0] >= 10 && ticks[1] >= 10 && ticks[2] >= 10; }));
    for (platform::Scheduler::Handle handle : handles) scheduler.Stop(handle);
    // One wake-up runs all three (two more at most: one may have started a tick later).
    EXPECT_LE(scheduler.WakeUps(), std::max({ticks[0], ticks[1], ticks[2]}) + 2);
    const long long wakeUps = scheduler.WakeUps();
    bool waited = false;
    QTimer::singleShot(100, [&] { waited = true; });
    SpinUntil([&] { return waited; });
    EXPECT_EQ(scheduler.WakeUps(), wakeUps);
}

// A timer that a tick starts is due one period after that tick: the time the tick itself took
// does not push it a tick further.
TEST(QtScheduler, ATimerStartedByATickRunsWithTheNextTick) {
    desktop::QtScheduler scheduler;
    int outerTicks = 0;
    int outerTicksAtFirstInner = 0;
    platform::Scheduler::Handle inner = 0;
    const platform::Scheduler::Handle outer = scheduler.Start(1, [&] {
        if (++outerTicks != 1) return;
        inner = scheduler.Start(1, [&] {
            if (outerTicksAtFirstInner == 0) outerTicksAtFirstInner = outerTicks;
        });
    });
    ASSERT_TRUE(SpinUntil([&] { return outerTicksAtFirstInner != 0; }));
    scheduler.Stop(outer);
    scheduler.Stop(inner);
    EXPECT_EQ(outerTicksAtFirstInner, 2);
}

TEST(QtModalHost, AModalFormBlocksItsCallerUntilHiddenWhileTimersTick) {
    desktop::QtScheduler clock;
    desktop::QtModalHost modal;
    forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
    desktop::DesktopView view{registry, 1.0};
    view.AttachModalHost(modal);
    Everything& main = registry.Get<Everything>();
    view.SetMainForm(main);
    main.Show();

    Dialog& dialog = registry.Get<Dialog>();
    int mainTicks = 0;
    bool coveredWhileModal = false;
    bool blockedWhileModal = false;
    main.tmr_Tick.Interval = 16;
    main.tmr_Tick.TimerEvent = [&] {
        ++mainTicks;
        auto* cover = view.Window().findChild<QWidget*>(QStringLiteral("ModalCover"));
        coveredWhileModal = coveredWhileModal || (cover && cover->isVisible());
        if (dialog.Visible) {
            // Keys typed into the game screen under the modal form go nowhere.
            QTest::keyClicks(view.WidgetOf(main.tb_Name), QStringLiteral("x"));
            blockedWhileModal = blockedWhileModal || view.ViewOf(main)->IsBlocked();
        }
    };
    main.tmr_Tick.Enabled = true;
    // The dialog's own timer closes it after a few of the game screen's ticks.
    dialog.tmr_Close.Interval = 100;
    std::vector<std::string> order;
    dialog.tmr_Close.TimerEvent = [&] {
        if (mainTicks < 3) return;
        order.push_back("closing");
        dialog.Hide();
    };
    dialog.tmr_Close.Enabled = true;
    // Should the loop never end, this ends it and the test fails on its flag.
    const desktop_test::Watchdog watchdog(10000, [&] { dialog.Hide(); });

    order.push_back("show");
    dialog.Show(forms::vbModal);
    order.push_back("returned");
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(order, (std::vector<std::string>{"show", "closing", "returned"}));
    EXPECT_FALSE(dialog.Visible);
    EXPECT_GE(mainTicks, 3);
    EXPECT_TRUE(coveredWhileModal);
    EXPECT_TRUE(blockedWhileModal);
    EXPECT_EQ(main.tb_Name.Text.get(), "");
    EXPECT_FALSE(view.ViewOf(main)->IsBlocked());
    EXPECT_FALSE(view.Window().findChild<QWidget*>(QStringLiteral("ModalCover"))->isVisible());
}

}  // namespace
}  // namespace view_test

namespace view_test {
namespace {

// A widget that counts its paints.
class CountingWidget : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The pause runs no tick, but the window is still painted; the ticks go on after it. (The input
// it holds back comes from the window system, which a test cannot post.)
TEST(QtScheduler, APauseHoldsTicksAndInputButPaints) {
    desktop::QtScheduler scheduler;
    CountingWidget widget;
    widget.resize(100, 100);
    widget.show();
    ASSERT_TRUE(SpinUntil([&] { return widget.paints > 0; }));
    int ticks = 0;
    const platform::Scheduler::Handle handle = scheduler.Start(1, [&] { ++ticks; });
    ASSERT_TRUE(SpinUntil([&] { return ticks > 0; }));

    const int ticksBefore = ticks;
    const int paintsBefore = widget.paints;
    QTimer::singleShot(20, [&] { widget.update(); });
    QElapsedTimer paused;
    paused.start();
    scheduler.Sleep(200);
    EXPECT_GE(paused.elapsed(), 190);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_GT(widget.paints, paintsBefore);

    EXPECT_TRUE(SpinUntil([&] { return ticks > ticksBefore; }));
    scheduler.Stop(handle);
}

}  // namespace
}  // namespace view_test
