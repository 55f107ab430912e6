// What a window shows cut: a control cut by the edge of its form's client area, or a caption that
// does not fit its label or button as they draw it.
#pragma once

#include <string>
#include <vector>

namespace desktop {
class DesktopView;
}
namespace forms {
class Form;
}

namespace desktop_test {

// What does not fit in one form, one line per fault. A control wholly outside is parked out of
// sight, as the game does with idle ones, and not counted.
std::vector<std::string> Misfits(desktop::DesktopView& view, forms::Form& form);

}  // namespace desktop_test
