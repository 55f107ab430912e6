// Printing for tests: records each page.
#pragma once

#include <vector>

#include "platform/Printer.h"

namespace platform {

class RecordingPrinter : public Printer {
  public:
    bool PrintPage(const std::vector<PagePicture>& pictures) override {
        m_pages.push_back(pictures);
        return m_result;
    }

    const std::vector<std::vector<PagePicture>>& Pages() const { return m_pages; }
    // What PrintPage answers (true unless set).
    void SetResult(bool result) { m_result = result; }

  private:
    std::vector<std::vector<PagePicture>> m_pages;
    bool m_result = true;
};

}  // namespace platform
