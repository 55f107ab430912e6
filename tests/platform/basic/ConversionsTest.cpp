/*
 * Checks the number and text conversions against table-driven cases. Each row names an input and
 * the result or error number expected, and a loop runs every row under SCOPED_TRACE so a failure
 * names its input. Errors are read through ErrorNumberOf, which turns a thrown basic::Error into
 * its number and returns 0 when nothing is thrown; ExpectConversion joins that check to a value
 * check. The tests cover Val's lenient reading of a leading number, the strict IsNumeric, CDbl and
 * CSng, CInt and CLng from numbers and text, CBool, how CStr writes values, and Int and Fix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/basic/Conversions.h"
#include "platform/basic/ErrorNumberOf.h"

using namespace basic;

namespace {

// Expects `convert` to raise error `error` or, when `error` is 0, to return `expected`.
template <typename F, typename T>
void ExpectConversion(F convert, int error, T expected) {
    // The conversion is called here only to learn its error. When that is 0 it is called a second
    // time for its value, so `convert` must give the same result on each call.
    EXPECT_EQ(ErrorNumberOf(convert), error);
    // The value check is skipped on an expected error because calling convert() outside
    // ErrorNumberOf would let the basic::Error escape and end the test.
    if (error == 0) {
        EXPECT_EQ(convert(), expected);
    }
}

}  // namespace

// Val reads as much of a number as it can and gives 0 when no number starts the text, so these
// rows show where reading stops. In "1.2.3" the second point ends it at 1.2, and in "1e" and "1e+"
// an exponent with no digits is dropped, leaving 1.
TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"$5", 0},
        {"123", 123},
        {" 1 2 3", 123},  // blanks inside the number are skipped too
        {"\t-4.5\n", -4.5},
        {"\r5", 0},  // carriage returns are not blanks to Val
        {"- 3", -3},
        {"+7", 7},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.2.3", 1.2},
        {"12abc", 12},
        {"1,5", 1},  // "." is the only decimal separator
        {"1e3", 1000},
        {"2.5D-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"1e-400", 0},
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFF", -1},  // up to four hex digits: a 16-bit Integer
        {"&H8000", -32768},
        {"&H8000&", 32768},  // the "&" makes it a Long
        {"&HFFFF&", 65535},
        {"&H10000", 65536},
        {"&H80000005&", -2147483643},
        {"&HFFFFFFFF", -1},
        {"&H1Fxyz", 31},
        {"&O17", 15},
        {"&O177777", -1},
        {"&H", 0},
        {"&HZ", 0},
    };
    // The hex and octal rows show how the sign is folded in. Up to four hex digits fit 16 bits, so
    // &H8000 reads as -32768. A trailing & or a fifth digit widens the value to 32 bits, where
    // &H80000005& is 2147483653 - 4294967296 = -2147483643, and &O177777 is 65535, which reads as
    // -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected);
    }
    // A value out of range raises overflow rather than giving infinity: 1e400 is past the double
    // range, and nine hex digits are past 32 bits.
    EXPECT_EQ(ErrorNumberOf([] { Val("1e400"); }), kErrOverflow);
    EXPECT_EQ(ErrorNumberOf([] { Val("&H123456789"); }), kErrOverflow);
}

// Exact, not within a few units in the last place: a short text and a long one are read by
// different means, and both must give the double nearest the decimal value.
TEST(Val, ReadsTheNearestDoubleAndJoinsBlanksAroundTheExponentAndRadix) {
    // Blanks are joined around the exponent letter, its sign and the & radix prefix, but in "12abc
    // 3" the letters end the number before the later digit is reached.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {".345", 0.345},
        {"-0.2857", -0.2857},
        {"123456789012345", 123456789012345.0},
        {"9007199254740993", 9007199254740992.0},  // halfway: to the even double
        {"0.30000000000000004", 0.30000000000000004},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324},
        {"1234567890123456789012345678901234567890", 1234567890123456789012345678901234567890.0},
        {"1D22", 1e22},
        {"1 E5", 100000},
        {"1E 5", 100000},
        {"1E- 5", 0.00001},
        {"& H1F", 31},
        {"12abc 3", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.expected);
    }
    // EXPECT_EQ cannot see the sign of zero because -0.0 == 0.0, so signbit checks that Val keeps
    // the minus.
    EXPECT_TRUE(std::signbit(Val("-0")));
}

// Unlike Val, IsNumeric, CDbl and CSng need the whole text to be one number, apart from
// surrounding blanks including tab, CR and LF. A trailing point as in "1." is accepted, but a lone
// sign, a lone point, a bare &H or an exponent with no digits is not.
TEST(StrictConversions, AcceptOnlyAWholeNumber) {
    const struct {
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {" 12 ", true, 12},  {"\t12\r\n", true, 12}, {"1e3", true, 1000}, {"2.5D1", true, 25},
        {"&HFF", true, 255}, {"&HFFFF", true, -1},   {"-.5", true, -0.5}, {"+3", true, 3},
        {"1.", true, 1},     {"", false, 0},         {"   ", false, 0},   {"abc", false, 0},
        {"1 2", false, 0},   {"1,5", false, 0},      {"12abc", false, 0}, {".", false, 0},
        {"-", false, 0},     {"1e", false, 0},       {"&H", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        // A numeric row must convert to the value given. A non-numeric one must raise a type
        // mismatch instead of returning 0 as Val would.
        if (c.numeric) {
            EXPECT_DOUBLE_EQ(CDbl(c.text), c.value);
            EXPECT_FLOAT_EQ(CSng(c.text), static_cast<float>(c.value));
        } else {
            EXPECT_EQ(ErrorNumberOf([&] { CDbl(c.text); }), kErrTypeMismatch);
            EXPECT_EQ(ErrorNumberOf([&] { CSng(c.text); }), kErrTypeMismatch);
        }
    }
    EXPECT_EQ(CSng("0.1"), 0.1f);  // rounded to single precision
    // A number out of range is not numeric to IsNumeric, yet CDbl reports overflow for it rather
    // than a type mismatch. CSng already overflows at 1e39, past the float maximum of about
    // 3.4e38.
    EXPECT_FALSE(IsNumeric("1e400"));
    EXPECT_EQ(ErrorNumberOf([] { CDbl("1e400"); }), kErrOverflow);
    EXPECT_EQ(ErrorNumberOf([] { CSng("1e39"); }), kErrOverflow);
}

// CInt gives a 16-bit result and CLng a 32-bit one, and both round a half to the even neighbour:
// 2.5 goes to 2, 3.5 to 4, 62.5 to 62 and 187.5 to 188. The range is checked after rounding, so
// 32767.4 fits CInt, but 32767.5 rounds to 32768 and overflows it. NaN overflows both.
TEST(IntegerConversions, RoundHalfToEvenAndOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr long long kOverflow = 1LL << 40;  // marks an expected error 6
    const struct {
        double value;
        long long cint;
        long long clng;
    } cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.4999, 2, 2},
        {2.6, 3, 3},
        {-2.6, -3, -3},
        {62.5, 62, 62},
        {187.5, 188, 188},
        {32767.4, 32767, 32767},
        {32767.5, kOverflow, 32768},
        {-32768.5, -32768, -32768},
        {-32768.6, kOverflow, -32769},
        {2147483647.4, kOverflow, 2147483647},
        {2147483647.5, kOverflow, kOverflow},
        {-2147483648.5, kOverflow, -2147483648LL},
        {1e10, kOverflow, kOverflow},
        {nan, kOverflow, kOverflow},
    };
    // kOverflow lies outside both ranges, so it can never be mistaken for a real expected value.
    const auto errorFor = [&](long long expected) {
        return expected == kOverflow ? static_cast<int>(kErrOverflow) : 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ExpectConversion([&] { return CInt(c.value); }, errorFor(c.cint), c.cint);
        ExpectConversion([&] { return CLng(c.value); }, errorFor(c.clng), c.clng);
    }
}

// From text, CInt and CLng parse strictly and then round: "-7.5" goes to the even -8. "&H8000&" is
// the Long 32768, so it fits CLng but overflows CInt, as "40000" does.
TEST(IntegerConversions, FromText) {
    const struct {
        const char* text;
        int cintError;
        int cint;
        int clngError;
        int clng;
    } cases[] = {
        {" 12 ", 0, 12, 0, 12},
        {"2.5", 0, 2, 0, 2},
        {"-7.5", 0, -8, 0, -8},
        {"&HFFFF", 0, -1, 0, -1},
        {"&H8000&", kErrOverflow, 0, 0, 32768},
        {"40000", kErrOverflow, 0, 0, 40000},
        {"", kErrTypeMismatch, 0, kErrTypeMismatch, 0},
        {"abc", kErrTypeMismatch, 0, kErrTypeMismatch, 0},
        {"1,5", kErrTypeMismatch, 0, kErrTypeMismatch, 0},
        {"1 2", kErrTypeMismatch, 0, kErrTypeMismatch, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectConversion([&] { return CInt(c.text); }, c.cintError, c.cint);
        ExpectConversion([&] { return CLng(c.text); }, c.clngError, c.clng);
    }
}

// CBool accepts True and False in any case with surrounding blanks, or any numeric text, where
// only zero is false. Other words, empty text and a split word are type mismatches.
TEST(CBool, ReadsTruthWordsAndNumbers) {
    const struct {
        const char* text;
        int error;
        bool expected;
    } cases[] = {
        {"True", 0, true},
        {"false", 0, false},
        {" TRUE ", 0, true},
        {"0", 0, false},
        {"-1", 0, true},
        {"0.5", 0, true},
        {"yes", kErrTypeMismatch, false},
        {"", kErrTypeMismatch, false},
        {"Tr ue", kErrTypeMismatch, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectConversion([&] { return CBool(c.text); }, c.error, c.expected);
    }
}

// Doubles are written to 15 significant digits and singles to 7. So 1/3 shows fifteen threes, and
// 5.67 - 2.33, whose binary result is not exactly 3.34, still shows 3.34. A whole number wider
// than that precision, such as 1e15 or 1e7f, switches to exponent form with a signed two-digit
// exponent, as do values below 0.0001, and negative zero is written as 0.
TEST(CStr, WritesNumbersAsTheRuntimeDoes) {
    const struct {
        double value;
        const char* expected;
    } doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {5.67 - 2.33, "3.34"},
        {9 - 5.33, "3.67"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-0.5, "-0.5"},
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CStr(c.value), c.expected);
    }
    const struct {
        float value;
        const char* expected;
    } singles[] = {
        {1.0f / 3, "0.3333333"}, {0.1f, "0.1"},   {2.0f / 3, "0.6666667"},
        {1234567.0f, "1234567"}, {1e7f, "1E+07"}, {-2.5f, "-2.5"},
    };
    for (const auto& c : singles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CStr(c.value), c.expected);
    }
    // Integer and bool overloads skip the floating-point rules, and true is written as "True".
    EXPECT_EQ(CStr(42), "42");
    EXPECT_EQ(CStr(std::int16_t{-5}), "-5");
    EXPECT_EQ(CStr(true), "True");
}

// Int rounds toward minus infinity and Fix toward zero, so they differ only for negative
// non-integers: -1.5 gives -2 and -1.
TEST(IntAndFix, RoundDownAndTowardZero) {
    const struct {
        double value, intPart, fixPart;
    } cases[] = {
        {1.5, 1, 1}, {-1.5, -2, -1}, {2, 2, 2}, {-0.5, -1, 0}, {0.999, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Int(c.value), c.intPart);
        EXPECT_EQ(Fix(c.value), c.fixPart);
    }
}
