// The widths a grid's columns are drawn at, so that their texts show whole where the grid has the
// room: a column laid out for shorter texts (a long team name) grows into the room the grid leaves
// free at its right, then into what columns wider than their texts can spare. The grid's own
// widths, column order and texts stay as they are; a text still too wide is drawn smaller.
#pragma once

#include <vector>

namespace desktop {

// `widths`: each column's width in pixels, 0 for a hidden one; `needs`: the pixels each column's
// widest text takes (0 for an empty column, which keeps its width); `space`: the pixels the
// cells' area offers. A grid already wider than its area scrolls across and keeps its widths.
std::vector<int> FitColumns(const std::vector<int>& widths, const std::vector<int>& needs, int space);

}  // namespace desktop
