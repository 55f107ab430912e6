// An event of a control: one handler, bound by the subsystem that owns the control.
#pragma once

#include <functional>
#include <utility>

namespace forms {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event& operator=(Handler handler) {
        m_handler = std::move(handler);
        return *this;
    }
    // Raises the event; an unbound event does nothing, as an event procedure that was never written.
    void operator()(Args... args) const {
        if (m_handler) m_handler(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(m_handler); }

  private:
    Handler m_handler;
};

}  // namespace forms
