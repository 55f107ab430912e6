#include "desktop/KeyRouting.h"

#include <QKeyEvent>

#include "desktop/InputCodes.h"
#include "desktop/services/VirtualKeys.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

namespace desktop {

namespace {

// The form first when it previews keys (and is not itself the target), then the target.
template <class F>
bool Raise(forms::Control& target, F&& raise) {
    forms::Form& form = target.Parent();
    if (&target != &form && form.KeyPreview && form.TakesInput()) {
        if (!raise(static_cast<forms::Control&>(form))) return false;
    }
    if (!target.TakesInput()) return true;
    return raise(target);
}

// The typed character's code as the game's KeyPress takes it: its Latin-1 code, 0 for none or one
// outside Latin-1.
int AsciiOf(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return 0;
    const char16_t c = text.at(0).unicode();
    return c < 256 ? c : 0;
}

}  // namespace

KeyOutcome RouteKey(forms::Control& target, const QKeyEvent& event) {
    KeyOutcome outcome;
    const int shift = ShiftMask(event.modifiers());
    int vk = VirtualKeyFromQt(event.key());
    if (event.type() == QEvent::KeyRelease) {
        if (vk != 0 && !event.isAutoRepeat()) {
            outcome.cancelled = !Raise(target, [&](forms::Control& c) {
                c.KeyUp(vk, shift);
                return vk != 0;
            });
        }
        return outcome;
    }
    if (vk != 0) {
        const bool passed = Raise(target, [&](forms::Control& c) {
            c.KeyDown(vk, shift);
            return vk != 0;
        });
        if (!passed) {
            outcome.cancelled = true;
            return outcome;
        }
    }
    const int typed = AsciiOf(event);
    if (typed == 0) return outcome;
    int ascii = typed;
    const bool passed = Raise(target, [&](forms::Control& c) {
        c.KeyPress(ascii);
        return ascii != 0;
    });
    outcome.cancelled = !passed;
    outcome.ascii = ascii;
    outcome.asciiChanged = passed && ascii != typed;
    return outcome;
}

forms::CommandButton* ButtonForKey(forms::Control& target, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool escape = event.key() == Qt::Key_Escape;
    if (!enter && !escape) return nullptr;
    if (enter && target.GetKind() == forms::Kind::CommandButton && target.TakesInput())
        return static_cast<forms::CommandButton*>(&target);
    for (forms::Control* control : target.Parent().Controls()) {
        if (control->GetKind() != forms::Kind::CommandButton || !control->TakesInput()) continue;
        auto* button = static_cast<forms::CommandButton*>(control);
        if (enter ? button->Default.get() : button->Cancel.get()) return button;
    }
    return nullptr;
}

}  // namespace desktop
