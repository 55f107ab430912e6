// An event of a control: one handler, bound once by the subsystem that owns the control.
#pragma once

#include <functional>
#include <memory>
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
        if (*this && handler)
            throw std::logic_error("forms::Event: an event is bound twice; its form's owner binds it once");
        Set(std::move(handler));
        return *this;
    }
    // Replaces the handler on purpose (tests that stand in for a procedure).
    void Rebind(Handler handler) { Set(std::move(handler)); }
    // Raises the event; an unbound event does nothing, as an event procedure that was never written.
    void operator()(Args... args) const {
        if (m_handler && *m_handler) (*m_handler)(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return m_handler && *m_handler; }

  private:
    // A control has more than a dozen events and most are never bound: the handler lives apart,
    // created on the first binding, so that an unbound event costs a pointer rather than a whole
    // std::function in every control a form builds.
    void Set(Handler handler) {
        if (m_handler) {
            *m_handler = std::move(handler);
        } else if (handler) {
            m_handler = std::make_unique<Handler>(std::move(handler));
        }
    }

    std::unique_ptr<Handler> m_handler;
};

}  // namespace forms
