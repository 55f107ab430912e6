/*
 * Checks that an error keeps its number and standard description, and that an unknown number gets
 * the generic description.
 */
#include <gtest/gtest.h>

#include "platform/basic/Error.h"

TEST(Error, CarriesNumberAndStandardDescription) {
    const basic::Error e(basic::kErrInvalidArrayIndex);
    EXPECT_EQ(e.Number(), 381);
    EXPECT_EQ(e.Description(), "Invalid property array index");
    EXPECT_EQ(basic::ErrorDescription(12345), "Application-defined or object-defined error");
}
