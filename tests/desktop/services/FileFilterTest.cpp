/*
 * Checks that desktop::QtFileFilter turns Windows dialog filters ("description|patterns" pairs
 * joined by '|') into Qt's form, in which pairs are joined by ";;" and the patterns inside the
 * parentheses are split by spaces.
 */
#include <gtest/gtest.h>

#include "desktop/services/FileFilter.h"

TEST(QtFileFilter, ConvertsCommonDialogFilters) {
    // When a filter has no pattern part, its patterns are put in parentheses: "Layouts|*.bpk"
    // gives "Layouts (*.bpk)". A bare description gets "(*)" and an empty filter stays empty;
    // repeated patterns are kept.
    const struct {
        const char* filter;
        const char* expected;
    } cases[] = {
        {"Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg|All (*.*)|*.*", "Graphic Files (*.bmp *.jpg);;All (*.*)"},
        {"Graphic Files (*.jpg;*.jpg)|*.jpg;*.jpg", "Graphic Files (*.jpg *.jpg)"},
        {"KLV (*.klv)|*.klv", "KLV (*.klv)"},
        {"Rich Text Format (*.rtf)|*.rtf", "Rich Text Format (*.rtf)"},
        {"Layouts|*.bpk", "Layouts (*.bpk)"},
        {"Pictures|*.bmp; *.jpg", "Pictures (*.bmp *.jpg)"},
        {"Anything", "Anything (*)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktop::QtFileFilter(c.filter).toStdString(), c.expected) << c.filter;
    }
}
