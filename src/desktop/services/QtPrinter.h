// Printing with QPrinter and QPainter, with the settings chosen in the printer dialog.
#pragma once

#include <QPrinter>

#include "platform/Printer.h"

namespace desktop {

// Owns the printer that QtDialogs::ShowPrinter sets up.
class QtPrinter : public platform::Printer {
  public:
    QPrinter& Device() { return m_printer; }

    bool PrintPage(const std::vector<platform::PagePicture>& pictures) override;
    bool PrintGrids(const std::vector<platform::PageGrid>& grids) override;

  private:
    QPrinter m_printer;
};

}  // namespace desktop
