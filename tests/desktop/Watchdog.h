// Ends a modal wait that a test's steps failed to end, so that a failure never hangs the run.
#pragma once

#include <QTimer>
#include <functional>
#include <utility>

namespace desktop_test {

// A watchdog that never fired is the test passing, so it ends with the test that declared it: left
// pending in the one event loop every view test shares, it would fire in a later test and reach
// into this one's finished frame and its freed program. Declare it after everything `end` touches.
class Watchdog {
  public:
    Watchdog(int ms, std::function<void()> end) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this, end = std::move(end)] {
            m_fired = true;
            end();
        });
        m_timer.start(ms);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    bool Fired() const { return m_fired; }

  private:
    QTimer m_timer;
    bool m_fired = false;
};

}  // namespace desktop_test
