/*
 * Checks the string functions against the one-based, byte-wise rules they keep. Positions start at
 * 1, lengths that run past the end are cut short, and zero or negative positions and negative
 * counts raise an invalid call error. Rows of input and expected output run in loops under
 * SCOPED_TRACE, and errors are read through ErrorNumberOf. Bytes compare as unsigned, and case
 * changes touch only ASCII letters.
 */
#include <gtest/gtest.h>

#include "platform/basic/ErrorNumberOf.h"
#include "platform/basic/Strings.h"

using namespace basic;

// A start past the end gives empty text rather than an error, and a length longer than what
// remains is cut, so Mid("Hello", 4, 10) is "lo". Only a start below 1 or a negative length is
// refused.
TEST(Strings, MidLeftRight) {
    const struct {
        const char* s;
        int start, length;
        const char* expected;
    } mids[] = {
        {"Hello", 2, 3, "ell"}, {"Hello", 4, 10, "lo"}, {"Hello", 6, 1, ""},
        {"Hello", 9, 2, ""},    {"Hello", 1, 0, ""},    {"", 1, 1, ""},
    };
    for (const auto& c : mids) {
        SCOPED_TRACE(std::string(c.s) + " " + std::to_string(c.start));
        EXPECT_EQ(Mid(c.s, c.start, c.length), c.expected);
    }
    EXPECT_EQ(Mid("Hello", 3), "llo");
    EXPECT_EQ(Mid("Hello", 6), "");
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hello", 9), "Hello");
    EXPECT_EQ(Right("Hello", 3), "llo");
    EXPECT_EQ(Right("Hello", 9), "Hello");
    EXPECT_EQ(Right("Hello", 0), "");

    EXPECT_EQ(ErrorNumberOf([] { Mid("Hello", 0); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Mid("Hello", 0, 1); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Mid("Hello", 1, -1); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Left("Hello", -1); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Right("Hello", -1); }), kErrInvalidCall);
}

