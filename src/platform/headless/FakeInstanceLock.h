// An instance lock for tests: another copy runs when the test says so.
#pragma once

#include "platform/InstanceLock.h"

namespace platform {

class FakeInstanceLock : public InstanceLock {
  public:
    bool TryAcquire() override { return !m_otherCopyRunning; }
    void SetOtherCopyRunning(bool running) { m_otherCopyRunning = running; }

  private:
    bool m_otherCopyRunning = false;
};

}  // namespace platform
