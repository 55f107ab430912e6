// Printing: one page of pictures or grids, each at its own size, placed in twips.
#pragma once

#include <filesystem>
#include <vector>

namespace forms {
class FlexGrid;
}

namespace platform {

// A picture file on the page, its top left corner in twips from the top left corner of the
// page's printable area. The picture keeps its own size (15 twips to a pixel).
struct PagePicture {
    std::filesystem::path file;
    float left = 0;
    float top = 0;

    bool operator==(const PagePicture&) const = default;
};

// A picture of a whole grid on the page, as the grid draws itself: every row and column at its size
// (so hidden ones do not show), with its colours, lines and font.
struct PageGrid {
    const forms::FlexGrid* grid = nullptr;
    float left = 0;
    float top = 0;
};

// Prints with the settings the user chose in the printer dialog (Dialogs::ShowPrinter).
class Printer {
  public:
    virtual ~Printer() = default;

    // Prints one page and ends the job. A picture that does not load is left off the page; false
    // when the job could not be printed at all.
    virtual bool PrintPage(const std::vector<PagePicture>& pictures) = 0;
    // The same with pictures of grids.
    virtual bool PrintGrids(const std::vector<PageGrid>& grids) = 0;
};

}  // namespace platform
