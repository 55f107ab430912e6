// Twips to widget pixels: a place however far off the window (a label dragged or nudged there, or a
// place a saved game held) stays far off, within what a widget takes, and never overflows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "desktop/ViewMetrics.h"

namespace view_test {
namespace {

TEST(ViewMetrics, APlaceFarOffTheWindowStaysFarOffWithoutOverflow) {
    const desktop::ViewMetrics metrics;
    EXPECT_EQ(metrics.ToPixels(1500), 100);
    EXPECT_EQ(metrics.ToPixels(-1500), -100);
    EXPECT_EQ(desktop::ViewMetrics(1.5).ToPixels(1500), 150);
    constexpr int kFarthest = (1 << 24) - 1;
    EXPECT_EQ(metrics.ToPixels(kFarthest * 15.0), kFarthest);
    for (const double far : {1e12, 3.4e38, 1e300, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(metrics.ToPixels(far), kFarthest) << far;
        EXPECT_EQ(metrics.ToPixels(-far), -kFarthest) << far;
    }
    EXPECT_EQ(metrics.ToPixels(std::nan("")), 0);
}

}  // namespace
}  // namespace view_test
