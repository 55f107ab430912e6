// The game's clock. Every interval is rounded up to the 15.625 ms tick the game's timing is tuned
// to, so a "1 ms" timer runs at 64 Hz, and every due time lies on one grid of such ticks. One
// Qt timer wakes the program at the next grid point where any timer is due and runs all that are:
// the wake-ups follow the ticks that matter, not the number of timers, and with no timer running
// there are none. Ticks come from the event loop, so only between events.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "desktop/ErrorHandler.h"
#include "platform/Scheduler.h"

namespace desktop {

class QtScheduler : public QObject, public platform::Scheduler {
  public:
    static constexpr double kTickMs = 15.625;
    // The period a timer of `intervalMs` really runs at.
    static double Quantised(int intervalMs);
    // The first point of the tick grid at or after `ms`.
    static double OnGrid(double ms);

    QtScheduler();
    ~QtScheduler() override;

    Handle Start(int intervalMs, std::function<void()> tick) override;
    void Stop(Handle handle) override;
    double NowMs() const override;
    void Sleep(int ms) override;

    // Where an exception escaping a tick goes (stderr when not set).
    void SetErrorHandler(ErrorHandler handler) { m_errors = std::move(handler); }
    // How many times the platform timer woke the program: what idle cost is made of.
    long long WakeUps() const { return m_wakeUps; }

  private:
    struct Entry {
        double period = 0;
        double due = 0;
        std::function<void()> tick;
        bool stopped = false;
    };
    void Arm();
    void Wake();

    // The grid point of the tick running now, -1 between ticks.
    double m_tickGrid = -1;
    // While above 0 a pause runs: the platform timer may wake, but no tick runs.
    int m_pauses = 0;

    QElapsedTimer m_clock;
    QTimer m_timer;
    std::map<Handle, std::shared_ptr<Entry>> m_entries;
    Handle m_next = 1;
    long long m_wakeUps = 0;
    ErrorHandler m_errors;
};

}  // namespace desktop
