// Builds the adapter of a control by its kind.
#pragma once

#include <memory>

namespace forms {
class Control;
}

class QWidget;

namespace desktop {

class ControlView;
class FormView;

// nullptr for the kinds drawn elsewhere or not at all (menus, timers).
std::unique_ptr<ControlView> MakeControlView(forms::Control& control, FormView& owner, QWidget* parent);

}  // namespace desktop
