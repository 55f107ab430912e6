// An event of a control: one handler, bound once by the subsystem that owns the control.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace forms {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // Binds the handler. Binding an event that already has one is a fault: two binders would
    // silently lose one of them. Where several subsystems take part in one event, the form's owner
    // binds it and calls the others by name. An empty handler unbinds.
    Event& operator=(Handler handler) {
        if (m_handler && handler)
            throw std::logic_error("forms::Event: an event is bound twice; its form's owner binds it once");
        m_handler = std::move(handler);
        return *this;
    }
    // Replaces the handler on purpose (tests that stand in for a procedure).
    void Rebind(Handler handler) { m_handler = std::move(handler); }
    // Raises the event; an unbound event does nothing, as an event procedure that was never written.
    void operator()(Args... args) const {
        if (m_handler) m_handler(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(m_handler); }

  private:
    Handler m_handler;
};

}  // namespace forms
