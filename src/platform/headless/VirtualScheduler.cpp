#include "platform/headless/VirtualScheduler.h"

#include <algorithm>

namespace platform {

Scheduler::Handle VirtualScheduler::Start(int intervalMs, std::function<void()> tick) {
    const int interval = std::max(1, intervalMs);
    const Handle handle = m_next++;
    m_timers[handle] = Entry{interval, m_now + interval, std::move(tick)};
    return handle;
}

void VirtualScheduler::Stop(Handle handle) { m_timers.erase(handle); }

void VirtualScheduler::Advance(double ms) {
    const double end = m_now + ms;
    for (;;) {
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_timers.end()) break;
        m_now = std::max(m_now, next->second.due);
        next->second.due += next->second.intervalMs;
        // Copy: the handler may stop or restart its own timer.
        auto tick = next->second.tick;
        tick();
    }
    m_now = std::max(m_now, end);
}

}  // namespace platform
