#include "desktop/QtScheduler.h"

#include <QEventLoop>
#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {

namespace {
// Grid points are fractions of a millisecond: a due time this close to one counts as on it.
constexpr double kGridSlackMs = 1e-6;
}  // namespace

double QtScheduler::Quantised(int intervalMs) {
    const double ticks = std::max(1.0, std::ceil(std::max(intervalMs, 1) / kTickMs));
    return ticks * kTickMs;
}

double QtScheduler::OnGrid(double ms) { return std::ceil(ms / kTickMs - kGridSlackMs) * kTickMs; }

QtScheduler::QtScheduler() {
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Wake(); });
}

QtScheduler::~QtScheduler() {
    m_timer.stop();
    for (auto& [handle, entry] : m_entries) entry->stopped = true;
}

double QtScheduler::NowMs() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6; }

// A nested event loop that leaves input queued and holds the ticks, so the paint events keep the
// window drawn while the game itself stands still. Ticks that fall due meanwhile are dropped, as
// ticks missed by a busy program are.
void QtScheduler::Sleep(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    ++m_pauses;
    end.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --m_pauses;
    if (m_pauses == 0) Arm();
}

platform::Scheduler::Handle QtScheduler::Start(int intervalMs, std::function<void()> tick) {
    auto entry = std::make_shared<Entry>();
    entry->period = Quantised(intervalMs);
    // On the grid, so that timers share wake-ups, and never sooner than the interval asked for.
    // A timer started by a tick counts from that tick's grid point, not from the moment the tick
    // got to run: otherwise every timer a tick starts would wait one tick more than its interval.
    // (A tick that opened a modal loop is long past: its grid point no longer counts.)
    const double now = NowMs();
    const double from = m_tickGrid >= 0 && now - m_tickGrid < kTickMs ? m_tickGrid : now;
    entry->due = OnGrid(from + std::max(intervalMs, 1));
    entry->tick = std::move(tick);
    const Handle handle = m_next++;
    m_entries.emplace(handle, std::move(entry));
    Arm();
    return handle;
}

void QtScheduler::Stop(Handle handle) {
    auto it = m_entries.find(handle);
    if (it == m_entries.end()) return;
    // It may be the timer whose tick is running now: the tick keeps its own reference.
    it->second->stopped = true;
    m_entries.erase(it);
    if (m_entries.empty()) m_timer.stop();
}

void QtScheduler::Arm() {
    if (m_entries.empty()) {
        m_timer.stop();
        return;
    }
    double next = m_entries.begin()->second->due;
    for (const auto& [handle, entry] : m_entries) next = std::min(next, entry->due);
    const double wait = next - NowMs();
    // Rounded up to whole milliseconds: never before the grid point.
    m_timer.start(std::max(0, static_cast<int>(std::ceil(wait))));
}

void QtScheduler::Wake() {
    ++m_wakeUps;
    // The end of the pause arms the timer again.
    if (m_pauses > 0) return;
    const double now = NowMs();
    // Due now, in the order they were started.
    std::vector<std::shared_ptr<Entry>> due;
    for (auto& [handle, entry] : m_entries) {
        if (entry->due > now + kGridSlackMs) continue;
        // The next tick is due one period after this one was; ticks missed while the program was
        // busy are dropped, not fired in a burst that would rush the game along.
        entry->due += entry->period;
        if (entry->due <= now) entry->due += std::ceil((now - entry->due) / entry->period) * entry->period;
        if (entry->due <= now) entry->due += entry->period;
        due.push_back(entry);
    }
    // Armed before the ticks run: a tick that opens a modal loop must not stop the clock.
    Arm();
    const double outerTick = m_tickGrid;
    m_tickGrid = std::floor(now / kTickMs + kGridSlackMs) * kTickMs;
    for (const auto& entry : due) {
        if (!entry->stopped) RunReporting(m_errors, entry->tick);
    }
    m_tickGrid = outerTick;
}

}  // namespace desktop
