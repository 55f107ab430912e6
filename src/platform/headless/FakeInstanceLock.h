// An instance lock for tests: another copy runs, or the check cannot be made, when the test says so.
#pragma once

#include <string>

#include "platform/InstanceLock.h"

namespace platform {

class FakeInstanceLock : public InstanceLock {
  public:
    Outcome TryAcquire() override {
        if (!m_problem.empty()) return Outcome::Unavailable;
        return m_otherCopyRunning ? Outcome::OtherCopyRunning : Outcome::Acquired;
    }
    std::string Problem() const override { return m_problem; }

    void SetOtherCopyRunning(bool running) { m_otherCopyRunning = running; }
    // A non-empty problem makes the check fail with it.
    void SetProblem(std::string problem) { m_problem = std::move(problem); }

  private:
    bool m_otherCopyRunning = false;
    std::string m_problem;
};

}  // namespace platform
