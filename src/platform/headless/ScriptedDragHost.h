// The tests' drags: what "the user" does with the next drag is a script, a drop on a target or
// a release where nothing accepts it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/DragHost.h"

namespace platform {

class ScriptedDragHost : public forms::DragHost {
  public:
    // The next drag: the press first selects item `pressIndex` of the source list, as the view
    // does for the item under the pointer (-1: the selection stays), then the drag ends with a
    // drop on `target` (nullptr: released where nothing takes it).
    void Next(forms::Control* target, int pressIndex = -1) { m_script.push_back({target, pressIndex}); }

    // An unscripted drag is released where nothing takes it.
    void RunDrag(forms::Control& source) override;

    // The texts the drags carried, in order ("" for a drag without text).
    const std::vector<std::string>& Carried() const { return m_carried; }
    bool Running() const { return m_running; }

  private:
    struct Step {
        forms::Control* target;
        int pressIndex;
    };
    std::deque<Step> m_script;
    std::vector<std::string> m_carried;
    bool m_running = false;
};

}  // namespace platform
