// A grid's fixed part as text, for the tests that show that no key or click of the player reaches
// a heading or the fixed column.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/FlexGrid.h"

namespace testing_support {

// The texts of the heading rows and of the fixed columns, row by row.
inline std::vector<std::string> FixedTexts(const forms::FlexGrid& grid) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.Rows; ++r) {
        for (int c = 0; c < grid.Cols; ++c) {
            if (r < grid.FixedRows || c < grid.FixedCols) texts.push_back(grid.TextMatrix(r, c));
        }
    }
    return texts;
}

}  // namespace testing_support
