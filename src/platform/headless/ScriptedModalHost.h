// The tests' modal loop: what "the user" does while a modal form is open is a script per form.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/ModalHost.h"

namespace platform {

class ScriptedModalHost : public forms::ModalHost {
  public:
    using Script = std::function<void(forms::Form&)>;

    // Every time a form of that name opens modally, `script` runs (it may click, type, advance the
    // clock). Once the script returns, a form still open is closed as by its close button.
    void OnModal(const std::string& formName, Script script) { m_scripts[formName] = std::move(script); }
    // A one-off script for the next modal opening of that form, taking precedence over OnModal.
    void OnceModal(const std::string& formName, Script script) {
        m_once[formName].push_back(std::move(script));
    }

    void RunModal(forms::Form& form) override;

    // Names of the forms opened modally, in order.
    const std::vector<std::string>& Opened() const { return m_opened; }

  private:
    std::map<std::string, Script> m_scripts;
    std::map<std::string, std::vector<Script>> m_once;
    std::vector<std::string> m_opened;
};

}  // namespace platform
