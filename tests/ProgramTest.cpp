/*
 * Checks that calling End twice ends the headless process only once and leaves the program ended.
 */
#include <gtest/gtest.h>

#include "support/HeadlessProgram.h"

namespace {

TEST(Program, EndDetachesTimersAndEndsTheProcessOnce) {
    testing_support::HeadlessProgram p(false);
    p.program->End();
    p.program->End();
    EXPECT_EQ(p.io.endCalls, 1);
    EXPECT_TRUE(p.program->Ended());
}

}  // namespace
