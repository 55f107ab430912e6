/*
 * Each modal opening logs the form's name, runs the oldest queued one-off script for it or else
 * its standing one, then closes any form the script left open.
 */
#include "platform/headless/ScriptedModalHost.h"

#include "platform/forms/Form.h"

namespace platform {

void ScriptedModalHost::RunModal(forms::Form& form) {
    const std::string name = form.Name();
    m_opened.push_back(name);
    Script script;
    if (auto once = m_once.find(name); once != m_once.end() && !once->second.empty()) {
        script = std::move(once->second.front());
        once->second.erase(once->second.begin());
    } else if (auto it = m_scripts.find(name); it != m_scripts.end()) {
        script = it->second;
    }
    if (script) script(form);
    if (!form.IsUnloaded() && form.Visible) form.RequestClose();
    // Hides the form only when the close request left it loaded and visible.
    if (!form.IsUnloaded() && form.Visible) form.Hide();
}

}  // namespace platform
