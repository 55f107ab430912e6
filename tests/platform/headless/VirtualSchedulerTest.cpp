// The tests' clock, plain and on the desktop's tick.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/VirtualScheduler.h"

namespace {

TEST(VirtualScheduler, OnTheDesktopTickIntervalsRoundUpAndDueTimesShareTheGrid) {
    platform::VirtualScheduler clock;
    clock.SetTickMs(15.625);
    clock.Advance(5);  // off the grid: the first ticks still fall on it
    std::vector<double> fast, slow;
    clock.Start(1, [&] { fast.push_back(clock.NowMs()); });
    clock.Start(25, [&] { slow.push_back(clock.NowMs()); });
    clock.Advance(100);
    EXPECT_EQ(fast, (std::vector<double>{31.25, 46.875, 62.5, 78.125, 93.75}));
    EXPECT_EQ(slow, (std::vector<double>{46.875, 78.125}));
}

TEST(VirtualScheduler, WithoutATickEveryIntervalRunsAsAsked) {
    platform::VirtualScheduler clock;
    std::vector<double> ticks;
    clock.Start(3, [&] { ticks.push_back(clock.NowMs()); });
    clock.Advance(10);
    EXPECT_EQ(ticks, (std::vector<double>{3, 6, 9}));
}

}  // namespace
