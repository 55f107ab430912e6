// Runs a form modally in a nested event loop until the form is hidden or unloaded; the timers
// keep ticking meanwhile, as events of the loop.
#pragma once

#include <functional>

#include "platform/forms/ModalHost.h"

namespace desktop {

class QtModalHost : public forms::ModalHost {
  public:
    // Told when a modal loop begins (true) and when it ends (false): the view covers what lies
    // under the form, and the keys come back when it is gone.
    void SetObserver(std::function<void(bool begins)> observer) { m_observer = std::move(observer); }

    void RunModal(forms::Form& form) override;

  private:
    std::function<void(bool begins)> m_observer;
};

}  // namespace desktop
