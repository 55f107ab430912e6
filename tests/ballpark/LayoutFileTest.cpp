/*
 * Tests the layout file's text rules on their own, without a game: how a position value is read,
 * how one is written, how the photo's name comes from the layout's, and when a whole file gives a
 * record. Each table case runs under SCOPED_TRACE, so a failure names its input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ballpark/LayoutFile.h"

namespace {

using ballpark::ParsePosition;

// A position reads with a point or a comma, with surrounding spaces and in E notation. Text that
// is not one whole number, is not finite, or lies too far off the window gives no value.
TEST(LayoutFile, PositionValuesReadInEitherDecimalForm) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"0.25", 0.25},          {"0,25", 0.25},      // written where the separator is a comma
        {" 0.5 ", 0.5},          {"-0.125", -0.125},  // off the field, allowed
        {"1.5E-02", 0.015},      {"1,5E-02", 0.015},       {"0", 0.0},
        {"100", 100.0},          {"", std::nullopt},       {"  ", std::nullopt},
        {"abc", std::nullopt},   {"0.2x", std::nullopt},   {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt}, {"1,2,3", std::nullopt},  {"nan", std::nullopt},
        {"inf", std::nullopt},   {"1E+999", std::nullopt}, {"&H10", std::nullopt},
        {"100.5", std::nullopt},  // far off the window: a damaged file
        {"-1000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ParsePosition(c.text);
        // Presence is compared first, so a value is only checked when both sides have one.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

// A float is written with a point, at most seven significant digits and no trailing zeros: 1/3
// gives 0.3333333 and zero gives 0.
TEST(LayoutFile, PositionsAreWrittenWithAPointAndSevenDigits) {
    EXPECT_EQ(ballpark::PositionText(0.25f), "0.25");
    EXPECT_EQ(ballpark::PositionText(-0.5f), "-0.5");
    EXPECT_EQ(ballpark::PositionText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(ballpark::PositionText(0.0f), "0");
}

// The photo name is the layout name with its last four characters replaced by .bmp, so a
// four-character name gives just ".bmp". A name shorter than four characters, or one with a folder
// part, gives no photo name.
TEST(LayoutFile, ThePhotoIsNamedAfterTheLayout) {
    const struct {
        const char* layout;
        std::optional<std::string> photo;
    } cases[] = {
        {"Park.bpk", "Park.bmp"},
        {"Park.txt", "Park.bmp"},  // whatever the last four characters were
        {"Park", ".bmp"},
        {"abcd", ".bmp"},
        {"abc", std::nullopt},  // shorter than four characters
        {"", std::nullopt},
        {"../Park.bpk", std::nullopt},
        {"sub\\Park.bpk", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(ballpark::PhotoNameFor(c.layout), c.photo);
    }
}

// A record needs 115 values; these 7 distances and 107 positions make 114, one short.
TEST(LayoutFile, ShortFilesAndBadValuesGiveNoRecord) {
    std::string text;
    for (int i = 0; i < 7; ++i) text += "330\r\n";
    for (int i = 0; i < 107; ++i) text += "0.1\r\n";
    EXPECT_FALSE(ballpark::ParseLayout(text).has_value()) << "114 values";
    // The 115th value counts even without a trailing CR LF.
    EXPECT_TRUE(ballpark::ParseLayout(text + "0.1").has_value()) << "the last value without its line end";
    EXPECT_TRUE(ballpark::ParseLayout(text + "0.1\r\nextra\r\n").has_value())
        << "values after 115 are ignored";
    // A bad 115th value spoils the record even though the count is right.
    EXPECT_FALSE(ballpark::ParseLayout(text + "oops\r\n").has_value());
}

}  // namespace
