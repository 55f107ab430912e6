// The tests' clock: time moves only by Advance, which fires every due tick in order.
#pragma once

#include <map>

#include "platform/Scheduler.h"

namespace platform {

class VirtualScheduler : public Scheduler {
  public:
    Handle Start(int intervalMs, std::function<void()> tick) override;
    void Stop(Handle handle) override;
    double NowMs() const override { return m_now; }
    void Sleep(int ms) override { m_now += ms; }

    // Moves the clock forward by `ms`, firing due ticks in time order (timers due at the same time
    // in the order they were started). A tick handler may itself advance the clock (a modal wait).
    void Advance(double ms);

  private:
    struct Entry {
        int intervalMs;
        double due;
        std::function<void()> tick;
    };
    std::map<Handle, Entry> m_timers;
    Handle m_next = 1;
    double m_now = 0;
};

}  // namespace platform
