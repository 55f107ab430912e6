// Printing with QPrinter and QPainter, with the settings chosen in the printer dialog.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/Printer.h"

namespace desktop {

// Owns the printer that QtDialogs::ShowPrinter sets up. The printer is made when it is first
// needed: making it loads the print system, which a game that prints nothing never pays for.
class QtPrinter : public platform::Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;
    QPrinter& Device();

    bool PrintPage(const std::vector<platform::PagePicture>& pictures) override;
    bool PrintGrids(const std::vector<platform::PageGrid>& grids) override;

  private:
    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace desktop
