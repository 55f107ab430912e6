// The game's clock: Qt timers, each interval rounded up to the 15.625 ms tick of the platform the
// game was tuned on, so a "1 ms" timer runs at 64 Hz. Due times are kept in double precision and
// each wait armed for the rest, so a 25 ms timer averages exactly 31.25 ms. Ticks come from the
// event loop, so only between events.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <map>
#include <memory>

#include "desktop/ErrorHandler.h"
#include "platform/Scheduler.h"

class QTimer;

namespace desktop {

class QtScheduler : public QObject, public platform::Scheduler {
  public:
    static constexpr double kTickMs = 15.625;
    // The period a timer of `intervalMs` really runs at.
    static double Quantised(int intervalMs);

    QtScheduler();
    ~QtScheduler() override;

    Handle Start(int intervalMs, std::function<void()> tick) override;
    void Stop(Handle handle) override;
    double NowMs() const override;
    void Sleep(int ms) override;

    // Where an exception escaping a tick goes (stderr when not set).
    void SetErrorHandler(ErrorHandler handler) { m_errors = std::move(handler); }

  private:
    struct Entry {
        double period = 0;
        double due = 0;
        std::function<void()> tick;
        QTimer* timer = nullptr;
        bool stopped = false;
    };
    void Arm(Entry& entry);
    void Fire(const std::shared_ptr<Entry>& entry);

    QElapsedTimer m_clock;
    std::map<Handle, std::shared_ptr<Entry>> m_entries;
    Handle m_next = 1;
    ErrorHandler m_errors;
};

}  // namespace desktop
