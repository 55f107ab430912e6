/*
 * Checks Boolean: it stores -1 for true and 0 for false, compares equal to those integers, and
 * writes itself as True or False. It converts implicitly only from bool, not from int and not to
 * bool. The Integer type is two bytes.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

#include "platform/basic/Types.h"

using namespace basic;

namespace {

TEST(Boolean, HoldsMinusOneForTrueAndZeroForFalse) {
    EXPECT_EQ(Boolean().Value(), 0);
    EXPECT_EQ(Boolean(true).Value(), -1);
    EXPECT_EQ(Boolean(false).Value(), 0);

    Boolean flag;
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(flag);
    // The game's code compares a flag with True (-1) and False (0).
    EXPECT_TRUE(flag == -1);
    EXPECT_FALSE(flag == 1);
    EXPECT_TRUE(Boolean(false) == 0);
    EXPECT_TRUE(flag == Boolean(true));
    EXPECT_TRUE(flag != Boolean(false));
    EXPECT_EQ(!flag, false);
}

TEST(Boolean, WritesTrueAndFalseAsTheLanguageDoes) {
    EXPECT_EQ(CStr(Boolean(true)), "True");
    EXPECT_EQ(CStr(Boolean(false)), "False");
    std::ostringstream out;
    out << Boolean(true) << ' ' << Boolean(false);
    EXPECT_EQ(out.str(), "True False");
}

TEST(Boolean, TakesOnlyABoolImplicitly) {
    // These static_asserts fail the build rather than the test run if the conversion rules change.
    static_assert(std::is_convertible_v<bool, Boolean>);
    static_assert(!std::is_convertible_v<int, Boolean>);
    static_assert(!std::is_convertible_v<Boolean, bool>);  // a condition reads it explicitly
    static_assert(sizeof(Integer) == 2);
}

}  // namespace
