/*
 * Timers live in a vector in start order, so Stop can binary-search it by handle. Advance keeps
 * picking the earliest due timer within the window, moves the clock to it, reschedules it by its
 * interval and runs its handler.
 */
#include "platform/headless/VirtualScheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

Scheduler::Handle VirtualScheduler::Start(int intervalMs, std::function<void()> tick) {
    double interval = std::max(1, intervalMs);
    double due = m_now + interval;
    if (m_tickMs > 0) {
        // With a 15.6 ms tick, a 100 ms interval becomes ceil(6.41) = 7 ticks, or 109.2 ms.
        interval = std::max(1.0, std::ceil(interval / m_tickMs)) * m_tickMs;
        // A due time this close to a grid point counts as on it.
        due = std::ceil((m_now + interval) / m_tickMs - 1e-6) * m_tickMs;
    }
    const Handle handle = m_next++;
    m_timers.push_back(
        Entry{handle, interval, due, std::make_shared<std::function<void()>>(std::move(tick))});
    return handle;
}

void VirtualScheduler::Stop(Handle handle) {
    const auto it = std::lower_bound(m_timers.begin(), m_timers.end(), handle,
                                     [](const Entry& entry, Handle h) { return entry.handle < h; });
    if (it != m_timers.end() && it->handle == handle) m_timers.erase(it);
}

void VirtualScheduler::Advance(double ms) {
    const double end = m_now + ms;
    for (;;) {
        Entry* next = nullptr;
        for (Entry& entry : m_timers) {
            // The strict < keeps the earliest-started timer when due times tie.
            if (entry.due <= end && (!next || entry.due < next->due)) next = &entry;
        }
        if (!next) break;
        m_now = std::max(m_now, next->due);
        next->due += next->intervalMs;
        // Held here: the handler may stop or restart its own timer.
        const std::shared_ptr<std::function<void()>> tick = next->tick;
        (*tick)();
    }
    // A handler that advanced the clock past end keeps that later time.
    m_now = std::max(m_now, end);
}

}  // namespace platform
