/*
 * Checks ScriptedRandom: a default object draws the same fixed-seed numbers each time, Seed
 * restarts the stream, and Randomize leaves it alone. Queued draws and Rnd values are used before
 * the generator's numbers, and script mistakes throw std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/ScriptedRandom.h"

using platform::ScriptedRandom;

// Pinned values catch any change to the generator; 862 matches Int(0.86166… × 1000 + 1), the first
// Rnd value below.
TEST(ScriptedRandom, FixedSeedGivesPinnedFirstDraws) {
    ScriptedRandom random;
    EXPECT_EQ(random.Draw(1000), 862);
    EXPECT_EQ(random.Draw(1000), 851);
    EXPECT_EQ(random.Draw(1000), 866);

    ScriptedRandom again;
    EXPECT_DOUBLE_EQ(again.Rnd(), 0.86166237240350674);
}

TEST(ScriptedRandom, SeedStartsTheStreamOverAsAGeneratorOfThatSeed) {
    ScriptedRandom seeded(77);
    ScriptedRandom reseeded;
    reseeded.Draw(6);
    // Reseeding discards the earlier Draw(6), so the two generators match draw for draw.
    reseeded.Seed(77);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(reseeded.Draw(1000), seeded.Draw(1000));
}

TEST(ScriptedRandom, RandomizeDoesNotDisturbTheStream) {
    ScriptedRandom plain;
    ScriptedRandom reseeded;
    // Twenty rounds show Randomize never shifts the stream.
    for (int i = 0; i < 20; ++i) {
        reseeded.Randomize();
        EXPECT_EQ(reseeded.Draw(6), plain.Draw(6));
    }
}

TEST(ScriptedRandom, ScriptedValuesComeFirstThenTheSeededStream) {
    ScriptedRandom random;
    random.QueueDraw(4);
    random.QueueRnd(0.5);
    random.QueueRnd(0.25);
    // Pending counts queued draws and Rnd values alike, in queue order.
    EXPECT_EQ(random.Pending(), 3u);

    EXPECT_EQ(random.Draw(6), 4);
    EXPECT_EQ(random.Draw(10), 6);  // Int(0.5 * 10 + 1)
    EXPECT_DOUBLE_EQ(random.Rnd(), 0.25);
    EXPECT_EQ(random.Pending(), 0u);
    // The script used none of the generator's numbers.
    EXPECT_EQ(random.Draw(1000), 862);
}

// A queued draw must lie within the range asked for, the next queued value must be of the kind
// asked for, and a queued Rnd value of 1.0 or below 0 is refused when queued.
TEST(ScriptedRandom, ScriptMistakesThrow) {
    ScriptedRandom outOfRange;
    outOfRange.QueueDraw(7);
    EXPECT_THROW(outOfRange.Draw(6), std::logic_error);

    ScriptedRandom rndMeetsDraw;
    rndMeetsDraw.QueueDraw(3);
    EXPECT_THROW(rndMeetsDraw.Rnd(), std::logic_error);

    ScriptedRandom badRnd;
    EXPECT_THROW(badRnd.QueueRnd(1.0), std::logic_error);
    EXPECT_THROW(badRnd.QueueRnd(-0.1), std::logic_error);
}
