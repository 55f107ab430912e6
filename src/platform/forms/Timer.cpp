/*
 * Ties the timer control to the form's scheduler. Rearm replaces any running schedule with a fresh
 * one, started only when a scheduler, a bound handler, Enabled, a positive Interval and a loaded
 * form are all present. Fire runs the handler on each tick inside a registry dispatch scope.
 */
#include "platform/forms/Timer.h"

#include "platform/Scheduler.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace forms {

Timer::Timer(Form* form, Control* container, std::string name, int index)
    : Control(form, container, std::move(name), Kind::Timer, index) {}

Timer::~Timer() { Disarm(); }

void Timer::Rearm() {
    // Disarming first keeps one schedule per timer, so a changed Interval restarts the count.
    Disarm();
    platform::Scheduler* scheduler = Parent().Context().scheduler;
    if (!scheduler || !TimerEvent || !Enabled || Interval <= 0 || Parent().IsUnloaded()) return;
    m_handle = scheduler->Start(Interval, [this] { Fire(); });
}

void Timer::Disarm() {
    if (m_handle == 0) return;
    if (platform::Scheduler* scheduler = Parent().Context().scheduler) scheduler->Stop(m_handle);
    m_handle = 0;
}

void Timer::OnChanged(PropId id) {
    if (id == PropId::Enabled || id == PropId::Interval) Rearm();
}

void Timer::Fire() {
    // A tick that comes while this timer's own handler waits (in a modal loop), or while timers
    // are held, is dropped.
    if (m_running) return;
    FormRegistry* registry = Parent().Context().registry;
    if (registry && registry->TimersHeld()) return;
    FormRegistry::DispatchScope scope(registry);
    m_running = true;
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{m_running};
    TimerEvent();
}

}  // namespace forms
