// What every part of the desktop view shares: the registry it renders, the pixel scale, where
// errors go, and the state of a drag in progress.
#pragma once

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
        RunReporting(m_errors, std::forward<F>(body));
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
    forms::FormRegistry* m_registry;
    ViewMetrics m_metrics;
    ErrorHandler m_errors;
    DragTracker m_drag;
    KeyStateFeed m_keys;
    bool m_passKeys = false;
};

}  // namespace desktop
