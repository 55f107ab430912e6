#include "shell/WindowHelpers.h"

#include "Program.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "shell/Tables.h"

namespace shell {

void WindowHelpers::SetFormOnTop(forms::Form& form, bool onTop) {
    // Its position, size and place among the other windows stay otherwise.
    if (onTop) form.ZOrder(0);
}

void WindowHelpers::SetMouseCursor(forms::Control& over, int cursor) {
    // The hand is the only system cursor the game asks for: the control keeps it as its custom
    // pointer.
    if (cursor == kHandCursor) over.MousePointer = forms::vbCustom;
}

std::int32_t WindowHelpers::ShowColorDialog(bool, forms::Color initial) {
    // The platform's colour dialog has no collapsed form: the full-open flag changes nothing.
    const auto chosen = m_program.services.dialogs.ChooseColor(initial);
    return chosen ? *chosen : -1;
}

}  // namespace shell
