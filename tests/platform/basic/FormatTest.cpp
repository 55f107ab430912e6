/*
 * Checks Format's number patterns. In them, 0 forces a digit, # shows a digit only when it is
 * significant, a leading point drops an integer part of zero, and a comma groups thousands.
 * Rounding is half away from zero on the decimal value cut to 15 significant digits. Text is
 * formatted only when it reads as a number and is otherwise returned as it is. Each row runs with
 * its pattern and value in the trace.
 */
#include <gtest/gtest.h>

#include "platform/basic/ErrorNumberOf.h"
#include "platform/basic/Format.h"

using basic::Format;

// Under a # integer part, a zero integer part prints nothing, so 0 and 0.4 give empty text with
// "#". Under "0.00", -0.001 keeps its minus sign after rounding to zero.
TEST(Format, NumberPatterns) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0.3, ".000", ".300"},
        {1.25, ".000", "1.250"},
        {0.0005, ".000", ".001"},  // halves away from zero
        {0.9996, ".000", "1.000"},
        {0.2857, "#.000", ".286"},
        {1, "#.000", "1.000"},
        {0, "#.000", ".000"},
        {-0.3, "#.000", "-.300"},
        {-0.25, ".00", "-.25"},
        {2.0 / 3, ".00", ".67"},
        {7, ".00", "7.00"},
        {3.456, "#.00", "3.46"},
        {4, "#.00", "4.00"},
        {9.995, "#.00", "10.00"},
        {0.3, "0.00", "0.30"},
        {1.005, "0.00", "1.01"},  // rounds the decimal value, not the binary one
        {-0.001, "0.00", "-0.00"},
        {0.3, "0.000", "0.300"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {0, "#", ""},
        {0.4, "#", ""},
        {0, "##", ""},
        {62.5, "##", "63"},
        {187.5, "##", "188"},
        {0, "0", "0"},
        {5, "00", "05"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {1e15, "0", "1000000000000000"},
        {1234567, "#,##0", "1,234,567"},
        {999.5, "#,##0", "1,000"},
        {0, "#,##0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, c.pattern), c.expected);
    }
    // Patterns outside the supported set raise an invalid call error; here these are an optional
    // decimal digit after a fixed one, and a currency sign.
    EXPECT_EQ(ErrorNumberOf([] { Format(1.0, "0.0#"); }), basic::kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Format(1.0, "$#"); }), basic::kErrInvalidCall);
}

// Values whose shortest text has 15 digits or fewer and values that need 16 or 17 round alike to 15.
TEST(Format, RoundsEveryValueOnItsFifteenDigits) {
    // 2/3 to 17 places ends in zeros because digits past the fifteenth significant one are not
    // kept. 1e23, whose double lies just below it, still prints as an exact power of ten, and the
    // smallest subnormal rounds to zero.
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1e23, "0", "100000000000000000000000"},  // the double is just below 1E+23
        {0.1 + 0.2, ".0000000000000000", ".3000000000000000"},
        {123456789012345.6, "0", "123456789012346"},
        {0.000123456789012345, ".000000000000000000", ".000123456789012345"},
        {2.0 / 3, ".00000000000000000", ".66666666666666700"},
        {5e-324, ".000", ".000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, c.pattern), c.expected);
    }
}

// Text that is numeric under the strict rules, including hex and text with surrounding blanks, is
// formatted like its number. Any other text, such as "abc", empty text or "1 2", comes back
// unchanged.
TEST(Format, TextIsFormattedOnlyWhenNumeric) {
    const struct {
        const char* text;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"0.2857", "#.000", ".286"}, {" 12 ", "00", "12"}, {"&HFF", "0", "255"},
        {"abc", ".000", "abc"},      {"", "#.000", ""},    {"1 2", "#", "1 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Format(std::string(c.text), c.pattern), c.expected);
    }
}
