// Printing for tests: records each page.
#pragma once

#include <string>
#include <vector>

#include "platform/Printer.h"

namespace platform {

class RecordingPrinter : public Printer {
  public:
    bool PrintPage(const std::vector<PagePicture>& pictures) override {
        m_pages.push_back(pictures);
        return m_result;
    }

    // A grid as it went to the page: its name, place and row count at that moment.
    struct PrintedGrid {
        std::string name;
        float left = 0;
        float top = 0;
        int rows = 0;
        bool operator==(const PrintedGrid&) const = default;
    };
    bool PrintGrids(const std::vector<PageGrid>& grids) override;

    const std::vector<std::vector<PagePicture>>& Pages() const { return m_pages; }
    const std::vector<std::vector<PrintedGrid>>& GridPages() const { return m_gridPages; }
    // What PrintPage and PrintGrids answer (true unless set).
    void SetResult(bool result) { m_result = result; }

  private:
    std::vector<std::vector<PagePicture>> m_pages;
    std::vector<std::vector<PrintedGrid>> m_gridPages;
    bool m_result = true;
};

}  // namespace platform
