#include "desktop/KeyRouting.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "desktop/FormFrame.h"
#include "desktop/InputCodes.h"
#include "desktop/QtStrings.h"
#include "desktop/services/VirtualKeys.h"
#include "platform/TextFile.h"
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

// The typed character's code as the game's KeyPress takes it: its Windows-1252 code (128 for "€"),
// 0 for none or for one the game's character set lacks. Qt numbers the keys that are no character
// from Escape on, and gives some of them a text of their own (Delete its 127, Tab its 9 as it moves
// the focus): of those only Backspace, Enter, Escape and a Tab that stays type theirs. A key Qt does
// not know may still bring a character (one composed, or from an input method).
int AsciiOf(const QKeyEvent& event, bool tabMovesFocus) {
    switch (event.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_unknown:
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (tabMovesFocus) return 0;
            break;
        default:
            if (event.key() >= Qt::Key_Escape) return 0;
            break;
    }
    const QString text = event.text();
    if (text.size() != 1) return 0;
    return Windows1252Code(text.at(0));
}

// A text box of several lines that takes typing types a Tab into its text; the key then stays.
bool KeepsTab(const QObject& watched) {
    const auto keeps = [](const auto& edit) { return !edit.tabChangesFocus() && !edit.isReadOnly(); };
    for (const QObject* o = &watched; o; o = o->parent()) {
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(o)) return keeps(*edit);
        if (const auto* edit = qobject_cast<const QTextEdit*>(o)) return keeps(*edit);
    }
    return false;
}

}  // namespace

int Windows1252Code(QChar typed) {
    const std::string utf8 = ToStdString(QString(typed));
    if (platform::TextFile::FirstUnmappable(utf8)) return 0;
    return static_cast<unsigned char>(platform::TextFile::ToWindows1252(utf8).front());
}

QString Windows1252Text(int code) {
    if (code < 0 || code > 0xFF) return QString(QChar(code));
    return ToQString(platform::TextFile::FromWindows1252(std::string(1, static_cast<char>(code))));
}

bool TabMovesFocus(const QKeyEvent& event, const QObject& watched, const FormFrame* frame) {
    const bool forward = event.key() == Qt::Key_Tab;
    if ((!forward && event.key() != Qt::Key_Backtab) || !frame ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    return !KeepsTab(watched) && frame->TabTarget(forward) != nullptr;
}

KeyOutcome RouteKey(forms::Control& target, const QKeyEvent& event, bool tabMovesFocus) {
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
    const int typed = AsciiOf(event, tabMovesFocus);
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
