// Innings figures counted in outs.
#include <gtest/gtest.h>

#include "platform/basic/Conversions.h"
#include "stats/InningsPitched.h"

namespace {

// Each figure is whole innings plus thirds, so 2.33 to 5.67 is 7 outs to 17, which gives 10 outs,
// shown as 3.33; plain decimal subtraction would give 3.34.
TEST(InningsPitched, FiguresSubtractAsThirds) {
    struct Case {
        double entered;
        double left;
        const char* innings;
    };
    const Case cases[] = {
        {0, 3.33, "3.33"}, {3.33, 3.67, "0.33"}, {4.67, 5, "0.33"},
        {3.33, 6, "2.67"}, {2.33, 5.67, "3.33"}, {2.67, 5.33, "2.67"},
        {5.33, 5.33, "0"}, {0, 9, "9"},          {0, 0.67, "0.67"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entered) + " -> " + std::to_string(c.left));
        EXPECT_EQ(basic::CStr(stats::InningsBetween(c.entered, c.left)), c.innings);
    }
}

TEST(InningsPitched, OutsAndFiguresConvertBothWays) {
    // A figure whose product by 3 is not whole, such as 5.33 giving 15.99, must still read back as
    // 16 outs.
    for (long outs = 0; outs < 30; ++outs) EXPECT_EQ(stats::ThirdsOf(stats::InningsOfThirds(outs)), outs);
    EXPECT_EQ(stats::ThirdsOf(5.33), 16);
    EXPECT_EQ(stats::ThirdsOf(5.67), 17);
}

}  // namespace
