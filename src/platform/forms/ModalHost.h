// Runs a form modally: Show(vbModal) returns only when the form is hidden or unloaded again.
#pragma once

namespace forms {

class Form;

class ModalHost {
  public:
    virtual ~ModalHost() = default;
    // Returns once `form` is no longer visible. Timers keep ticking meanwhile.
    virtual void RunModal(Form& form) = 0;
};

}  // namespace forms
