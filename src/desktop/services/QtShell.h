// Opens files and links with QDesktopServices.
#pragma once

#include "platform/Shell.h"

namespace desktop {

class QtShell : public platform::Shell {
  public:
    bool Open(const std::string& pathOrUrl) override;
};

}  // namespace desktop
