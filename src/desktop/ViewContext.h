// What every part of the desktop view shares: the registry it renders, the pixel scale, where
// errors go, and the state of a drag in progress.
#pragma once

#include <functional>
#include <utility>

#include "desktop/DragTracker.h"
#include "desktop/ErrorHandler.h"
#include "desktop/KeyStateFeed.h"
#include "desktop/ViewMetrics.h"
#include "platform/forms/FormRegistry.h"

namespace desktop {

class ViewContext {
  public:
    ViewContext(forms::FormRegistry& registry, ViewMetrics metrics)
        : m_registry(&registry), m_metrics(metrics) {}

    const ViewMetrics& Metrics() const { return m_metrics; }
    DragTracker& Drag() { return m_drag; }
    KeyStateFeed& Keys() { return m_keys; }

    void SetErrorHandler(ErrorHandler handler) { m_errors = std::move(handler); }
    const ErrorHandler& Errors() const { return m_errors; }

    // Every entry from the user into the model: inside one dispatch scope (forms unloaded by a
    // handler live until it returns), with any exception handed to the error handler.
    template <class F>
    void Run(F&& body) {
        forms::FormRegistry::DispatchScope scope(m_registry);
        const Entered entered(*this);
        RunReporting(m_errors, std::forward<F>(body));
    }
    // Whether an entry made through Run has not returned yet: its handler, and the view's code
    // around it, may still be on the stack, waiting in a box or a modal form of its own.
    bool Running() const { return m_running > 0; }
    // Told each time the outermost entry has returned.
    void SetWhenReturned(std::function<void()> returned) { m_returned = std::move(returned); }

    // A modal form or box began: the control a button went down on loses the pointer to it, and
    // the rest of that press (moves, the release, its click) is not its own any more.
    void NoteModalBegins() { ++m_modalsBegun; }
    unsigned long ModalsBegun() const { return m_modalsBegun; }

    // Every press of a control (a double click's second one too) and when it came: a double click
    // counts only where the press before it went down, within the double-click time.
    void NotePress(const void* control, unsigned long long timestamp) { m_lastPress = {control, timestamp}; }
    bool FollowsPressOn(const void* control, unsigned long long timestamp,
                        unsigned long long doubleClickMs) const {
        return m_lastPress.control == control && timestamp >= m_lastPress.timestamp &&
               timestamp - m_lastPress.timestamp <= doubleClickMs;
    }

    // While a key event is handed on to its widget after the model saw it, the filters let it pass.
    bool PassingKeys() const { return m_passKeys; }
    class PassKeys {
      public:
        explicit PassKeys(ViewContext& context) : m_context(context), m_was(context.m_passKeys) {
            m_context.m_passKeys = true;
        }
        ~PassKeys() { m_context.m_passKeys = m_was; }
        PassKeys(const PassKeys&) = delete;
        PassKeys& operator=(const PassKeys&) = delete;

      private:
        ViewContext& m_context;
        bool m_was;
    };

  private:
    class Entered {
      public:
        explicit Entered(ViewContext& context) : m_context(context) { ++m_context.m_running; }
        ~Entered() {
            if (--m_context.m_running == 0 && m_context.m_returned) m_context.m_returned();
        }
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;

      private:
        ViewContext& m_context;
    };

    forms::FormRegistry* m_registry;
    int m_running = 0;
    std::function<void()> m_returned;
    ViewMetrics m_metrics;
    ErrorHandler m_errors;
    DragTracker m_drag;
    KeyStateFeed m_keys;
    bool m_passKeys = false;
    unsigned long m_modalsBegun = 0;
    struct Press {
        const void* control = nullptr;
        unsigned long long timestamp = 0;
    };
    Press m_lastPress;
};

}  // namespace desktop
