// The tests' clock: time moves only by Advance, which fires every due tick in order.
#pragma once

#include <memory>
#include <vector>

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

    // Runs the timers on a platform tick of `ms` (0: none) as the desktop clock does: every
    // interval rounded up to whole ticks, every due time on the tick grid. Set before any timer
    // starts.
    void SetTickMs(double ms) { m_tickMs = ms; }
    double TickMs() const { return m_tickMs; }

  private:
    struct Entry {
        Handle handle;
        double intervalMs;
        double due;
        // Shared: a handler may stop or restart its own timer while it runs.
        std::shared_ptr<std::function<void()>> tick;
    };
    // In the order the timers started (handles only grow): a game fires thousands of ticks over a
    // few dozen timers, and a contiguous scan finds the next due one fastest.
    std::vector<Entry> m_timers;
    Handle m_next = 1;
    double m_now = 0;
    double m_tickMs = 0;
};

}  // namespace platform
