/*
 * Each RunDrag uses up the next scripted step, lets it select a list item, runs the source's OLE
 * drag, logs the text it carried, and drops it on the step's target unless the effect comes back
 * as none.
 */
#include "platform/headless/ScriptedDragHost.h"

#include "platform/forms/Control.h"
#include "platform/forms/ListControl.h"

namespace platform {

void ScriptedDragHost::RunDrag(forms::Control& source) {
    // A drag begun while another runs returns at once and leaves the script untouched.
    if (m_running) return;
    Step step{nullptr, -1};
    if (!m_script.empty()) {
        step = m_script.front();
        m_script.pop_front();
    }
    m_running = true;
    if (step.pressIndex >= 0) {
        if (auto* list = dynamic_cast<forms::ListControl*>(&source)) list->DeliverUserSelect(step.pressIndex);
    }
    int effects = forms::vbDropEffectMove;
    forms::DataObject data = source.BeginOLEDrag(effects);
    m_carried.push_back(data.GetText());
    if (step.target && effects != forms::vbDropEffectNone) step.target->DeliverOLEDragDrop(data, 1, 0, 0, 0);
    m_running = false;
}

}  // namespace platform
