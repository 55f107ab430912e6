// Time: the timers of the forms tick through it. The game's clock quantises intervals to the tick
// the game's timing is tuned to; the tests' clock is virtual and moves only when told.
#pragma once

#include <functional>

namespace platform {

class Scheduler {
  public:
    using Handle = int;
    virtual ~Scheduler() = default;

    // Calls `tick` every `intervalMs` until stopped. Ticks come only between events.
    virtual Handle Start(int intervalMs, std::function<void()> tick) = 0;
    virtual void Stop(Handle handle) = 0;
    // Milliseconds since the scheduler was made.
    virtual double NowMs() const = 0;
    // Blocks the caller for `ms` (the Sleep call): no timer ticks and no input is handled
    // meanwhile (input waits until the pause is over); the window still repaints.
    virtual void Sleep(int ms) = 0;
};

}  // namespace platform
