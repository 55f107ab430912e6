/*
 * Checks the dice rule that maps a unit draw to a face, and that reseeded draws stay in range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/SystemRandom.h"

// The face is the whole part of r times k, plus one, so any r in [0, 1) gives 1 to k: 0.5 and 10
// give 6, and the largest double below 1 gives k, never k plus 1.
TEST(SystemRandom, DrawFromUnitIsIntOfRndTimesKPlusOne) {
    const struct {
        double r;
        int k;
        int expected;
    } cases[] = {
        {0.0, 6, 1},
        {0.5, 10, 6},
        {0.999, 6, 6},
        {std::nextafter(1.0, 0.0), 1000, 1000},
        {std::nextafter(1.0, 0.0), 999, 999},
        {0.3, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DrawFromUnit(c.r, c.k), c.expected) << c.r << " * " << c.k;
    }
}

TEST(SystemRandom, ReseededDrawsCoverEveryFace) {
    platform::SystemRandom random;
    std::set<int> faces;
    // In 2000 reseeded throws all six faces must turn up.
    for (int i = 0; i < 2000; ++i) {
        random.Randomize();
        const int face = random.Draw(6);
        ASSERT_GE(face, 1);
        ASSERT_LE(face, 6);
        faces.insert(face);
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    EXPECT_EQ(faces.size(), 6u);
}
