#include "desktop/QtScheduler.h"

#include <QThread>
#include <QTimer>
#include <cmath>

namespace desktop {

double QtScheduler::Quantised(int intervalMs) {
    const double ticks = std::max(1.0, std::ceil(std::max(intervalMs, 1) / kTickMs));
    return ticks * kTickMs;
}

QtScheduler::QtScheduler() { m_clock.start(); }

QtScheduler::~QtScheduler() {
    for (auto& [handle, entry] : m_entries) {
        entry->stopped = true;
        delete entry->timer;
    }
}

double QtScheduler::NowMs() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6; }

void QtScheduler::Sleep(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

platform::Scheduler::Handle QtScheduler::Start(int intervalMs, std::function<void()> tick) {
    auto entry = std::make_shared<Entry>();
    entry->period = Quantised(intervalMs);
    entry->due = NowMs() + entry->period;
    entry->tick = std::move(tick);
    entry->timer = new QTimer(this);
    entry->timer->setSingleShot(true);
    entry->timer->setTimerType(Qt::PreciseTimer);
    std::weak_ptr<Entry> weak = entry;
    QObject::connect(entry->timer, &QTimer::timeout, this, [this, weak] {
        if (auto alive = weak.lock()) Fire(alive);
    });
    const Handle handle = m_next++;
    m_entries.emplace(handle, entry);
    Arm(*entry);
    return handle;
}

void QtScheduler::Stop(Handle handle) {
    auto it = m_entries.find(handle);
    if (it == m_entries.end()) return;
    Entry& entry = *it->second;
    entry.stopped = true;
    entry.timer->stop();
    // It may be the timer whose tick is running now.
    entry.timer->deleteLater();
    m_entries.erase(it);
}

void QtScheduler::Arm(Entry& entry) {
    const double wait = entry.due - NowMs();
    entry.timer->start(std::max(0, static_cast<int>(std::ceil(wait))));
}

void QtScheduler::Fire(const std::shared_ptr<Entry>& entry) {
    if (entry->stopped) return;
    // The next tick is due one period after this one was; ticks missed while the program was
    // busy are dropped, as the platform's timer messages are, not fired in a burst.
    const double now = NowMs();
    entry->due += entry->period;
    if (entry->due <= now) entry->due += std::ceil((now - entry->due) / entry->period) * entry->period;
    if (entry->due <= now) entry->due += entry->period;
    // Armed before the tick runs: a tick that opens a modal loop must not stop its own timer.
    Arm(*entry);
    RunReporting(m_errors, entry->tick);
}

}  // namespace desktop
