// A grid's fixed part as text, and a key pressed in a grid, for the tests that show that no key or
// click of the player reaches a heading or the fixed column.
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

// A key pressed in a grid as the view delivers it: the grid's KeyDown first, then, unless KeyDown
// zeroed the key, the grid's own move; `pageRows` stands for the rows the grid shows at once.
inline void PressGridKey(forms::FlexGrid& grid, int keyCode, int shift = 0, int pageRows = 10) {
    int key = keyCode;
    grid.KeyDown(key, shift);
    if (key != 0) grid.DeliverMoveKey(key, shift, pageRows);
}

}  // namespace testing_support