// InStr returns a one-based position, or 0 when there is no match. An empty search string matches
// at the start position while that position is within the text, so start 3 in "abc" gives 3, start
// 4 gives 0, and empty text never matches. For InStrRev, a start of -1 means the end of the text,
// and any other start is the last position a match may end at. So "bc" searched from 5 in "abcabc"
// finds 2, because the match at 5 would end at 6.
TEST(Strings, InStrAndInStrRev) {
    const struct {
        int start;
        const char* s;
        const char* find;
        int expected;
    } forward[] = {
        {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {1, "abc", "x", 0},
        {1, "abc", "", 1},      {3, "abc", "", 3},      {4, "abc", "", 0},
        {1, "", "", 0},         {1, "", "a", 0},        {1, "abc", "abcd", 0},
    };
    for (const auto& c : forward) {
        SCOPED_TRACE(std::string(c.s) + " / " + c.find + " from " + std::to_string(c.start));
        EXPECT_EQ(InStr(c.start, c.s, c.find), c.expected);
    }
    EXPECT_EQ(InStr("Smith=Jones", "="), 6);

    const struct {
        const char* s;
        const char* find;
        int start;
        int expected;
    } backward[] = {
        {"abcabc", "bc", -1, 5}, {"abcabc", "bc", 5, 2}, {"abcabc", "bc", 6, 5},
        {"abcabc", "x", -1, 0},  {"abc", "", -1, 3},     {"abc", "", 2, 2},
        {"abc", "a", 9, 0},      {"", "a", -1, 0},       {"ab", "abc", -1, 0},
    };
    for (const auto& c : backward) {
        SCOPED_TRACE(std::string(c.s) + " / " + c.find + " from " + std::to_string(c.start));
        EXPECT_EQ(InStrRev(c.s, c.find, c.start), c.expected);
    }

    // A start of 0 is refused by both, and InStrRev also refuses any start below -1.
    EXPECT_EQ(ErrorNumberOf([] { InStr(0, "abc", "a"); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { InStrRev("abc", "a", 0); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { InStrRev("abc", "a", -2); }), kErrInvalidCall);
}

// Text made only of spaces trims to empty text in every direction, the same as empty input does.
TEST(Strings, TrimAndCase) {
    const struct {
        const char* s;
        const char* trim;
        const char* ltrim;
        const char* rtrim;
    } trims[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},  // spaces only
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : trims) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(Trim(c.s), c.trim);
        EXPECT_EQ(LTrim(c.s), c.ltrim);
        EXPECT_EQ(RTrim(c.s), c.rtrim);
    }
    EXPECT_EQ(UCase("Abc-1 \xC3\xA9"), "ABC-1 \xC3\xA9");  // bytes beyond ASCII untouched
    EXPECT_EQ(LCase("AbC-1 \xC3\x89"), "abc-1 \xC3\x89");
}

// Replace works left to right without rescanning replaced text, so "aa" in "aaa" is replaced once,
// giving "ba". An empty find string leaves the text unchanged, and an empty replacement deletes
// each match.
TEST(Strings, ReplaceSplitJoin) {
    const struct {
        const char* s;
        const char* find;
        const char* with;
        const char* expected;
    } replaces[] = {
        {"a.b.c", ".", "--", "a--b--c"}, {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},         {"", "a", "b", ""},
        {"abc", "b", "", "ac"},          {"\r\n\r\n", "\r\n\r\n", "\r\n", "\r\n"},
    };
    for (const auto& c : replaces) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(Replace(c.s, c.find, c.with), c.expected);
    }

    const struct {
        const char* s;
        const char* delimiter;
        std::vector<std::string> parts;
    } splits[] = {
        {"", ",", {}},
        {"a", ",", {"a"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",", ",", {"", ""}},
        {"Smith=Jones=x", "=", {"Smith", "Jones", "x"}},
        {"a\r\nb", "\r\n", {"a", "b"}},
        {"a b", "", {"a b"}},
    };
    // Each row must also join back to its input. This holds because Split keeps empty parts, turns
    // empty text into no parts, and with an empty delimiter returns the whole text as one part.
    for (const auto& c : splits) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(Split(c.s, c.delimiter), c.parts);
        EXPECT_EQ(Join(c.parts, c.delimiter), c.s);
    }
    // With no delimiter given, Split breaks the text at a space.
    EXPECT_EQ(Split("a b"), (std::vector<std::string>{"a", "b"}));
}

// Chr takes 0 to 255 and gives a one-byte string, which may hold a NUL. Asc returns the first byte
// as unsigned, so Chr(200) comes back as 200. Asc of empty text, a negative count, and a Chr
// argument outside that range are all invalid calls.
TEST(Strings, CharactersAndRepeats) {
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(StringOf(3, '*'), "***");
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0), std::string(1, '\0'));
    EXPECT_EQ(Asc("Abc"), 65);
    EXPECT_EQ(Asc(Chr(200)), 200);
    EXPECT_EQ(Len("Hello"), 5);

    EXPECT_EQ(ErrorNumberOf([] { Space(-1); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { StringOf(-1, 'x'); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Chr(256); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Chr(-1); }), kErrInvalidCall);
    EXPECT_EQ(ErrorNumberOf([] { Asc(""); }), kErrInvalidCall);
}

// Binary comparison orders bytes as unsigned values, so uppercase comes before lowercase and "B"
// is below "a". Text comparison ignores case, so the same pair compares the other way. A prefix is
// below the longer text, and the result is always -1, 0 or 1.
TEST(Strings, StrComp) {
    const struct {
        const char* a;
        const char* b;
        CompareMethod compare;
        int expected;
    } cases[] = {
        {"a", "b", kBinaryCompare, -1},       {"b", "a", kBinaryCompare, 1},
        {"abc", "ABC", kBinaryCompare, 1},    {"abc", "ABC", kTextCompare, 0},
        {"ab", "abc", kBinaryCompare, -1},    {"", "", kBinaryCompare, 0},
        {"B", "a", kBinaryCompare, -1},       {"B", "a", kTextCompare, 1},
        {"\xC3\xA9", "z", kBinaryCompare, 1},  // bytes compare unsigned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(StrComp(c.a, c.b, c.compare), c.expected);
    }
}
