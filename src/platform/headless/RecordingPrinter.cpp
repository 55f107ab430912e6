/*
 * Snapshots each grid's name, place and row count at print time as one recorded page, then answers
 * the set result.
 */
#include "platform/headless/RecordingPrinter.h"

#include "platform/forms/FlexGrid.h"

namespace platform {

bool RecordingPrinter::PrintGrids(const std::vector<PageGrid>& grids) {
    std::vector<PrintedGrid> page;
    for (const PageGrid& g : grids) page.push_back({g.grid->Name(), g.left, g.top, g.grid->Rows});
    m_gridPages.push_back(std::move(page));
    return m_result;
}

}  // namespace platform
