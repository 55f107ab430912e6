// A timer control: while Enabled with a non-zero Interval, its Timer event fires every Interval ms.
// A timer whose event has no handler never runs: there is nothing for its ticks to do.
#pragma once

#include "platform/forms/Control.h"

namespace forms {

class Timer : public Control {
  public:
    Timer(Form* form, Control* container, std::string name, int index = -1);
    Timer(Form* form, std::string name) : Timer(form, nullptr, std::move(name)) {}
    ~Timer() override;

    bool HasGeometry() const override { return false; }

    // The Timer event; binding its handler arms the timer when it is enabled.
    class TimerSlot : public Event<> {
      public:
        explicit TimerSlot(Timer* owner) : m_owner(owner) {}
        TimerSlot& operator=(Handler handler) {
            Event<>::operator=(std::move(handler));
            m_owner->Rearm();
            return *this;
        }
        void Rebind(Handler handler) {
            Event<>::Rebind(std::move(handler));
            m_owner->Rearm();
        }

      private:
        Timer* m_owner;
    };

    Prop<int> Interval{this, PropId::Interval, 0};
    TimerSlot TimerEvent{this};  // "Timer1_Timer"

    // The form was given a scheduler (or lost it): arm or disarm.
    void Rearm();
    void Disarm();
    void OnChanged(PropId id) override;

  private:
    void Fire();
    int m_handle = 0;
    bool m_running = false;
};

}  // namespace forms
