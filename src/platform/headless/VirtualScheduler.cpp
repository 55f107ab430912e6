#include "platform/headless/VirtualScheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

Scheduler::Handle VirtualScheduler::Start(int intervalMs, std::function<void()> tick) {
    double interval = std::max(1, intervalMs);
    double due = m_now + interval;
    if (m_tickMs > 0) {
        interval = std::max(1.0, std::ceil(interval / m_tickMs)) * m_tickMs;
        // A due time this close to a grid point counts as on it.
        due = std::ceil((m_now + interval) / m_tickMs - 1e-6) * m_tickMs;
    }
    const Handle handle = m_next++;
    m_timers[handle] = Entry{interval, due, std::move(tick)};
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
