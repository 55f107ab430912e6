/*
 * Checks the flow's lookup helpers: the base-and-out clip names, the fatigue factor, the
 * base-state code and the autoplay stop choice. Each is called directly with every case in a
 * table.
 */
#include <gtest/gtest.h>

#include "flow/Flow.h"
#include "flow/Tables.h"
#include "platform/basic/Format.h"

namespace {

using flow::BaseStateCode;
using flow::ClipFor;

TEST(FlowTables, BaseOutClipForEveryBaseStateAndOutCount) {
    struct Case {
        bool first, second, third;
        const char* row;  // the runner digits of the clip's file
    };
    // A clip's row holds one '1' per runner and then zeros, whichever bases they are on. For
    // example, runners on second and third with one out give "Bases_1110.mp3" and "Play2on1out".
    const Case cases[] = {
        {false, false, false, "000"}, {true, false, false, "100"}, {false, true, false, "100"},
        {false, false, true, "100"},  {true, true, false, "110"},  {false, true, true, "110"},
        {true, false, true, "110"},   {true, true, true, "111"},
    };
    for (const Case& c : cases) {
        for (int outs = 0; outs <= 3; ++outs) {
            SCOPED_TRACE(std::string(c.row) + " outs " + std::to_string(outs));
            const auto clip = ClipFor(c.first, c.second, c.third, outs);
            // Three outs, and the -1 checked after the loop, give no clip.
            if (outs == 3) {
                EXPECT_FALSE(clip);
                continue;
            }
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->file, "Bases_" + std::to_string(outs) + c.row + ".mp3");
            const int runners = (c.first ? 1 : 0) + (c.second ? 1 : 0) + (c.third ? 1 : 0);
            EXPECT_EQ(clip->procedure,
                      "Play" + std::to_string(runners) + "on" + std::to_string(outs) + "out");
        }
    }
    EXPECT_FALSE(ClipFor(false, false, false, -1));
}

TEST(FlowTables, FatigueFactorAsStored) {
    // The factor is 24.2 / (counter + 23.2), printed with no leading zero. Counter 0 gives 24.2 /
    // 23.2 ≈ 1.0431, shown as "1.043"; counter 1 gives exactly "1.000".
    const std::pair<double, const char*> table[] = {{0, "1.043"}, {1, "1.000"}, {2, ".960"},  {3, ".924"},
                                                    {4, ".890"},  {5, ".858"},  {6, ".829"},  {7, ".801"},
                                                    {8, ".776"},  {9, ".752"},  {10, ".729"}, {11, ".708"},
                                                    {13, ".669"}, {15, ".634"}, {20, ".560"}};
    for (const auto& [counter, shown] : table) {
        SCOPED_TRACE(counter);
        EXPECT_EQ(basic::Format(flow::FatigueFactor(counter), ".000"), shown);
        EXPECT_NEAR(flow::FatigueFactor(counter), 24.2 / (counter + 23.2), 1e-12);
    }
}

TEST(FlowTables, BaseStateCodesUseAPointWhateverTheLocale) {
    // The expected codes are the runner count, plus .33 with a man on second and .66 with a man on
    // third. For second and third that is 2 + .33 + .66 = 2.99, always written with a point.
    EXPECT_EQ(BaseStateCode(false, false, false), "0");
    EXPECT_EQ(BaseStateCode(true, false, false), "1");
    EXPECT_EQ(BaseStateCode(false, true, false), "1.33");
    EXPECT_EQ(BaseStateCode(false, false, true), "1.66");
    EXPECT_EQ(BaseStateCode(true, true, false), "2.33");
    EXPECT_EQ(BaseStateCode(true, false, true), "2.66");
    EXPECT_EQ(BaseStateCode(false, true, true), "2.99");
    EXPECT_EQ(BaseStateCode(true, true, true), "3.99");
}

TEST(FlowTables, AutoplayThroughChoices) {
    struct Case {
        const char* text;
        int inning, side;  // 0: never stops at a change of sides
    };
    // Only "Top N" or "Bottom N" for N from 1 to 9 gives a choice, with side 1 for top and 2 for
    // bottom. "Top 1", lower-case "top", "Top 10", other text and the empty string give none.
    const Case cases[] = {
        {"Bottom 1", 1, 2},  {"Top 2", 2, 1},         {"Top 9", 9, 1}, {"Bottom 9", 9, 2}, {"Top 1", 0, 0},
        {"EndOfGame", 0, 0}, {"Select inning", 0, 0}, {"top 3", 0, 0}, {"Top 10", 0, 0},   {"", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto choice = flow::StopChoice(c.text);
        if (c.inning == 0) {
            EXPECT_FALSE(choice);
            continue;
        }
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->inning, c.inning);
        EXPECT_EQ(choice->teamAtBat, c.side);
    }
}

}  // namespace
