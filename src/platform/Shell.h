// Opens a file or a link with the desktop's program for it (the help page, the web address).
#pragma once

#include <string>

namespace platform {

class Shell {
  public:
    virtual ~Shell() = default;

    // `pathOrUrl` is a local path or a URL with a scheme ("https://..."). False when nothing
    // could open it.
    virtual bool Open(const std::string& pathOrUrl) = 0;
};

}  // namespace platform
