// A shell for tests: records what was opened.
#pragma once

#include <string>
#include <vector>

#include "platform/Shell.h"

namespace platform {

class RecordingShell : public Shell {
  public:
    bool Open(const std::string& pathOrUrl) override {
        m_opened.push_back(pathOrUrl);
        return m_result;
    }

    const std::vector<std::string>& Opened() const { return m_opened; }
    // What Open answers (true unless set).
    void SetResult(bool result) { m_result = result; }

  private:
    std::vector<std::string> m_opened;
    bool m_result = true;
};

}  // namespace platform
